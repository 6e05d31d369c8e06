#include "handicap/horse_entry.h"

#include <array>
#include <variant>

#include "text/number_text.h"

namespace brantwood {
namespace {

using TextValue = std::string HorseEntry::*;
using NumberValue = float HorseEntry::*;
using EntryValue = std::variant<TextValue, NumberValue>;

// The value behind each form field, field 1 first. Loading and storing both walk this one
// table, so the two directions cannot disagree about which field holds what.
constexpr std::array<EntryValue, field_capacity> values_by_field = {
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

struct ValueToText {
  const HorseEntry& entry;
  std::string operator()(TextValue value) const { return entry.*value; }
  std::string operator()(NumberValue value) const { return number_to_text(entry.*value); }
};

struct TextToValue {
  HorseEntry& entry;
  const std::string& text;
  void operator()(TextValue value) const { entry.*value = text; }
  void operator()(NumberValue value) const { entry.*value = text_to_number(text); }
};

}  // namespace

void set_defaults(HorseEntry& entry) { entry = HorseEntry{}; }

void load_values(const HorseEntry& entry, FieldTexts& field_text) {
  for (int field = 1; field <= field_capacity; ++field) {
    const auto& value = values_by_field[static_cast<std::size_t>(field - 1)];
    field_text[field] = std::visit(ValueToText{entry}, value);
  }
}

void store_values(HorseEntry& entry, const FieldTexts& field_text) {
  for (int field = 1; field <= field_capacity; ++field) {
    const auto& value = values_by_field[static_cast<std::size_t>(field - 1)];
    std::visit(TextToValue{entry, field_text[field]}, value);
  }
}

}  // namespace brantwood
