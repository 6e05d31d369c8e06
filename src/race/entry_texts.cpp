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

}  // namespace

void append_plain_number(std::string& text, float value) {
  if (std::fabs(value) < exact_whole_limit) {
    const auto whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) {
      std::array<char, 16> digits{};
      const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), whole);
      text.append(digits.data(), result.ptr);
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
