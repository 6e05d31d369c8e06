#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brantwood {

// A horse entry has one value per field of the entry form.
inline constexpr std::size_t entry_value_count = 17;

// The column of a race file that holds each entry value, in field order: the values' own
// names.
inline constexpr std::array<std::string_view, entry_value_count> value_columns = {
    "horse_name",       "last_distance_code", "distance_code",    "speed_rating",
    "track_variant",    "half_mile_time",     "final_time",       "sex",
    "won_last_race",    "lengths_behind",     "weight_last_race", "weight_this_race",
    "jockey_last_race", "jockey_this_race",   "post_position",    "beaten_favorite",
    "class_move",
};

// The optional column whose value groups rows into races.
inline constexpr std::string_view race_column = "race";

// The columns a rated race is written with after the entry values. A file read back
// may hold them; the ratings are worked out afresh and the rank follows from them.
inline constexpr std::string_view rating_with_speed_column = "rating_with_speed";
inline constexpr std::string_view rating_without_speed_column = "rating_without_speed";
inline constexpr std::string_view rank_column = "rank";

// The entry value a column holds (0 for horse_name), or none for any other column.
std::optional<std::size_t> value_index(std::string_view column);

// True for the three columns a rated race is written with.
bool is_rating_column(std::string_view column);

// The text each value's field shows for a new horse, without the blanks that pad it
// ("1" for the distance codes, "00:0" for the half-mile time, "" for the name).
const std::array<std::string, entry_value_count>& new_horse_value_texts();

}  // namespace brantwood
