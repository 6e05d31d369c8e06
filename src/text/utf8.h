#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brantwood {

// The code points of a UTF-8 text, or nothing when the bytes are not well-formed UTF-8
// (overlong forms, surrogates and code points past U+10FFFF included).
std::optional<std::u32string> decode_utf8(std::string_view text);

// The UTF-8 bytes of one code point; code points past U+10FFFF become U+FFFD.
std::string encode_utf8(char32_t code_point);

// Takes the character type, and only that, from the user's locale (numbers keep the
// decimal point the printouts rely on) and tells whether it is UTF-8.
bool take_character_type_from_locale();

}  // namespace brantwood
