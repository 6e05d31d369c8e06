#include "terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include "support/keys.h"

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

TEST(TerminalCharacters, WithoutAClassicKeyAreIgnored) {
  const char32_t ignored[] = {
      0,         1, U'\x1f',
      0x85,  // a C1 control, not a letter
      0x9B,
      U'\u20AC',  // the euro sign is not in the PC character set
      U'\u4E2D',
  };
  for (const char32_t character : ignored) {
    EXPECT_EQ(classic_key_for_character(character).meaning, CharacterMeaning::ignored)
        << static_cast<int>(character);
  }
}

TEST(TerminalCharacters, CtrlCAsACharacterAsksToStop) {
  EXPECT_EQ(classic_key_for_character(3).meaning, CharacterMeaning::interrupt);
}

TEST(TerminalKeySequences, EachIsTaughtForOneKnownKey) {
  for (const KeySequence& entry : common_key_sequences()) {
    ASSERT_GE(entry.sequence.size(), 3U);
    EXPECT_EQ(entry.sequence.front(), '\x1b');
    EXPECT_TRUE(classic_key_for_function_key(entry.curses_code).has_value())
        << "a taught sequence must produce a key the program knows";
  }
}

}  // namespace
}  // namespace brantwood
