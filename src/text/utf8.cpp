/*
 * Converts between UTF-8 and code points through one table of lead-byte forms. Decoding matches
 * each lead byte to find its sequence length and payload bits, and encoding walks the table to the
 * shortest form that holds the code point. Decoding fails as a whole at the first bad sequence.
 * The locale function switches LC_CTYPE alone and checks its codeset name.
 */
#include "text/utf8.h"

#include <langinfo.h>

#include <array>
#include <clocale>

namespace brantwood {
namespace {

constexpr char32_t last_code_point = 0x10FFFF;
constexpr char32_t replacement_character = 0xFFFD;
constexpr char32_t first_surrogate = 0xD800;
constexpr char32_t last_surrogate = 0xDFFF;
constexpr unsigned char continuation_mask = 0xC0;
constexpr unsigned char continuation_marker = 0x80;
constexpr int bits_per_continuation = 6;
constexpr char32_t continuation_payload = 0x3F;

// How a lead byte announces a sequence: its marker bits, the payload bits it carries,
// the sequence length and the smallest code point that may use that length.
struct LeadForm {
  unsigned char mask;
  unsigned char marker;
  int length;
  char32_t smallest;
};

// Ordered by length, which both lead_form_of and encode_utf8 rely on; a continuation byte, or any
// byte from 0xF8 up, matches no form.
constexpr std::array<LeadForm, 4> lead_forms = {{
    {0x80, 0x00, 1, 0x0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

const LeadForm* lead_form_of(unsigned char byte) {
  for (const LeadForm& form : lead_forms) {
    if ((byte & form.mask) == form.marker) {
      return &form;
    }
  }
  return nullptr;
}

bool is_continuation(unsigned char byte) {
  return (byte & continuation_mask) == continuation_marker;
}

}  // namespace

std::optional<std::u32string> decode_utf8(std::string_view text) {
  std::u32string code_points;
  std::size_t position = 0;
  while (position < text.size()) {
    const auto lead = static_cast<unsigned char>(text[position]);
    const LeadForm* form = lead_form_of(lead);
    if (form == nullptr) {
      return std::nullopt;
    }
    const auto length = static_cast<std::size_t>(form->length);
    // A sequence cut off by the end of the text fails the whole decode.
    if (position + length > text.size()) {
      return std::nullopt;
    }
    char32_t code_point = lead & static_cast<unsigned char>(~form->mask);
    for (std::size_t offset = 1; offset < length; ++offset) {
      const auto byte = static_cast<unsigned char>(text[position + offset]);
      if (!is_continuation(byte)) {
        return std::nullopt;
      }
      // Each continuation adds six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
      code_point = (code_point << bits_per_continuation) | (byte & continuation_payload);
    }
    // Overlong forms and surrogates would let one character hide behind another.
    if (code_point < form->smallest || code_point > last_code_point ||
        (code_point >= first_surrogate && code_point <= last_surrogate)) {
      return std::nullopt;
    }
    code_points.push_back(code_point);
    position += length;
  }
  return code_points;
}

std::string encode_utf8(char32_t code_point) {
  if (code_point > last_code_point) {
    code_point = replacement_character;
  }
  std::size_t form_index = 0;
  // Stops at the last form whose smallest the code point reaches: 0xE9 stays at two bytes because
  // it is below 0x800.
  while (form_index + 1 < lead_forms.size() && code_point >= lead_forms[form_index + 1].smallest) {
    ++form_index;
  }
  const LeadForm& form = lead_forms[form_index];
  std::string bytes(static_cast<std::size_t>(form.length), '\0');
  // Fills the continuations from the last byte backward, so the bits left over for the lead are
  // the highest ones.
  for (std::size_t offset = bytes.size() - 1; offset > 0; --offset) {
    bytes[offset] = static_cast<char>(continuation_marker | (code_point & continuation_payload));
    code_point >>= bits_per_continuation;
  }
  bytes[0] = static_cast<char>(form.marker | code_point);
  return bytes;
}

bool take_character_type_from_locale() {
  std::setlocale(LC_CTYPE, "");
  // The comparison is exact, so a codeset reported under any other spelling counts as not UTF-8.
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

}  // namespace brantwood
