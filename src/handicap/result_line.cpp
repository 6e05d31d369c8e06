/*
 * Builds the rating line, dropping the leading blank of the second rating's text.
 */
#include "handicap/result_line.h"

#include "text/number_text.h"

namespace brantwood {

std::string result_line_text(float with_speed, float without_speed) {
  std::string without_text = number_to_text(without_speed);
  // A negative rating's text starts with its minus sign instead, which is kept.
  if (without_text.starts_with(' ')) {
    without_text.erase(0, 1);
  }
  return "The rating of this horse is" + number_to_text(with_speed) + "-" + without_text;
}

}  // namespace brantwood
