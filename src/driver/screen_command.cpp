#include "driver/screen_command.h"

#include <cctype>
#include <cstddef>

#include "text/plain_text.h"

namespace brantwood {
namespace {

constexpr char command_start = '~';
constexpr char command_end = '/';

// Where each part of a command stands in the sequence; the name follows the "=".
constexpr std::size_t device_letter_at = 1;
constexpr std::size_t colon_at = 2;
constexpr std::size_t verb_at = 3;
constexpr std::size_t equals_at = 4;
constexpr std::size_t name_at = 5;

// Names the program sends are short; a longer run of name characters is not a command,
// and holding back no more than this keeps stray text from vanishing for long.
constexpr std::size_t longest_name = 32;

bool is_name_character(char character) {
  const auto c = static_cast<unsigned char>(character);
  return std::isalnum(c) != 0 || character == '.' || character == '_' || character == '-';
}

}  // namespace

std::optional<ScreenCommand> ScreenCommandReader::take(char character, std::string& shown) {
  if (held_.empty()) {
    if (character == command_start) {
      held_.push_back(character);
    } else {
      shown.push_back(character);
    }
    return std::nullopt;
  }
  if (held_.size() >= name_at && character == command_end) {
    ScreenCommand command = complete();
    held_.clear();
    return command;
  }
  if (fits(character)) {
    held_.push_back(character);
    return std::nullopt;
  }
  // Not a command after all: what was held shows as text, and the breaking character is
  // read afresh, since it may start a command of its own.
  shown += held_;
  held_.clear();
  return take(character, shown);
}

bool ScreenCommandReader::fits(char character) const {
  const std::size_t position = held_.size();
  const auto c = static_cast<unsigned char>(character);
  switch (position) {
    case device_letter_at:
      return character == 'x' || character == 'X';
    case colon_at:
      return character == ':';
    case verb_at:
      return std::isalpha(c) != 0;
    case equals_at:
      return character == '=';
    default:
      return position < name_at + longest_name && is_name_character(character);
  }
}

ScreenCommand ScreenCommandReader::complete() const {
  return ScreenCommand{to_lower(held_[verb_at]), held_.substr(name_at)};
}

}  // namespace brantwood
