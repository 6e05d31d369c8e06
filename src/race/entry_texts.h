#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "handicap/horse_entry.h"
#include "race/race_columns.h"

namespace brantwood {

// The entry's values by index, in field order (0 is horse_name), as a race file reads and
// writes them. The accessors are inline: a race file passes through them millions of
// times.
namespace entry_value_detail {
using TextValue = std::string HorseEntry::*;
using NumberValue = float HorseEntry::*;
using EntryValue = std::variant<TextValue, NumberValue>;

inline constexpr std::array<EntryValue, entry_value_count> values_in_field_order = {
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
}  // namespace entry_value_detail

// True for the values held as numbers (the distance codes, speed rating, track variant,
// lengths behind, both weights and the post position). Index 0 to 16.
inline bool is_number_value(std::size_t index) {
  return std::holds_alternative<entry_value_detail::NumberValue>(
      entry_value_detail::values_in_field_order[index]);
}

// The number value at the index; throws std::bad_variant_access for a text value.
inline float number_value(const HorseEntry& entry, std::size_t index) {
  return entry.*std::get<entry_value_detail::NumberValue>(
                    entry_value_detail::values_in_field_order[index]);
}
inline void set_number_value(HorseEntry& entry, std::size_t index, float value) {
  entry.*std::get<entry_value_detail::NumberValue>(
             entry_value_detail::values_in_field_order[index]) = value;
}

// The text value at the index; throws std::bad_variant_access for a number value.
inline std::string& text_value(HorseEntry& entry, std::size_t index) {
  return entry.*
         std::get<entry_value_detail::TextValue>(entry_value_detail::values_in_field_order[index]);
}

inline const std::string& text_value(const HorseEntry& entry, std::size_t index) {
  return entry.*
         std::get<entry_value_detail::TextValue>(entry_value_detail::values_in_field_order[index]);
}

// The text value as a race file writes it: as the form shows it, without the blanks that
// fill the field (" ALPHA", "47:1").
inline std::string_view shown_text_value(const HorseEntry& entry, std::size_t index) {
  const std::string_view text = entry.*std::get<entry_value_detail::TextValue>(
                                           entry_value_detail::values_in_field_order[index]);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A number as a race file writes it: a whole number without a leading blank ("289",
// "-14", "0"); a value with a fraction as the program writes numbers, without the
// leading blank ("1.5").
std::string plain_number_text(float value);

// The longest text of a number written so: a sign and seven significant digits with a
// point and an exponent ("-1.175494e-38") take thirteen characters.
inline constexpr std::size_t longest_plain_number = 16;

// Writes a number that write_plain_number does not write itself (below 0, with a
// fraction, or 1000 and up) at out; returns the end of what it wrote.
char* write_other_number(char* out, float value);
namespace entry_value_detail {
// The texts of the whole numbers 0 to 999: their digits, left-aligned in the first three
// characters, and their length in the fourth.
using ShortNumberText = std::array<char, 4>;
inline constexpr std::size_t short_number_bound = 1000;
inline constexpr std::array<ShortNumberText, short_number_bound> short_number_texts = [] {
  std::array<ShortNumberText, short_number_bound> texts{};
  for (std::size_t number = 0; number < short_number_bound; ++number) {
    std::size_t length = 0;
    for (std::size_t unit = 100; unit >= 1; unit /= 10) {
      if (number >= unit || unit == 1) {
        texts[number][length++] = static_cast<char>('0' + number / unit % 10);
      }
    }
    texts[number][3] = static_cast<char>(length);
  }
  return texts;
}();
}  // namespace entry_value_detail

// Writes the number as plain_number_text gives it, at out, which has room for
// longest_plain_number characters; returns the end of what it wrote. For a writer that
// makes room for a whole line and fills it without a check per character. Inline for its
// common case, a whole number of up to three digits: a race file has eleven numbers a row.
inline char* write_plain_number(char* out, float value) {
  constexpr auto bound = static_cast<float>(entry_value_detail::short_number_bound);
  if (value >= 0 && value < bound) {
    // An int, not a size_t: it converts back to a float in one instruction.
    const auto whole = static_cast<int>(value);
    if (static_cast<float>(whole) == value) {
      // Three characters are copied whatever the number's length, which the room allows;
      // those past its length are no part of what is written.
      const entry_value_detail::ShortNumberText& text =
          entry_value_detail::short_number_texts[static_cast<std::size_t>(whole)];
      std::copy_n(text.begin(), 3, out);
      return out + text[3];
    }
  }
  return write_other_number(out, value);
}

// Appends the number as plain_number_text writes it. Inline, as write_plain_number is: the
// JSON output appends thirteen numbers a horse.
inline void append_plain_number(std::string& text, float value) {
  std::array<char, longest_plain_number> digits;  // written before it is read
  text.append(digits.data(), write_plain_number(digits.data(), value));
}

}  // namespace brantwood
