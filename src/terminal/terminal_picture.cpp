#include "terminal/terminal_picture.h"

#include <array>
#include <string_view>

#include "text/cp437.h"

namespace brantwood {
namespace {

constexpr unsigned char first_printable = 0x20;
constexpr unsigned char delete_character = 0x7F;

// The PC's symbols for the control bytes 0x00-0x1F (smileys, card suits, arrows ...).
constexpr std::array<char32_t, first_printable> control_symbols = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t house_symbol = U'\u2302';  // the PC's symbol for 0x7F

// ASCII stand-ins for the same symbols: arrows and triangles keep their direction.
constexpr std::string_view control_stand_ins = " oo******oooo***><|!PS-|^v><L-^v";
static_assert(control_stand_ins.size() == control_symbols.size());
constexpr char house_stand_in = '^';

constexpr char32_t one_byte_limit = 0x80;
constexpr char32_t two_byte_limit = 0x800;
constexpr char32_t three_byte_limit = 0x10000;

char continuation_byte(char32_t character, int shift) {
  return static_cast<char>(0x80 | ((character >> shift) & 0x3F));
}

bool is_blank(unsigned char pc_character) {
  constexpr unsigned char no_character = 0x00;
  constexpr unsigned char non_breaking_blank = 0xFF;
  return pc_character == ' ' || pc_character == no_character || pc_character == non_breaking_blank;
}

// The last row worth printing: the last one holding anything but blanks, or the row
// above the cursor if that is further down (what comes after the program appears at the
// cursor, as it did on the PC: an error report below the blank line left for it). Blank
// rows below are left out, so the top of the picture stays on a terminal of 25 lines.
int last_row_to_print(const ScreenGrid& grid) {
  const int above_cursor = grid.cursor_row() - 1;
  for (int row = screen_rows; row > above_cursor; --row) {
    for (int column = 1; column <= screen_columns; ++column) {
      if (!is_blank(grid.cell(row, column).character)) {
        return row;
      }
    }
  }
  return above_cursor;
}

}  // namespace

char32_t shown_character(unsigned char pc_character, bool unicode) {
  if (pc_character < first_printable) {
    return unicode ? control_symbols[pc_character]
                   : static_cast<char32_t>(control_stand_ins[pc_character]);
  }
  if (pc_character == delete_character) {
    return unicode ? house_symbol : static_cast<char32_t>(house_stand_in);
  }
  return unicode ? cp437_to_unicode(pc_character)
                 : static_cast<char32_t>(static_cast<unsigned char>(cp437_to_ascii(pc_character)));
}

std::string utf8_bytes(char32_t character) {
  std::string bytes;
  if (character < one_byte_limit) {
    bytes.push_back(static_cast<char>(character));
  } else if (character < two_byte_limit) {
    bytes.push_back(static_cast<char>(0xC0 | (character >> 6)));
    bytes.push_back(continuation_byte(character, 0));
  } else if (character < three_byte_limit) {
    bytes.push_back(static_cast<char>(0xE0 | (character >> 12)));
    bytes.push_back(continuation_byte(character, 6));
    bytes.push_back(continuation_byte(character, 0));
  } else {
    bytes.push_back(static_cast<char>(0xF0 | (character >> 18)));
    bytes.push_back(continuation_byte(character, 12));
    bytes.push_back(continuation_byte(character, 6));
    bytes.push_back(continuation_byte(character, 0));
  }
  return bytes;
}

std::string screen_as_sgr_text(const ScreenGrid& grid, ColorDepth depth, bool unicode) {
  constexpr std::string_view row_end = "\x1b[0m\r\n";
  std::string text;
  for (int row = 1; row <= last_row_to_print(grid); ++row) {
    std::string current_sgr;
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& cell = grid.cell(row, column);
      std::string sgr = sgr_sequence(cell.foreground, cell.background, depth);
      if (sgr != current_sgr) {
        text += sgr;
        current_sgr = std::move(sgr);
      }
      text += utf8_bytes(shown_character(cell.character, unicode));
    }
    text += row_end;
  }
  return text;
}

}  // namespace brantwood
