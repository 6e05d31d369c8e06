#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "screen/keys.h"

namespace brantwood {

// What a character read from the terminal means to the program.
enum class CharacterMeaning {
  key,        // an ordinary key, given in the classic code
  interrupt,  // Ctrl-C read as a character: the user asks to stop
  ignored,    // a character the program has no use for
};

struct TranslatedCharacter {
  CharacterMeaning meaning = CharacterMeaning::ignored;
  Key key;
};

// The classic key for a character the terminal delivered (not a function key): Enter
// from line feed or carriage return, Backspace from DEL or ^H, Esc, Tab, printable ASCII
// as itself, and letters of the PC character set (such as e with an acute accent) as
// their PC byte. Everything else is ignored.
TranslatedCharacter classic_key_for_character(char32_t character);

// The classic key for a curses function-key code (arrows, Home, F1 ...), if the program
// knows that key.
std::optional<Key> classic_key_for_function_key(int curses_code);

// An escape sequence that common terminals send for a key, and the curses code it stands
// for; taught to curses where the terminal description lacks it.
struct KeySequence {
  std::string_view sequence;
  int curses_code;
};

// The sequences taught to curses when the terminal description does not know them.
const std::vector<KeySequence>& common_key_sequences();

}  // namespace brantwood
