#pragma once

#include <optional>
#include <string>

namespace brantwood {

// A command to the screen driver: "~", "x" or "X", ":", a one-letter verb, "=", a name, "/".
struct ScreenCommand {
  char verb;         // the verb letter in lower case: 'l' load a library, 's' show a picture
  std::string name;  // as sent
  bool operator==(const ScreenCommand&) const = default;
};

// Picks command strings out of the characters written through the video channel, one
// character at a time. Characters that turn out not to belong to a command are handed
// back to be shown, in the order they arrived.
class ScreenCommandReader {
 public:
  // Takes the next character. Characters to show are appended to `shown` (a broken
  // sequence hands back everything it held); a command is returned once its "/" arrives.
  std::optional<ScreenCommand> take(char character, std::string& shown);

  // True while the characters of a possible command are held back.
  bool in_sequence() const { return !held_.empty(); }

 private:
  bool fits(char character) const;
  ScreenCommand complete() const;

  std::string held_;  // the characters of the sequence so far, from its "~"
};

}  // namespace brantwood
