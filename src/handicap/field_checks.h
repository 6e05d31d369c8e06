#pragma once

#include <optional>
#include <string_view>

#include "forms/field_texts.h"
#include "screen/console.h"
#include "screen/display_settings.h"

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

// The tones of a rejection: every check sounds the higher one but the sex check.
inline constexpr int check_tone_hertz = 1200;
inline constexpr int sex_check_tone_hertz = 800;
inline constexpr int check_tone_ticks = 2;

// Why a field's text was rejected, and where editing resumes.
struct FieldRejection {
  int resume_field = 0;
  std::string_view message;
  int tone_hertz = check_tone_hertz;
  bool operator==(const FieldRejection&) const = default;
};

// Runs the horse entry form's own check of the field just left on the texts now on the
// form. Fields without a check, and values that pass, give nothing.
std::optional<FieldRejection> check_horse_field(int field, const FieldTexts& field_text);

// Sounds the rejection's tone and shows its message on the message line in the exchanged
// colours.
void report_rejection(Console& console, const DisplaySettings& settings,
                      const FieldRejection& rejection);

}  // namespace brantwood
