#include "terminal/terminal_keys.h"

#include <array>
#include <utility>

#include "terminal/curses_include.h"
#include "text/cp437.h"

namespace brantwood {
namespace {

constexpr char32_t first_printable = 0x20;
constexpr char32_t last_printable = 0x7E;
constexpr char32_t delete_character = 0x7F;
constexpr char32_t first_non_control_above_ascii = 0xA0;  // 0x80-0x9F are C1 controls
constexpr char32_t control_c = 3;

// Control characters that are keys of their own.
constexpr std::array<std::pair<char32_t, Key>, 6> control_keys = {{
    {U'\n', Key::enter},
    {U'\r', Key::enter},
    {delete_character, Key::backspace},
    {U'\b', Key::backspace},
    {U'\x1b', Key::escape},
    {U'\t', Key::tab},
}};

struct FunctionKey {
  int curses_code;
  Key key;
};

// The keypad's own Home, End, PgUp and PgDn (A1, C1, A3, C3) and the Find and Select keys
// that some terminals send for Home and End count as those keys.
constexpr std::array<FunctionKey, 28> function_keys = {{
    {KEY_UP, Key::up},           {KEY_DOWN, Key::down},
    {KEY_LEFT, Key::left},       {KEY_RIGHT, Key::right},
    {KEY_HOME, Key::home},       {KEY_A1, Key::home},
    {KEY_FIND, Key::home},       {KEY_END, Key::end},
    {KEY_C1, Key::end},          {KEY_SELECT, Key::end},
    {KEY_PPAGE, Key::page_up},   {KEY_A3, Key::page_up},
    {KEY_NPAGE, Key::page_down}, {KEY_C3, Key::page_down},
    {KEY_IC, Key::insert},       {KEY_DC, Key::del},
    {KEY_F(1), Key::f1},         {KEY_F(2), Key::f2},
    {KEY_F(3), Key::f3},         {KEY_F(4), Key::f4},
    {KEY_F(5), Key::f5},         {KEY_F(6), Key::f6},
    {KEY_F(7), Key::f7},         {KEY_F(8), Key::f8},
    {KEY_F(9), Key::f9},         {KEY_F(10), Key::f10},
    {KEY_ENTER, Key::enter},     {KEY_BACKSPACE, Key::backspace},
}};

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
  if (character >= first_printable && character <= last_printable) {
    return {CharacterMeaning::key, Key::ordinary(static_cast<char>(character))};
  }
  if (character >= first_non_control_above_ascii) {
    if (const auto pc_character = cp437_from_unicode(character)) {
      return {CharacterMeaning::key, Key::ordinary(static_cast<char>(*pc_character))};
    }
  }
  return {};
}

std::optional<Key> classic_key_for_function_key(int curses_code) {
  for (const FunctionKey& entry : function_keys) {
    if (entry.curses_code == curses_code) {
      return entry.key;
    }
  }
  return std::nullopt;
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
  };
  return sequences;
}

}  // namespace brantwood
