#pragma once

#include <string>
#include <vector>

#include "screen/keys.h"

namespace brantwood::testing {

// Keys as a user presses them, for scripting the virtual console.
inline const Key up = extended_key(scan_code::up);
inline const Key down = extended_key(scan_code::down);
inline const Key left = extended_key(scan_code::left);
inline const Key right = extended_key(scan_code::right);
inline const Key home = extended_key(scan_code::home);
inline const Key end = extended_key(scan_code::end);
inline const Key insert = extended_key(scan_code::insert);
inline const Key del = extended_key(scan_code::del);
inline const Key f1 = extended_key(scan_code::f1);
inline const Key enter{key_code::enter};
inline const Key escape{key_code::escape};
inline const Key backspace{key_code::backspace};

// One key per character of the text.
inline std::vector<Key> typed(const std::string& text) {
  std::vector<Key> keys;
  for (const char character : text) {
    keys.push_back(Key{character});
  }
  return keys;
}

}  // namespace brantwood::testing
