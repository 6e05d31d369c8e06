#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "screen/keys.h"

namespace brantwood {

// Shows a key in test messages: "no key", "key 'a'", "key 13" or "extended key 72".
inline void PrintTo(const Key& key, std::ostream* out) {
  if (const auto character = key.character()) {
    const int code = static_cast<unsigned char>(*character);
    if (code > ' ' && code < 0x7F) {
      *out << "key '" << *character << "'";
    } else {
      *out << "key " << code;
    }
  } else if (const auto scan_code = key.scan_code()) {
    *out << "extended key " << *scan_code;
  } else {
    *out << "no key";
  }
}

}  // namespace brantwood

namespace brantwood::testing {

// Keys as a user presses them, for scripting the virtual console.
inline constexpr Key up = Key::up;
inline constexpr Key down = Key::down;
inline constexpr Key left = Key::left;
inline constexpr Key right = Key::right;
inline constexpr Key home = Key::home;
inline constexpr Key end = Key::end;
inline constexpr Key insert = Key::insert;
inline constexpr Key del = Key::del;
inline constexpr Key page_up = Key::page_up;
inline constexpr Key page_down = Key::page_down;
inline constexpr Key f1 = Key::f1;
inline constexpr Key enter = Key::enter;
inline constexpr Key escape = Key::escape;
inline constexpr Key backspace = Key::backspace;

// The ordinary key that types the character.
constexpr Key key_of(char character) { return Key::ordinary(character); }

// One key per character of the text.
inline std::vector<Key> typed(const std::string& text) {
  std::vector<Key> keys;
  for (const char character : text) {
    keys.push_back(Key::ordinary(character));
  }
  return keys;
}

}  // namespace brantwood::testing
