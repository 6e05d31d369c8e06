#include "race/entry_texts.h"

#include <charconv>
#include <cmath>

#include "text/number_text.h"

namespace brantwood {
namespace {

// Whole numbers below this size are written by integer conversion: a single-precision
// value holds every one of them exactly.
constexpr float exact_whole_limit = 16777216.0F;
constexpr std::size_t longest_whole_number = 9;  // "-16777215"

}  // namespace

void append_plain_number(std::string& text, float value) {
  if (std::fabs(value) < exact_whole_limit) {
    const auto whole = static_cast<long>(value);
    if (static_cast<float>(whole) == value) {
      // The digits go straight to the end of the text, which has room for the longest.
      const std::size_t start = text.size();
      text.resize(start + longest_whole_number);
      char* const digits = text.data() + start;
      const auto result = std::to_chars(digits, digits + longest_whole_number, whole);
      text.resize(start + static_cast<std::size_t>(result.ptr - digits));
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
