#pragma once

#include <string>

namespace brantwood {

// The line that shows a horse's two ratings: "The rating of this horse is 86-62". The
// rating without speed loses only its leading blank, so a negative one keeps its minus sign
// ("The rating of this horse is-8--14").
std::string result_line_text(float with_speed, float without_speed);

}  // namespace brantwood
