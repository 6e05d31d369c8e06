#pragma once

#include <string>
#include <vector>

#include "screen/keys.h"

namespace brantwood {

// What a character read from the terminal means to the program.
enum class CharacterMeaning {
  key,        // a key, given in the classic code
  interrupt,  // Ctrl-C read as a character: the user asks to stop
  ignored,    // a character the program has no use for
};

struct TranslatedCharacter {
  CharacterMeaning meaning = CharacterMeaning::ignored;
  Key key;
};

// The scan code of every key the PC keyboard never had (a character outside the PC
// character set, a key the terminal names but the program does not know), so that it
// still reaches the program: it ends a wait for any key and is refused like any other
// key of no use.
inline constexpr int scan_code_of_other_keys = 0xFF;

// The classic key for a character the terminal delivered (not a function key): Enter
// from line feed or carriage return, Backspace from DEL or ^H, Esc, Tab, the other
// control characters (Ctrl+letter) as the ordinary key of that code as on a PC, Ctrl+@
// (NUL) as the PC's extended key 3, printable ASCII as itself, letters of the PC
// character set (such as e with an acute accent) as their PC byte, and other characters
// as the extended key of scan_code_of_other_keys. C1 controls are ignored.
TranslatedCharacter classic_key_for_character(char32_t character);

// The classic key for a curses function-key code (arrows, Home, F1 ..., the codes the
// console taught for modified keys); scan_code_of_other_keys for a code it does not know.
Key classic_key_for_function_key(int curses_code);

// An escape sequence that terminals send for a key, and the curses code it stands for.
struct KeySequence {
  std::string sequence;
  int curses_code;
};

// Sequences taught to curses when the terminal description does not know them.
const std::vector<KeySequence>& common_key_sequences();

// The sequences xterm (and the terminals that follow it: tmux, VTE, kitty ...) sends for
// the cursor, editing and function keys with Shift, Ctrl and Alt held, each with a code
// of the console's own that classic_key_for_function_key turns into the PC's key. They
// are taught whatever the terminal description says, as its own names for them would
// reach the program as nothing it knows.
const std::vector<KeySequence>& modified_key_sequences();

// A terminfo capability that names a modified key (kLFT5 is Ctrl+Left), and the code the
// console teaches for the sequence the terminal description gives it.
struct KeyCapability {
  std::string name;
  int curses_code;
};

// The capabilities of the keys of modified_key_sequences, for terminals that send them
// otherwise (rxvt's Ctrl+Left is Esc O d).
const std::vector<KeyCapability>& modified_key_capabilities();

}  // namespace brantwood
