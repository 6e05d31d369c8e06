#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forms/field_texts.h"

namespace brantwood {

// The field of the horse entry form that holds each value, in the cursor's order.
namespace horse_field {
inline constexpr int horse_name = 1;
inline constexpr int last_distance_code = 2;
inline constexpr int distance_code = 3;
inline constexpr int speed_rating = 4;
inline constexpr int track_variant = 5;
inline constexpr int half_mile_time = 6;
inline constexpr int final_time = 7;
inline constexpr int sex = 8;
inline constexpr int won_last_race = 9;
inline constexpr int lengths_behind = 10;
inline constexpr int weight_last_race = 11;
inline constexpr int weight_this_race = 12;
inline constexpr int jockey_last_race = 13;
inline constexpr int jockey_this_race = 14;
inline constexpr int post_position = 15;
inline constexpr int beaten_favorite = 16;
inline constexpr int class_move = 17;
}  // namespace horse_field

// The figures of one horse as copied from the racing form, one value per form field and in
// field order. Texts are held as the form delivers them: padded with blanks to the field's
// length, the colons of the two times in place. A fresh HorseEntry holds the defaults of a
// new horse.
struct HorseEntry {
  std::string horse_name;
  float last_distance_code = 1;  // distance code of the last race, 1 to 12
  float distance_code = 1;       // distance code of this race, 1 to 12
  float speed_rating = 0;
  float track_variant = 0;
  std::string half_mile_time = "00:0";  // seconds, colon, fifths: "48:2"
  std::string final_time = "0:00:0";    // minutes, colon, seconds, colon, fifths: "1:48:2"
  std::string sex;                      // "M", "F" or "N"
  std::string won_last_race = "N";
  float lengths_behind = 1;
  float weight_last_race = 100;
  float weight_this_race = 100;
  std::string jockey_last_race = "N";  // "Y": that jockey wins more than 10% of his races
  std::string jockey_this_race = "N";
  float post_position = 1;
  std::string beaten_favorite = "N";
  std::string class_move;  // "U" moving up, "D" moving down, "S" same class

  bool operator==(const HorseEntry&) const = default;
};

// The name of field 1 to 17 as the entry's value is called outside the form ("horse_name",
// "speed_rating", ...): the value's name in HorseEntry. Any other number gives "".
std::string_view horse_field_name(int field);

// The field whose value has this name, or nothing for a name no field has.
std::optional<int> horse_field_by_name(std::string_view name);

// Puts the defaults of a new horse into every value.
void set_defaults(HorseEntry& entry);

// Field text i receives value i: a text unchanged, a number through number_to_text.
void load_values(const HorseEntry& entry, FieldTexts& field_text);

// Value i receives field text i: a number through text_to_number (blanks read as 0), a text
// as it stands, padding included.
void store_values(HorseEntry& entry, const FieldTexts& field_text);

// The number each number field's text reads as (text_to_number), by field: entry i - 1 for
// field i; the entries of text fields are not used.
using FieldNumbers = std::array<float, field_capacity>;

// store_values for texts whose numbers have been read already: a number value receives
// its field's entry of numbers, a text value its field's text.
void store_values(HorseEntry& entry, const FieldTexts& field_text, const FieldNumbers& numbers);

}  // namespace brantwood
