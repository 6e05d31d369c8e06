/*
 * Converts between a HorseEntry and the seventeen texts of its form, one value per field. A single
 * table pairs each field with its name and a pointer to its member; field n sits at index n - 1.
 * The member pointer's kind picks the conversion: a text member passes through as text, while a
 * number member goes through number_to_text or text_to_number. The second store_values takes
 * numbers its caller has already read from the texts, so they are not parsed again. Name lookup
 * runs both ways over the same table.
 */
#include "handicap/horse_entry.h"

#include <algorithm>
#include <array>
#include <variant>

#include "text/number_text.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

using TextValue = std::string HorseEntry::*;
using NumberValue = float HorseEntry::*;
using EntryValue = std::variant<TextValue, NumberValue>;

// The alternative held in value decides how the field converts: TextValue keeps the text,
// NumberValue reads or writes a number.
struct EntryField {
  std::string_view name;
  EntryValue value;
};

// The value behind each form field, field 1 first, and its name. Loading, storing and
// naming all walk this one table, so they cannot disagree about which field holds what.
constexpr std::array<EntryField, field_capacity> entry_fields = {{
    {"horse_name", &HorseEntry::horse_name},
    {"last_distance_code", &HorseEntry::last_distance_code},
    {"distance_code", &HorseEntry::distance_code},
    {"speed_rating", &HorseEntry::speed_rating},
    {"track_variant", &HorseEntry::track_variant},
    {"half_mile_time", &HorseEntry::half_mile_time},
    {"final_time", &HorseEntry::final_time},
    {"sex", &HorseEntry::sex},
    {"won_last_race", &HorseEntry::won_last_race},
    {"lengths_behind", &HorseEntry::lengths_behind},
    {"weight_last_race", &HorseEntry::weight_last_race},
    {"weight_this_race", &HorseEntry::weight_this_race},
    {"jockey_last_race", &HorseEntry::jockey_last_race},
    {"jockey_this_race", &HorseEntry::jockey_this_race},
    {"post_position", &HorseEntry::post_position},
    {"beaten_favorite", &HorseEntry::beaten_favorite},
    {"class_move", &HorseEntry::class_move},
}};

// Field 1 is index 0. Through at(), a field outside the table throws std::out_of_range; field 0
// wraps to a huge index and throws too.
const EntryField& entry_field(int field) {
  return entry_fields.at(static_cast<std::size_t>(field - 1));
}

// Returns the member's text unchanged, or the member's number written by number_to_text.
struct ValueToText {
  const HorseEntry& entry;
  std::string operator()(TextValue value) const { return entry.*value; }
  std::string operator()(NumberValue value) const { return number_to_text(entry.*value); }
};

// A text member receives the whole field text, padding included; a number member receives what
// text_to_number reads from it.
struct TextToValue {
  HorseEntry& entry;
  const std::string& text;
  void operator()(TextValue value) const { entry.*value = text; }
  void operator()(NumberValue value) const { entry.*value = text_to_number(text); }
};

// Unlike TextToValue, a number member takes the number the caller has already read, and the
// field's text is not parsed again.
struct ReadToValue {
  HorseEntry& entry;
  const std::string& text;
  float number;
  void operator()(TextValue value) const { put_text(entry.*value, text); }
  void operator()(NumberValue value) const { entry.*value = number; }
};

}  // namespace

// The range check comes first so that a bad number yields an empty name instead of reaching the
// throwing at() in entry_field.
std::string_view horse_field_name(int field) {
  if (field < 1 || field > field_capacity) {
    return {};
  }
  return entry_field(field).name;
}

// Linear search with exact, case-sensitive matching. The position found plus one is the field
// number, so "speed_rating" at index 3 gives field 4.
std::optional<int> horse_field_by_name(std::string_view name) {
  const auto* const found =
      std::find_if(entry_fields.begin(), entry_fields.end(),
                   [name](const EntryField& field) { return field.name == name; });
  if (found == entry_fields.end()) {
    return std::nullopt;
  }
  return static_cast<int>(found - entry_fields.begin()) + 1;
}

// Assigning a value-initialised HorseEntry restores every member initialiser, such as weight 100
// and the time "00:0", and empties texts that have none.
void set_defaults(HorseEntry& entry) { entry = HorseEntry{}; }

// Writes every field text from 1 to field_capacity; field_text is indexed by field number, not
// from 0.
void load_values(const HorseEntry& entry, FieldTexts& field_text) {
  for (int field = 1; field <= field_capacity; ++field) {
    field_text[field] = std::visit(ValueToText{entry}, entry_field(field).value);
  }
}

void store_values(HorseEntry& entry, const FieldTexts& field_text) {
  for (int field = 1; field <= field_capacity; ++field) {
    std::visit(TextToValue{entry, field_text[field]}, entry_field(field).value);
  }
}

// numbers is indexed from 0, so field n reads entry n - 1. The entries of text fields are passed
// along but never stored.
void store_values(HorseEntry& entry, const FieldTexts& field_text, const FieldNumbers& numbers) {
  for (int field = 1; field <= field_capacity; ++field) {
    std::visit(
        ReadToValue{entry, field_text[field], numbers.at(static_cast<std::size_t>(field - 1))},
        entry_field(field).value);
  }
}

}  // namespace brantwood
