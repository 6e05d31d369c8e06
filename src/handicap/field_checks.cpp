#include "handicap/field_checks.h"

#include <array>
#include <string>

#include "handicap/horse_entry.h"
#include "text/number_text.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

using Rejection = FieldVerdict;
using Check = Rejection (*)(const FieldTexts&);
namespace message = field_check_message;

constexpr float lowest_speed_rating = 20;
constexpr float highest_speed_rating = 150;

// Times are judged as texts, character by character: with the colons in place this orders
// well-formed times correctly, and a blank left by Del or Ins sorts below every digit.
constexpr std::string_view earliest_half_mile = "39:0";
constexpr std::string_view latest_half_mile = "59:9";
// The lowest final time accepted is 50 seconds, although the message speaks of a minute.
constexpr std::string_view earliest_final = "0:50:0";
constexpr std::string_view latest_final = "2:30:0";
constexpr std::string_view fifths_digits = "01234";
constexpr std::size_t final_seconds_at = 2;
constexpr std::size_t final_seconds_length = 2;
constexpr std::string_view most_seconds = "59";

constexpr std::string_view sexes = "MFN";
constexpr std::string_view class_moves = "UDS";

Rejection reject(int field, std::string_view text, Tone tone = warning_tone) {
  return FieldRejection{field, std::string(text), tone};
}

bool outside(std::string_view text, std::string_view lowest, std::string_view highest) {
  return text_before(text, lowest) || text_before(highest, text);
}

// The seconds of a final time ("48" of "1:48:2"); a text cut short has fewer or none.
std::string_view final_seconds(std::string_view time) {
  if (time.size() < final_seconds_at) {
    return {};
  }
  return time.substr(final_seconds_at, final_seconds_length);
}

// True unless the text's last character is a digit of fifths, 0 to 4.
bool ends_without_fifths(std::string_view text) {
  return text.empty() || fifths_digits.find(text.back()) == std::string_view::npos;
}

// True unless the text is exactly one of the letters.
bool is_not_one_of(std::string_view text, std::string_view letters) {
  return text.size() != 1 || letters.find(text.front()) == std::string_view::npos;
}

Rejection check_speed_rating(const FieldTexts& field_text) {
  const float speed = text_to_number(field_text[horse_field::speed_rating]);
  if (speed < lowest_speed_rating || speed > highest_speed_rating) {
    return reject(horse_field::speed_rating, message::speed_rating);
  }
  return std::nullopt;
}

// Any track variant within the generic range is a fair figure: nothing more is asked.
Rejection check_track_variant(const FieldTexts& /*field_text*/) { return std::nullopt; }

Rejection check_half_mile_time(const FieldTexts& field_text) {
  const std::string& time = field_text[horse_field::half_mile_time];
  if (outside(time, earliest_half_mile, latest_half_mile)) {
    return reject(horse_field::half_mile_time, message::half_mile_range);
  }
  if (ends_without_fifths(time)) {
    return reject(horse_field::half_mile_time, message::half_mile_fifths);
  }
  return std::nullopt;
}

Rejection check_final_time(const FieldTexts& field_text) {
  const std::string& time = field_text[horse_field::final_time];
  if (outside(time, earliest_final, latest_final)) {
    return reject(horse_field::final_time, message::final_range);
  }
  if (ends_without_fifths(time)) {
    return reject(horse_field::final_time, message::final_fifths);
  }
  if (text_before(most_seconds, final_seconds(time))) {
    return reject(horse_field::final_time, message::final_seconds);
  }
  return std::nullopt;
}

Rejection check_sex(const FieldTexts& field_text) {
  if (is_not_one_of(field_text[horse_field::sex], sexes)) {
    return reject(horse_field::sex, message::sex, sex_check_tone);
  }
  return std::nullopt;
}

// A winner finished no lengths behind and a loser some; editing resumes at the
// won-last-race answer, so the user looks at both entries again.
Rejection check_lengths_behind(const FieldTexts& field_text) {
  const float lengths = text_to_number(field_text[horse_field::lengths_behind]);
  const std::string& won = field_text[horse_field::won_last_race];
  if ((lengths > 0 && won == "Y") || (lengths == 0 && won == "N")) {
    return reject(horse_field::won_last_race, message::winner_lengths);
  }
  return std::nullopt;
}

Rejection check_class_move(const FieldTexts& field_text) {
  if (is_not_one_of(field_text[horse_field::class_move], class_moves)) {
    return reject(horse_field::class_move, message::class_move);
  }
  return std::nullopt;
}

// The form's own check of each field, by field number; fields without one hold nothing.
// Indexed rather than searched: a file of horses asks for it seventeen times a horse.
constexpr std::size_t checked_fields = horse_field::class_move + 1;
using FieldCheckTable = std::array<Check, checked_fields>;

constexpr FieldCheckTable make_field_checks() {
  FieldCheckTable checks{};
  checks.at(horse_field::speed_rating) = check_speed_rating;
  checks.at(horse_field::track_variant) = check_track_variant;
  checks.at(horse_field::half_mile_time) = check_half_mile_time;
  checks.at(horse_field::final_time) = check_final_time;
  checks.at(horse_field::sex) = check_sex;
  checks.at(horse_field::lengths_behind) = check_lengths_behind;
  checks.at(horse_field::class_move) = check_class_move;
  return checks;
}

constexpr FieldCheckTable field_checks = make_field_checks();

}  // namespace

FieldVerdict check_horse_field(int field, const FieldTexts& field_text) {
  if (field < 0 || static_cast<std::size_t>(field) >= field_checks.size()) {
    return std::nullopt;
  }
  const Check check = field_checks[static_cast<std::size_t>(field)];
  return check != nullptr ? check(field_text) : std::nullopt;
}

}  // namespace brantwood
