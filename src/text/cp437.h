#pragma once

#include <optional>
#include <string_view>

namespace brantwood {

// The screen holds bytes of the PC character set (code page 437): the lower half is ASCII,
// the upper half holds box-drawing characters, blocks and accented letters.

// The Unicode character a PC character byte shows as.
char32_t cp437_to_unicode(unsigned char character);

// A plain ASCII stand-in for a PC character byte, for terminals without Unicode.
char cp437_to_ascii(unsigned char character);

// The PC character byte for a Unicode character, if the PC character set has it.
std::optional<unsigned char> cp437_from_unicode(char32_t code_point);

}  // namespace brantwood
