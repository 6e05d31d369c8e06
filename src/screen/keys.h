#pragma once

#include <string>
#include <string_view>

namespace brantwood {

// A key as the keyboard delivers it: empty when nothing is waiting, one character for an
// ordinary key, or a zero character followed by the scan code for an extended key.
using Key = std::string;

namespace key_code {
inline constexpr char backspace = 8;
inline constexpr char tab = 9;
inline constexpr char enter = 13;
inline constexpr char escape = 27;
inline constexpr char extended_prefix = 0;
}  // namespace key_code

// Scan codes of the extended keys (the second character of a two-character key).
namespace scan_code {
inline constexpr char f1 = 59;
inline constexpr char f10 = 68;
inline constexpr char home = 71;
inline constexpr char up = 72;
inline constexpr char page_up = 73;
inline constexpr char left = 75;
inline constexpr char right = 77;
inline constexpr char end = 79;
inline constexpr char down = 80;
inline constexpr char page_down = 81;
inline constexpr char insert = 82;
inline constexpr char del = 83;
}  // namespace scan_code

// The two-character key for an extended key with this scan code.
inline Key extended_key(char scan) { return Key{key_code::extended_prefix, scan}; }

// True for a two-character (extended) key.
inline bool is_extended(std::string_view key) {
  return key.size() == 2 && key[0] == key_code::extended_prefix;
}

// The character a key is judged by: the scan code of an extended key, the character of an
// ordinary one, 0 for no key.
inline char last_char(std::string_view key) { return key.empty() ? '\0' : key.back(); }

}  // namespace brantwood
