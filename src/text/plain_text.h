#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace brantwood {

// The letter in upper case; anything but a to z is returned as it is (the PC's rule, which
// leaves accented letters and the locale alone).
constexpr char to_upper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

// The letter in lower case; anything but A to Z is returned as it is.
constexpr char to_lower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

// Puts the text in place of the one held. A text that keeps its length (a form field's,
// from one horse to the next) has its characters overwritten inline, without a call.
inline void put_text(std::string& held, std::string_view text) {
  if (held.size() == text.size()) {
    std::copy(text.begin(), text.end(), held.begin());
  } else {
    held.assign(text);
  }
}

// True when the first text comes before the second in the order of std::string_view's
// comparison: character by character as unsigned bytes, a text before any longer one it
// begins. Compared inline: the checks compare times of a few characters for every horse
// of a file, too short to gain from a call to memcmp.
constexpr bool text_before(std::string_view first_text, std::string_view second_text) {
  const std::size_t common = std::min(first_text.size(), second_text.size());
  for (std::size_t index = 0; index < common; ++index) {
    const auto first_byte = static_cast<unsigned char>(first_text[index]);
    const auto second_byte = static_cast<unsigned char>(second_text[index]);
    if (first_byte != second_byte) {
      return first_byte < second_byte;
    }
  }
  return first_text.size() < second_text.size();
}

// The text with every letter A to Z in lower case.
std::string lower_case(std::string_view text);

// True when the two texts are equal with letters compared regardless of case.
bool equal_ignoring_case(std::string_view a, std::string_view b);

// The column where a text starts when centred in the width: (width - length) / 2, rounded
// toward minus infinity, so a text wider than the width starts further left.
int centred_column(int width, std::string_view text);

// The text without leading and trailing blanks; only blanks (code 32) count.
std::string trim_blanks(std::string_view text);
// The same, as a view into the text.
std::string_view without_end_blanks(std::string_view text);

}  // namespace brantwood
