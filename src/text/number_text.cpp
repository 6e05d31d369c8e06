#include "text/number_text.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace brantwood {
namespace {

bool is_skipped(char character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool is_digit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

std::string number_to_text(float value) {
  if (value == 0.0F) {
    return " 0";  // also for a negative zero
  }
  // Seven significant digits is all a single-precision value holds.
  std::array<char, 32> digits{};
  std::snprintf(digits.data(), digits.size(), "%.7g", static_cast<double>(std::fabs(value)));
  return std::string(value < 0 ? "-" : " ") + digits.data();
}

float text_to_number(std::string_view text) {
  double value = 0;
  double scale = 1;
  bool negative = false;
  bool sign_allowed = true;
  bool in_decimals = false;
  // The tests go from the most frequent character, a digit, to the rarest; each character
  // passes exactly one of them, so the order changes nothing but the time.
  for (const char character : text) {
    if (is_digit(character)) {
      const int digit = character - '0';
      if (in_decimals) {
        scale /= 10;
        value += digit * scale;
      } else {
        value = value * 10 + digit;
      }
      sign_allowed = false;
      continue;
    }
    if (is_skipped(character)) {
      continue;
    }
    if (sign_allowed && (character == '+' || character == '-')) {
      negative = character == '-';
      sign_allowed = false;
      continue;
    }
    if (character == '.' && !in_decimals) {
      in_decimals = true;
      sign_allowed = false;
      continue;
    }
    break;
  }
  return static_cast<float>(negative ? -value : value);
}

double round_half_even(double value) { return std::nearbyint(value); }

}  // namespace brantwood
