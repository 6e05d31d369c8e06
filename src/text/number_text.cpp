#include "text/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace brantwood {
namespace {

bool is_skipped(char character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool is_digit(char character) { return character >= '0' && character <= '9'; }

bool is_sign(char character) { return character == '+' || character == '-'; }

// Below this, ten times a whole number plus a digit stays below 2^53, where a double holds
// every whole number exactly: integer arithmetic then gives the very double the digit by
// digit reading in doubles would, without waiting on a floating-point multiply per digit.
constexpr std::uint64_t exact_whole_bound = 900'719'925'474'099;

struct NumberReading {
  double value = 0;
  bool negative = false;
  bool sign_allowed = true;
  bool in_decimals = false;
};

// Reads the whole part of the number in integer arithmetic (blanks and the sign too) and
// returns where it stopped: at the point, at a character that ends the number, at a digit
// that would leave the exact range, or at the end.
std::size_t read_whole_part(std::string_view text, NumberReading& reading) {
  std::uint64_t whole = 0;
  std::size_t index = 0;
  for (; index < text.size(); ++index) {
    const char character = text[index];
    if (is_digit(character) && whole < exact_whole_bound) {
      whole = whole * 10 + static_cast<std::uint64_t>(character - '0');
      reading.sign_allowed = false;
      continue;
    }
    if (is_skipped(character)) {
      continue;
    }
    if (!reading.sign_allowed || !is_sign(character)) {
      break;
    }
    reading.negative = character == '-';
    reading.sign_allowed = false;
  }
  reading.value = static_cast<double>(whole);
  return index;
}

// Reads on in doubles: the decimals, and the digits of a whole part too long for
// read_whole_part.
void read_rest(std::string_view text, NumberReading& reading) {
  double scale = 1;
  // The tests go from the most frequent character, a digit, to the rarest; each character
  // passes exactly one of them, so the order changes nothing but the time.
  for (const char character : text) {
    if (is_digit(character)) {
      const int digit = character - '0';
      if (reading.in_decimals) {
        scale /= 10;
        reading.value += digit * scale;
      } else {
        reading.value = reading.value * 10 + digit;
      }
      reading.sign_allowed = false;
      continue;
    }
    if (is_skipped(character)) {
      continue;
    }
    if (reading.sign_allowed && is_sign(character)) {
      reading.negative = character == '-';
      reading.sign_allowed = false;
      continue;
    }
    if (character == '.' && !reading.in_decimals) {
      reading.in_decimals = true;
      reading.sign_allowed = false;
      continue;
    }
    break;
  }
}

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
  NumberReading reading;
  const std::size_t rest = read_whole_part(text, reading);
  read_rest(text.substr(rest), reading);
  return static_cast<float>(reading.negative ? -reading.value : reading.value);
}

double round_half_even(double value) { return std::nearbyint(value); }

}  // namespace brantwood
