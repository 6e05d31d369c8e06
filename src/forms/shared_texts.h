#pragma once

#include <string_view>

namespace brantwood {

// Texts and values set up once at start-up and never changed afterwards.
inline constexpr std::string_view quoted_yes = "\"Y\"";
inline constexpr std::string_view quoted_no = "\"N\"";
// The last question before a form's entry is taken, asked by both forms.
inline constexpr std::string_view correct_question = "Is this information correct? (Y/N)";
inline constexpr std::string_view rule_line =
    "===========================================================================";

}  // namespace brantwood
