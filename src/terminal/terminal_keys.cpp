#include "terminal/terminal_keys.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "terminal/curses_include.h"
#include "text/cp437.h"

namespace brantwood {
namespace {

constexpr char32_t null_character = 0;
constexpr char32_t last_printable = 0x7E;
constexpr char32_t delete_character = 0x7F;
constexpr char32_t first_non_control_above_ascii = 0xA0;  // 0x80-0x9F are C1 controls
constexpr char32_t control_c = 3;

// Ctrl+@ (Ctrl+2) gives the PC's extended key 3; it is what a terminal's NUL stands for.
constexpr int scan_code_of_ctrl_at = 3;

// Control characters that are keys of their own; the other control characters are the
// PC's Ctrl+letter keys with the same codes.
constexpr std::array<std::pair<char32_t, Key>, 6> control_keys = {{
    {U'\n', Key::enter},
    {U'\r', Key::enter},
    {delete_character, Key::backspace},
    {U'\b', Key::backspace},
    {U'\x1b', Key::escape},
    {U'\t', Key::tab},
}};

// Codes the console teaches curses for the modified keys: this base plus the PC scan
// code, above every code curses gives itself (curses keeps codes below 65536).
constexpr int taught_code_base = 0x4000;
constexpr int scan_code_count = 0x100;

constexpr int taught_code(int scan_code) { return taught_code_base + scan_code; }

// The PC keyboard's extended keys, with the scan code each gives alone and with Shift,
// Ctrl or Alt held; a terminal's key is translated to these. With several held the
// strongest counts, as on a PC: Alt, then Ctrl, then Shift. Shift changes nothing on a
// cursor or editing key (the PC gives the plain key's code).
struct PcKey {
  int curses_code;          // the plain key as curses names it
  int shifted_curses_code;  // with Shift, as curses names it (0: F13 and on, see below)
  int xterm_number;         // xterm sends it modified as Esc [ number ; modifier final
  char xterm_final;
  std::string_view capability;  // terminfo's name of the modified key without its number
  int plain;
  int shift;
  int ctrl;
  int alt;
};

constexpr std::array<PcKey, 22> pc_keyboard = {{
    {KEY_UP, KEY_SR, 1, 'A', "kUP", 72, 72, 141, 152},
    {KEY_DOWN, KEY_SF, 1, 'B', "kDN", 80, 80, 145, 160},
    {KEY_RIGHT, KEY_SRIGHT, 1, 'C', "kRIT", 77, 77, 116, 157},
    {KEY_LEFT, KEY_SLEFT, 1, 'D', "kLFT", 75, 75, 115, 155},
    {KEY_HOME, KEY_SHOME, 1, 'H', "kHOM", 71, 71, 119, 151},
    {KEY_END, KEY_SEND, 1, 'F', "kEND", 79, 79, 117, 159},
    {KEY_IC, KEY_SIC, 2, '~', "kIC", 82, 82, 146, 162},
    {KEY_DC, KEY_SDC, 3, '~', "kDC", 83, 83, 147, 163},
    {KEY_PPAGE, KEY_SPREVIOUS, 5, '~', "kPRV", 73, 73, 132, 153},
    {KEY_NPAGE, KEY_SNEXT, 6, '~', "kNXT", 81, 81, 118, 161},
    {KEY_F(1), 0, 1, 'P', "", 59, 84, 94, 104},
    {KEY_F(2), 0, 1, 'Q', "", 60, 85, 95, 105},
    {KEY_F(3), 0, 1, 'R', "", 61, 86, 96, 106},
    {KEY_F(4), 0, 1, 'S', "", 62, 87, 97, 107},
    {KEY_F(5), 0, 15, '~', "", 63, 88, 98, 108},
    {KEY_F(6), 0, 17, '~', "", 64, 89, 99, 109},
    {KEY_F(7), 0, 18, '~', "", 65, 90, 100, 110},
    {KEY_F(8), 0, 19, '~', "", 66, 91, 101, 111},
    {KEY_F(9), 0, 20, '~', "", 67, 92, 102, 112},
    {KEY_F(10), 0, 21, '~', "", 68, 93, 103, 113},
    {KEY_F(11), 0, 23, '~', "", 133, 135, 137, 139},
    {KEY_F(12), 0, 24, '~', "", 134, 136, 138, 140},
}};

// Other curses codes for keys of the PC: the keypad's own Home, End, PgUp and PgDn (A1,
// C1, A3, C3), the Find and Select keys some terminals send for Home and End, the keypad's
// Enter, Backspace as a key, Shift+Tab (back-tab) and the keypad's centre key.
struct OtherName {
  int curses_code;
  Key key;
};

constexpr int scan_code_of_shift_tab = 15;
constexpr int scan_code_of_keypad_centre = 76;

constexpr std::array<OtherName, 10> other_names = {{
    {KEY_A1, Key::home},
    {KEY_FIND, Key::home},
    {KEY_C1, Key::end},
    {KEY_SELECT, Key::end},
    {KEY_A3, Key::page_up},
    {KEY_C3, Key::page_down},
    {KEY_ENTER, Key::enter},
    {KEY_BACKSPACE, Key::backspace},
    {KEY_BTAB, Key::extended(scan_code_of_shift_tab)},
    {KEY_B2, Key::extended(scan_code_of_keypad_centre)},
}};

// xterm's modifier numbers: 1 + Shift (1) + Alt (2) + Ctrl (4).
constexpr int first_modifier = 2;
constexpr int last_modifier = 8;
constexpr int shift_bit = 1;
constexpr int alt_bit = 2;
constexpr int ctrl_bit = 4;

int scan_code_with_modifier(const PcKey& key, int modifier) {
  const int held = modifier - 1;
  if ((held & alt_bit) != 0) {
    return key.alt;
  }
  if ((held & ctrl_bit) != 0) {
    return key.ctrl;
  }
  if ((held & shift_bit) != 0) {
    return key.shift;
  }
  return key.plain;
}

// Terminal descriptions name F13 to F63 after xterm: twelve keys each for Shift, Ctrl,
// Ctrl+Shift, Alt and Alt+Shift held with F1 to F12 (curses has no F64); the modifier
// numbers of those groups.
constexpr int function_keys_per_group = 12;
constexpr int last_function_key = 63;
constexpr std::array<int, 6> modifier_of_function_key_group = {1, 2, 5, 6, 3, 4};

// The key of the PC keyboard whose plain key curses names so.
const PcKey* pc_key_named(int curses_code) {
  const auto* found = std::ranges::find(pc_keyboard, curses_code, &PcKey::curses_code);
  return found == pc_keyboard.end() ? nullptr : found;
}

// F1 to F63 as the function keys of the PC with their modifiers.
std::optional<Key> numbered_function_key(int curses_code) {
  const int number = curses_code - KEY_F0;
  if (number < 1 || number > last_function_key) {
    return std::nullopt;
  }
  const int group = (number - 1) / function_keys_per_group;
  const PcKey* key = pc_key_named(KEY_F(number - group * function_keys_per_group));
  if (key == nullptr) {
    return std::nullopt;
  }
  const int modifier = modifier_of_function_key_group.at(static_cast<std::size_t>(group));
  return Key::extended(scan_code_with_modifier(*key, modifier));
}

std::optional<Key> pc_keyboard_key(int curses_code) {
  if (const PcKey* key = pc_key_named(curses_code)) {
    return Key::extended(key->plain);
  }
  const auto* shifted = std::ranges::find(pc_keyboard, curses_code, &PcKey::shifted_curses_code);
  if (curses_code != 0 && shifted != pc_keyboard.end()) {
    return Key::extended(shifted->shift);
  }
  return numbered_function_key(curses_code);
}

std::string xterm_sequence(const PcKey& key, int modifier) {
  return "\x1b[" + std::to_string(key.xterm_number) + ";" + std::to_string(modifier) +
         key.xterm_final;
}

}  // namespace

TranslatedCharacter classic_key_for_character(char32_t character) {
  if (character == control_c) {
    return {CharacterMeaning::interrupt, {}};
  }
  for (const auto& [terminal_character, key] : control_keys) {
    if (character == terminal_character) {
      return {CharacterMeaning::key, key};
    }
  }
  if (character == null_character) {
    return {CharacterMeaning::key, Key::extended(scan_code_of_ctrl_at)};
  }
  if (character <= last_printable) {
    // Printable ASCII as itself, and the other control characters as the PC's Ctrl+letter
    // keys, which give the same codes (no field takes them, so they type nothing).
    return {CharacterMeaning::key, Key::ordinary(static_cast<char>(character))};
  }
  if (character < first_non_control_above_ascii) {
    return {};  // DEL is Backspace above; C1 controls are no key
  }
  if (const auto pc_character = cp437_from_unicode(character)) {
    return {CharacterMeaning::key, Key::ordinary(static_cast<char>(*pc_character))};
  }
  return {CharacterMeaning::key, Key::extended(scan_code_of_other_keys)};
}

Key classic_key_for_function_key(int curses_code) {
  if (curses_code >= taught_code_base && curses_code < taught_code_base + scan_code_count) {
    return Key::extended(curses_code - taught_code_base);
  }
  if (const auto key = pc_keyboard_key(curses_code)) {
    return *key;
  }
  for (const OtherName& entry : other_names) {
    if (entry.curses_code == curses_code) {
      return entry.key;
    }
  }
  return Key::extended(scan_code_of_other_keys);
}

const std::vector<KeySequence>& common_key_sequences() {
  // Home and End differ most between terminals (xterm, screen and tmux, the Linux
  // console, rxvt); a sequence left unknown would arrive as Esc and letters, and Esc
  // ends a form, so the usual arrows, editing keys and function keys are taught too.
  static const std::vector<KeySequence> sequences = {
      {"\x1b[1~", KEY_HOME},
      {"\x1b[7~", KEY_HOME},
      {"\x1b[H", KEY_HOME},
      {"\x1bOH", KEY_HOME},
      {"\x1b[4~", KEY_END},
      {"\x1b[8~", KEY_END},
      {"\x1b[F", KEY_END},
      {"\x1bOF", KEY_END},
      {"\x1bOM", KEY_ENTER},
      {"\x1b[A", KEY_UP},
      {"\x1b[B", KEY_DOWN},
      {"\x1b[C", KEY_RIGHT},
      {"\x1b[D", KEY_LEFT},
      {"\x1bOA", KEY_UP},
      {"\x1bOB", KEY_DOWN},
      {"\x1bOC", KEY_RIGHT},
      {"\x1bOD", KEY_LEFT},
      {"\x1b[2~", KEY_IC},
      {"\x1b[3~", KEY_DC},
      {"\x1b[5~", KEY_PPAGE},
      {"\x1b[6~", KEY_NPAGE},
      // Function keys as xterm, the VT terminals and the Linux console send them.
      {"\x1bOP", KEY_F(1)},
      {"\x1bOQ", KEY_F(2)},
      {"\x1bOR", KEY_F(3)},
      {"\x1bOS", KEY_F(4)},
      {"\x1b[11~", KEY_F(1)},
      {"\x1b[12~", KEY_F(2)},
      {"\x1b[13~", KEY_F(3)},
      {"\x1b[14~", KEY_F(4)},
      {"\x1b[[A", KEY_F(1)},
      {"\x1b[[B", KEY_F(2)},
      {"\x1b[[C", KEY_F(3)},
      {"\x1b[[D", KEY_F(4)},
      {"\x1b[[E", KEY_F(5)},
      {"\x1b[15~", KEY_F(5)},
      {"\x1b[17~", KEY_F(6)},
      {"\x1b[18~", KEY_F(7)},
      {"\x1b[19~", KEY_F(8)},
      {"\x1b[20~", KEY_F(9)},
      {"\x1b[21~", KEY_F(10)},
      {"\x1b[23~", KEY_F(11)},
      {"\x1b[24~", KEY_F(12)},
      // Shift+Tab, and the keypad's centre key as xterm and the Linux console send it.
      {"\x1b[Z", KEY_BTAB},
      {"\x1b[E", KEY_B2},
      {"\x1bOE", KEY_B2},
      {"\x1b[G", KEY_B2},
  };
  return sequences;
}

const std::vector<KeySequence>& modified_key_sequences() {
  static const std::vector<KeySequence> sequences = [] {
    std::vector<KeySequence> built;
    for (const PcKey& key : pc_keyboard) {
      for (int modifier = first_modifier; modifier <= last_modifier; ++modifier) {
        built.push_back(
            {xterm_sequence(key, modifier), taught_code(scan_code_with_modifier(key, modifier))});
      }
    }
    return built;
  }();
  return sequences;
}

const std::vector<KeyCapability>& modified_key_capabilities() {
  static const std::vector<KeyCapability> capabilities = [] {
    std::vector<KeyCapability> built;
    for (const PcKey& key : pc_keyboard) {
      if (key.capability.empty()) {
        continue;
      }
      for (int modifier = first_modifier; modifier <= last_modifier; ++modifier) {
        // With Shift alone the name has no number (kLFT is Shift+Left).
        std::string name(key.capability);
        if (modifier != first_modifier) {
          name += std::to_string(modifier);
        }
        built.push_back({name, taught_code(scan_code_with_modifier(key, modifier))});
      }
    }
    return built;
  }();
  return capabilities;
}

}  // namespace brantwood
