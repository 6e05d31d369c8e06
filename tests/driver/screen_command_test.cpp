/*
 * Tests ScreenCommandReader, which takes characters one at a time. It passes ordinary characters
 * through to a shown string and holds back those that may form a command of the form "~x:" verb
 * "=" name "/". When the closing "/" arrives, take returns a ScreenCommand with the verb lowered
 * and the name as written. A sequence broken by an unexpected character, a blank in the name or a
 * name longer than 32 characters releases everything it held into the shown text, in order. The
 * breaking character may itself open the next sequence.
 */
#include "driver/screen_command.h"

#include <gtest/gtest.h>

#include <vector>

namespace brantwood {
namespace {

struct ReadResult {
  std::string shown;
  std::vector<ScreenCommand> commands;
};

// A fresh reader per call, so no open sequence carries over from one case into the next.
ReadResult read_all(const std::string& characters) {
  ScreenCommandReader reader;
  ReadResult result;
  for (const char character : characters) {
    if (auto command = reader.take(character, result.shown)) {
      result.commands.push_back(*command);
    }
  }
  return result;
}

TEST(ScreenCommandReader, PicksCommandsOutOfTheStream) {
  // 32 is the longest name the reader accepts; one more character breaks the sequence.
  const std::string longest_name(32, 'n');
  const std::string too_long_name(33, 'n');
  const struct {
    std::string characters;
    std::string shown;
    std::vector<ScreenCommand> commands;
  } cases[] = {
      {"~x:s=klvmono/", "", {{'s', "klvmono"}}},
      {"~X:S=SPXSWC/", "", {{'s', "SPXSWC"}}},
      {"~x:L=vske4sw/", "", {{'l', "vske4sw"}}},
      {"~x:s=VSKE340.SCR/", "", {{'s', "VSKE340.SCR"}}},
      {"~x:s=/", "", {{'s', ""}}},
      {"~x:s=" + longest_name + "/", "", {{'s', longest_name}}},
      {"~x:s=a/~X:S=b/", "", {{'s', "a"}, {'s', "b"}}},
      {"ab~x:s=menu/cd", "abcd", {{'s', "menu"}}},
      {"plain text", "plain text", {}},
      {"/x:s=a/", "/x:s=a/", {}},
      // Broken sequences show every character they held, in order.
      {"~y:s=a/", "~y:s=a/", {}},
      {"~x;s=a/", "~x;s=a/", {}},
      {"~x:5=a/", "~x:5=a/", {}},
      {"~x:s-a/", "~x:s-a/", {}},
      {"~x:s/", "~x:s/", {}},
      {"~x/", "~x/", {}},
      {"~x:s=kl vmono/", "~x:s=kl vmono/", {}},
      {"~x:s=" + too_long_name + "/", "~x:s=" + too_long_name + "/", {}},
      {"~x:s=menu", "", {}},  // still waiting for its "/"
      // The character that breaks a sequence may start the next one.
      {"~~x:s=a/", "~", {{'s', "a"}}},
      {"~x:s=a~x:s=b/", "~x:s=a", {{'s', "b"}}},
  };
  for (const auto& c : cases) {
    const ReadResult result = read_all(c.characters);
    EXPECT_EQ(result.shown, c.shown) << c.characters;
    EXPECT_EQ(result.commands, c.commands) << c.characters;
  }
}

// A lone "~" opens a sequence. The "!" that breaks it is shown together with the held "~", so the
// reader is closed again afterwards.
TEST(ScreenCommandReader, HoldsCharactersOnlyWhileASequenceIsOpen) {
  ScreenCommandReader reader;
  std::string shown;
  for (const char character : std::string("~x:s=ab")) {
    reader.take(character, shown);
    EXPECT_TRUE(reader.in_sequence());
  }
  reader.take('/', shown);
  EXPECT_FALSE(reader.in_sequence());
  reader.take('~', shown);
  reader.take('!', shown);
  EXPECT_FALSE(reader.in_sequence());
  EXPECT_EQ(shown, "~!");
}

}  // namespace
}  // namespace brantwood
