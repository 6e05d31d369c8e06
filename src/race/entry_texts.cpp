#include "race/entry_texts.h"

#include <algorithm>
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

char* write_whole_number(char* out, long whole) {
  // Most numbers of a race (codes, weights, ratings, places, ranks) have three digits at
  // most; they are written a digit at a time, which costs less than a conversion call.
  if (whole >= 0 && whole < three_digits_bound) {
    if (whole >= 100) {
      *out++ = digit_of(whole / 100);
    }
    if (whole >= 10) {
      *out++ = digit_of(whole / 10 % 10);
    }
    *out++ = digit_of(whole % 10);
    return out;
  }
  return std::to_chars(out, out + longest_whole_number, whole).ptr;
}

}  // namespace

char* write_other_number(char* out, float value) {
  if (std::fabs(value) < exact_whole_limit) {
    const auto whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) {
      return write_whole_number(out, whole);
    }
  }
  const std::string shown = number_to_text(value);
  const std::string_view plain = std::string_view(shown).substr(shown.front() == ' ' ? 1 : 0);
  return std::copy_n(plain.begin(), std::min(plain.size(), longest_plain_number), out);
}

std::string plain_number_text(float value) {
  std::string text;
  append_plain_number(text, value);
  return text;
}

}  // namespace brantwood
