#pragma once

#include <string>
#include <string_view>

namespace brantwood {

// A number as the program writes it: a leading blank when it is not negative, a minus
// sign when it is, then the number; a whole number has no decimal point (12 gives " 12",
// -5 gives "-5", 0 gives " 0").
std::string number_to_text(float value);

// The number a text holds: an optional sign, digits, an optional decimal point and digits.
// Blanks, tabs, line feeds and carriage returns anywhere are skipped; reading stops at the
// first other character; a text without digits gives 0.
float text_to_number(std::string_view text);

// Rounds to the nearest whole number, halves going to the even number (20.5 gives 20).
double round_half_even(double value);

}  // namespace brantwood
