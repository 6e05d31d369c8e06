#pragma once

#include <string_view>

#include "forms/field_texts.h"
#include "forms/field_verdict.h"

namespace brantwood {

// The messages of the horse entry form's own checks, blanks included.
namespace field_check_message {
inline constexpr std::string_view speed_rating = " Must be between 20 and 150";
inline constexpr std::string_view half_mile_range = " Time less than 39:0 or greater than 59:9 ";
inline constexpr std::string_view half_mile_fifths =
    " You must use FIFTHS in last digit here here (0-4). ";
inline constexpr std::string_view final_range = " Time less than 1:00:0 or greater than 2:30:00 ";
inline constexpr std::string_view final_fifths = " You must use FIFTHS in last digit here (0-4). ";
inline constexpr std::string_view final_seconds =
    " Can't have a number of seconds greater than 59. ";
inline constexpr std::string_view sex = "Must be M, F or N";
inline constexpr std::string_view winner_lengths =
    " Inconsistency in winner/lengths behind entries ";
inline constexpr std::string_view class_move = " Class must be U, D or S ";
}  // namespace field_check_message

// The sex check sounds the lower warning pitch; every other check the usual warning tone.
inline constexpr Tone sex_check_tone{low_warning_hertz, warning_tone.ticks};

// Runs the horse entry form's own check of the field just left on the texts now on the
// form. Fields without a check, and values that pass, give nothing; a refusal names the
// field where editing resumes, its message and its tone.
FieldVerdict check_horse_field(int field, const FieldTexts& field_text);

}  // namespace brantwood
