#include "race/entry_texts.h"

#include <array>
#include <charconv>
#include <cmath>

#include "text/number_text.h"

namespace brantwood {
namespace {

// Whole numbers below this size are written by integer conversion: a single-precision
// value holds every one of them exactly.
constexpr float exact_whole_limit = 16777216.0F;
constexpr std::size_t longest_whole_number = 9;  // "-16777215"
constexpr long three_digits_bound = 1000;

char digit_of(long digit) { return static_cast<char>('0' + digit); }

void append_whole_number(std::string& text, long whole) {
  // Most numbers of a race (codes, weights, ratings, places, ranks) have three digits at
  // most; they are written a digit at a time, which costs less than a conversion call.
  if (whole >= 0 && whole < three_digits_bound) {
    if (whole >= 100) {
      text.push_back(digit_of(whole / 100));
    }
    if (whole >= 10) {
      text.push_back(digit_of(whole / 10 % 10));
    }
    text.push_back(digit_of(whole % 10));
    return;
  }
  std::array<char, longest_whole_number> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), whole);
  text.append(digits.data(), result.ptr);
}

}  // namespace

void append_plain_number(std::string& text, float value) {
  if (std::fabs(value) < exact_whole_limit) {
    const auto whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) {
      append_whole_number(text, whole);
      return;
    }
  }
  const std::string shown = number_to_text(value);
  text.append(shown, shown.front() == ' ' ? 1 : 0);
}

std::string plain_number_text(float value) {
  std::string text;
  append_plain_number(text, value);
  return text;
}

}  // namespace brantwood
