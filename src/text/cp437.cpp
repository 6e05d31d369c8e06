#include "text/cp437.h"

#include <algorithm>
#include <array>

namespace brantwood {
namespace {

// The split point: every byte below it is its own ASCII character.
constexpr unsigned char first_graphic = 0x80;

// Unicode code points of the PC character set's upper half (0x80 to 0xFF).
constexpr std::array<char32_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// What a terminal without Unicode shows for the upper half: lines become "|", "-" and
// "+", blocks and shades "#", accented letters their plain letter.
constexpr std::string_view ascii_upper_half =
    "CueaaaaceeeiiiAAE??ooouuyOU?????"
    "aiounNao???11???###|++++++|+++++"
    "++++-++++++++-+++++++++++++#####"
    "????????????????????????????n2??";

// The upper half again, ordered by code point, for finding a character's PC byte.
struct UpperHalfEntry {
  char32_t code_point;
  unsigned char pc;
};
// Built once at compile time. Each entry keeps the byte its code point came from, so sorting by
// code point does not lose the byte.
constexpr std::array<UpperHalfEntry, upper_half.size()> upper_half_by_code_point = [] {
  std::array<UpperHalfEntry, upper_half.size()> entries{};
  for (std::size_t index = 0; index < upper_half.size(); ++index) {
    entries[index] = {upper_half[index], static_cast<unsigned char>(first_graphic + index)};
  }
  // The sort must use the same ordering as the lower_bound search below, or the search misses
  // entries.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.code_point < b.code_point; });
  return entries;
}();

}  // namespace

char32_t cp437_to_unicode(unsigned char character) {
  if (character < first_graphic) {
    return character;
  }
  // Subtracting first_graphic gives an index from 0 to 127, inside the table. For example, byte
  // 0xC4 reads index 68.
  return upper_half[character - first_graphic];
}

char cp437_to_ascii(unsigned char character) {
  if (character < first_graphic) {
    return static_cast<char>(character);
  }
  return ascii_upper_half[character - first_graphic];
}

std::optional<unsigned char> cp437_from_unicode(char32_t code_point) {
  if (code_point < first_graphic) {
    // Any code point below 0x80 maps straight to its byte. Every other code point must appear in
    // the table.
    return static_cast<unsigned char>(code_point);
  }
  const auto* entry = std::lower_bound(
      upper_half_by_code_point.begin(), upper_half_by_code_point.end(), code_point,
      [](const UpperHalfEntry& e, char32_t wanted) { return e.code_point < wanted; });
  // lower_bound returns the first entry not below the wanted code point. A code point absent from
  // the set lands on a larger entry or the end, so the equality check rejects it.
  if (entry == upper_half_by_code_point.end() || entry->code_point != code_point) {
    return std::nullopt;
  }
  return entry->pc;
}

}  // namespace brantwood
