#pragma once

#include <string_view>

namespace brantwood {

// Texts and values set up once at start-up and never changed afterwards.
inline constexpr std::string_view quoted_yes = "\"Y\"";
inline constexpr std::string_view quoted_no = "\"N\"";
inline constexpr std::string_view rule_line =
    "===========================================================================";

}  // namespace brantwood
