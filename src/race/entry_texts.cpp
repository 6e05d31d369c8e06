#include "race/entry_texts.h"

#include <charconv>
#include <cmath>
#include <variant>

#include "text/number_text.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

using TextValue = std::string HorseEntry::*;
using NumberValue = float HorseEntry::*;
using EntryValue = std::variant<TextValue, NumberValue>;

// The value behind each column, in field order.
constexpr std::array<EntryValue, entry_value_count> values_in_field_order = {
    &HorseEntry::horse_name,       &HorseEntry::last_distance_code,
    &HorseEntry::distance_code,    &HorseEntry::speed_rating,
    &HorseEntry::track_variant,    &HorseEntry::half_mile_time,
    &HorseEntry::final_time,       &HorseEntry::sex,
    &HorseEntry::won_last_race,    &HorseEntry::lengths_behind,
    &HorseEntry::weight_last_race, &HorseEntry::weight_this_race,
    &HorseEntry::jockey_last_race, &HorseEntry::jockey_this_race,
    &HorseEntry::post_position,    &HorseEntry::beaten_favorite,
    &HorseEntry::class_move,
};

// Whole numbers up to this size are written by integer conversion: a single-precision
// value holds every whole number below it exactly.
constexpr float exact_whole_limit = 16777216.0F;

// The text without the blanks that fill its field; a leading blank was typed and stays.
void assign_unfilled(std::string& text, const std::string& value) {
  text.assign(value, 0, value.find_last_not_of(' ') + 1);
}

}  // namespace

bool is_number_value(std::size_t index) {
  return std::holds_alternative<NumberValue>(values_in_field_order.at(index));
}

float number_value(const HorseEntry& entry, std::size_t index) {
  return entry.*std::get<NumberValue>(values_in_field_order.at(index));
}

std::string plain_number_text(float value) {
  if (std::fabs(value) < exact_whole_limit && std::trunc(value) == value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<long>(value));
    return std::string(digits, result.ptr);
  }
  return trim_blanks(number_to_text(value));
}

void entry_texts(const HorseEntry& entry, EntryTexts& texts) {
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    const EntryValue& value = values_in_field_order[index];
    if (const auto* text = std::get_if<TextValue>(&value)) {
      assign_unfilled(texts[index], entry.**text);
    } else {
      texts[index] = plain_number_text(entry.*std::get<NumberValue>(value));
    }
  }
}

}  // namespace brantwood
