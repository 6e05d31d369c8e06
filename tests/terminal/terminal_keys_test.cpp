#include "terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "support/keys.h"
#include "terminal/curses_include.h"

namespace brantwood {
namespace {

Key plain(char character) { return Key::ordinary(character); }

TEST(TerminalCharacters, BecomeClassicKeys) {
  const struct {
    char32_t character;
    Key key;
  } cases[] = {
      // Enter, whichever line end the terminal sends.
      {U'\n', plain('\r')},
      {U'\r', plain('\r')},
      // Backspace as DEL and as ^H.
      {0x7F, plain('\b')},
      {U'\b', plain('\b')},
      {0x1B, plain('\x1b')},
      {U'\t', plain('\t')},
      {U' ', plain(' ')},
      {U'a', plain('a')},
      {U'Z', plain('Z')},
      {U'~', plain('~')},
      {U'7', plain('7')},
      {U'\u00E9', plain('\x82')},  // e acute is PC byte 0x82
      {U'\u00FC', plain('\x81')},
      {U'\u00A3', plain('\x9C')},
  };
  for (const auto& c : cases) {
    const TranslatedCharacter translated = classic_key_for_character(c.character);
    EXPECT_EQ(translated.meaning, CharacterMeaning::key) << static_cast<int>(c.character);
    EXPECT_EQ(translated.key, c.key) << static_cast<int>(c.character);
  }
}

TEST(TerminalCharacters, WithoutAPlaceInThePcCharacterSetStillArriveAsKeys) {
  const struct {
    char32_t character;
    Key key;
  } cases[] = {
      // Ctrl+letters and the other control characters give their codes, as on a PC.
      {1, plain('\x01')},
      {U'\x13', plain('\x13')},  // Ctrl-S, once flow control is off
      {U'\x1c', plain('\x1c')},  // Ctrl-\\ when the terminal does not make it a signal
      {U'\x1f', plain('\x1f')},
      // Ctrl+Space (NUL) is the PC's Ctrl+@.
      {0, Key::extended(3)},
      // Characters the PC cannot show.
      {U'\u20AC', Key::extended(scan_code_of_other_keys)},
      {U'\u4E2D', Key::extended(scan_code_of_other_keys)},
  };
  for (const auto& c : cases) {
    const TranslatedCharacter translated = classic_key_for_character(c.character);
    EXPECT_EQ(translated.meaning, CharacterMeaning::key) << static_cast<int>(c.character);
    EXPECT_EQ(translated.key, c.key) << static_cast<int>(c.character);
  }
}

TEST(TerminalCharacters, ControlsOfTheUpperHalfAreIgnored) {
  for (const char32_t character : {char32_t{0x80}, char32_t{0x85}, char32_t{0x9B}}) {
    EXPECT_EQ(classic_key_for_character(character).meaning, CharacterMeaning::ignored)
        << static_cast<int>(character);
  }
}

TEST(TerminalCharacters, CtrlCAsACharacterAsksToStop) {
  EXPECT_EQ(classic_key_for_character(3).meaning, CharacterMeaning::interrupt);
}

// The key a terminal's sequence becomes once the console has taught it to curses.
Key key_for_sequence(std::string_view sequence) {
  for (const std::vector<KeySequence>* taught :
       {&modified_key_sequences(), &common_key_sequences()}) {
    for (const KeySequence& entry : *taught) {
      if (entry.sequence == sequence) {
        return classic_key_for_function_key(entry.curses_code);
      }
    }
  }
  return {};
}

TEST(TerminalKeySequences, ModifiedKeysArriveAsThePcScanCodes) {
  const struct {
    const char* name;
    std::string_view sequence;
    Key key;
  } cases[] = {
      {"Shift+Tab", "\x1b[Z", Key::extended(15)},
      {"F11", "\x1b[23~", Key::extended(133)},
      {"F12", "\x1b[24~", Key::extended(134)},
      {"Ctrl+Left", "\x1b[1;5D", Key::extended(115)},
      {"Ctrl+Right", "\x1b[1;5C", Key::extended(116)},
      {"Ctrl+Up", "\x1b[1;5A", Key::extended(141)},
      {"Ctrl+Home", "\x1b[1;5H", Key::extended(119)},
      {"Ctrl+End", "\x1b[1;5F", Key::extended(117)},
      {"Ctrl+PgUp", "\x1b[5;5~", Key::extended(132)},
      {"Ctrl+PgDn", "\x1b[6;5~", Key::extended(118)},
      {"Ctrl+Del", "\x1b[3;5~", Key::extended(147)},
      {"Alt+Down", "\x1b[1;3B", Key::extended(160)},
      {"Shift+F1", "\x1b[1;2P", Key::extended(84)},
      {"Ctrl+F10", "\x1b[21;5~", Key::extended(103)},
      {"Alt+F12", "\x1b[24;3~", Key::extended(140)},
      {"Shift+F12", "\x1b[24;2~", Key::extended(136)},
      // Shift changes nothing on a cursor key, as on a PC.
      {"Shift+Left", "\x1b[1;2D", Key::left},
      {"Shift+End", "\x1b[1;2F", Key::end},
      // With several modifiers the strongest counts: Alt, then Ctrl, then Shift.
      {"Ctrl+Shift+Right", "\x1b[1;6C", Key::extended(116)},
      {"Ctrl+Alt+Right", "\x1b[1;7C", Key::extended(157)},
      {"Ctrl+Shift+F2", "\x1b[1;6Q", Key::extended(95)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(key_for_sequence(c.sequence), c.key) << c.name;
  }
}

TEST(TerminalKeySequences, EachIsTaughtOnceForAKeyThePcHas) {
  std::set<std::string> seen;
  for (const std::vector<KeySequence>* taught :
       {&common_key_sequences(), &modified_key_sequences()}) {
    for (const KeySequence& entry : *taught) {
      ASSERT_GE(entry.sequence.size(), 3U);
      EXPECT_EQ(entry.sequence.front(), '\x1b');
      EXPECT_TRUE(seen.insert(entry.sequence).second)
          << "taught twice: " << entry.sequence.substr(1);
      EXPECT_NE(classic_key_for_function_key(entry.curses_code),
                Key::extended(scan_code_of_other_keys))
          << "a taught sequence must produce a key of the PC: " << entry.sequence.substr(1);
    }
  }
  for (const KeyCapability& capability : modified_key_capabilities()) {
    EXPECT_NE(classic_key_for_function_key(capability.curses_code),
              Key::extended(scan_code_of_other_keys))
        << capability.name;
  }
}

// The extended keys the program acts on somewhere: the editing and function keys, and
// the codes the menu reads as digits. A new key must not be mistaken for one of them.
bool acted_on(const Key& key) {
  const std::optional<int> code = key.scan_code();
  constexpr int menu_digits_from = '1';
  constexpr int menu_digits_to = '5';
  constexpr int keys_from = 59;  // F1
  constexpr int keys_to = 83;    // Del
  return code && ((*code >= menu_digits_from && *code <= menu_digits_to) ||
                  (*code >= keys_from && *code <= keys_to));
}

TEST(TerminalKeySequences, AModifiedKeyIsThePlainKeyOrNoneTheProgramActsOn) {
  const std::vector<Key> plain_keys = {Key::up,      Key::down,     Key::left,   Key::right,
                                       Key::home,    Key::end,      Key::insert, Key::del,
                                       Key::page_up, Key::page_down};
  for (const KeySequence& entry : modified_key_sequences()) {
    const Key key = classic_key_for_function_key(entry.curses_code);
    EXPECT_TRUE(std::ranges::find(plain_keys, key) != plain_keys.end() || !acted_on(key))
        << entry.sequence.substr(1);
  }
}

TEST(TerminalFunctionKeys, CursesCodesBecomeThePcKeys) {
  const struct {
    const char* name;
    int curses_code;
    Key key;
  } cases[] = {
      {"Up", KEY_UP, Key::up},
      {"keypad Home", KEY_A1, Key::home},
      {"F10", KEY_F(10), Key::f10},
      {"back-tab", KEY_BTAB, Key::extended(15)},
      {"F11", KEY_F(11), Key::extended(133)},
      {"F12", KEY_F(12), Key::extended(134)},
      {"shifted Left", KEY_SLEFT, Key::left},
      {"shifted PgDn", KEY_SNEXT, Key::page_down},
      // Terminal descriptions number Shift+F1 as F13, Ctrl+F1 as F25, Alt+F1 as F49.
      {"F13", KEY_F(13), Key::extended(84)},
      {"F25", KEY_F(25), Key::extended(94)},
      {"F36", KEY_F(36), Key::extended(138)},
      {"F37", KEY_F(37), Key::extended(94)},
      {"F49", KEY_F(49), Key::extended(104)},
      {"F63", KEY_F(63), Key::extended(106)},
      {"Delete Line, just past F63", KEY_DL, Key::extended(scan_code_of_other_keys)},
      {"a key curses names but the PC never had", KEY_HELP, Key::extended(scan_code_of_other_keys)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(classic_key_for_function_key(c.curses_code), c.key) << c.name;
  }
}

}  // namespace
}  // namespace brantwood
