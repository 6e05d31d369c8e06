/*
 * Renders a picture as plain text, one line per screen row, for inspection or comparison. The
 * characters are shown either as ASCII or as UTF-8 Unicode, and the colours as two hexadecimal
 * digits per cell.
 */
#include "driver/picture_dump.h"

#include "text/cp437.h"
#include "text/utf8.h"

namespace brantwood {
namespace {

constexpr std::string_view hex_digits = "0123456789abcdef";

}  // namespace

std::string dump_picture_text(const Picture& picture, DumpCharacters characters) {
  std::string text;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const unsigned char pc = picture.cell(row, column).character;
      if (characters == DumpCharacters::ascii) {
        text.push_back(cp437_to_ascii(pc));
      } else {
        // In Unicode mode one cell may add several bytes, so a line's length in bytes can differ
        // from its number of cells.
        text += encode_utf8(cp437_to_unicode(pc));
      }
    }
    text.push_back('\n');
  }
  return text;
}

std::string dump_picture_colors(const Picture& picture) {
  std::string text;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& cell = picture.cell(row, column);
      // The modulo keeps any byte value inside the 16 digits; a colour value of 17 would print as
      // "1".
      text.push_back(hex_digits[cell.foreground % hex_digits.size()]);
      text.push_back(hex_digits[cell.background % hex_digits.size()]);
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace brantwood
