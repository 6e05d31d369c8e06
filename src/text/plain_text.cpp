/*
 * ASCII-only case folding and case-blind comparison through to_lower, centring a text in a width,
 * and trimming code-32 blanks, where trim_blanks copies the view that without_end_blanks returns.
 */
#include "text/plain_text.h"

#include <algorithm>
#include <cmath>

namespace brantwood {

std::string lower_case(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), to_lower);
  return lowered;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return to_lower(x) == to_lower(y); });
}

int centred_column(int width, std::string_view text) {
  // Computed in double so that a negative gap floors: a width of 8 and a 9-character text give
  // floor(-0.5) = -1, where integer division would give 0.
  return static_cast<int>(std::floor((width - static_cast<double>(text.size())) / 2.0));
}

std::string trim_blanks(std::string_view text) { return std::string(without_end_blanks(text)); }

std::string_view without_end_blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace brantwood
