#include "handicap/rating.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "text/number_text.h"

namespace brantwood {
namespace {

// ---- Reading the times -------------------------------------------------------------------

// The characters first to first + count - 1 (counted from 1) of a text; what the text lacks
// is simply missing, so a short text reads as fewer or no digits.
std::string_view text_part(std::string_view text, std::size_t first, std::size_t count) {
  if (first > text.size()) {
    return {};
  }
  return text.substr(first - 1, count);
}

// Where each number sits in the time texts "48:2" and "1:48:2", counted from 1.
struct TextPart {
  std::size_t first;
  std::size_t count;
};
constexpr TextPart half_seconds_part{1, 2};
constexpr TextPart half_fifths_part{4, 1};
constexpr TextPart final_minutes_part{1, 1};
constexpr TextPart final_seconds_part{3, 2};
constexpr TextPart final_fifths_part{6, 1};

float number_in(std::string_view text, TextPart part) {
  return text_to_number(text_part(text, part.first, part.count));
}

// ---- Pace --------------------------------------------------------------------------------

struct HalfMileRow {
  float from_seconds;  // this many seconds or more
  float points;
};

// A slow early pace earns few points; rows are tried from the slowest leader on.
constexpr std::array<HalfMileRow, 5> half_mile_table = {{
    {49, 30},
    {48, 35},
    {47, 40},
    {46, 45},
    {45, 50},
}};
constexpr float fast_half_mile_points = 55;  // 44 seconds or less

float half_mile_points(float half_seconds) {
  for (const HalfMileRow& row : half_mile_table) {
    if (half_seconds >= row.from_seconds) {
      return row.points;
    }
  }
  return fast_half_mile_points;
}

// ---- Final time --------------------------------------------------------------------------

constexpr std::size_t distance_count = 12;
constexpr float first_distance = 1;
constexpr float last_distance = 12;

// The final time of the last race that earns 70 points, by its distance code, written as
// minutes and seconds in one number (1:01 is 101).
constexpr std::array<int, distance_count> seventy_point_times = {
    50, 55, 101, 107, 112, 118, 131, 134, 140, 146, 159, 225,
};

constexpr float seventy_points = 70;
constexpr float faster_points = 75;     // anything faster than the 70-point time
constexpr float slowest_points = 25;    // nine seconds or more slower than the 70-point time
constexpr float points_per_second = 5;  // each second slower costs this much
constexpr int seconds_to_slowest = 9;
constexpr int seconds_per_minute = 60;
constexpr int minute_weight = 100;  // minutes are the hundreds of the one-number time

struct FinalTimeRow {
  float mss;
  float points;
};

// One distance's column of the final-time table, rows in the order they are tried.
struct FinalTimeColumn {
  // This time or slower earns the fewest points.
  float slowest_from;
  // Exact times, from the 30-point time down to the 70-point time.
  std::array<FinalTimeRow, seconds_to_slowest> rows;
  // Anything faster earns the most.
  float seventy_time;
};

// Seconds count on the clock: 0:59 and one second is 1:00, i.e. 59 then 100.
constexpr int clock_seconds_later(int mss, int seconds) {
  const int minutes = mss / minute_weight;
  const int total_seconds = mss % minute_weight + seconds;
  return (minutes + total_seconds / seconds_per_minute) * minute_weight +
         total_seconds % seconds_per_minute;
}

constexpr FinalTimeColumn column_from_seventy_point_time(int seventy_time) {
  FinalTimeColumn column{};
  column.slowest_from = static_cast<float>(clock_seconds_later(seventy_time, seconds_to_slowest));
  for (int row = 0; row < seconds_to_slowest; ++row) {
    const int seconds_slower = seconds_to_slowest - 1 - row;
    column.rows[static_cast<std::size_t>(row)] = {
        static_cast<float>(clock_seconds_later(seventy_time, seconds_slower)),
        seventy_points - points_per_second * static_cast<float>(seconds_slower)};
  }
  column.seventy_time = static_cast<float>(seventy_time);
  return column;
}

constexpr std::array<FinalTimeColumn, distance_count> final_time_table = [] {
  std::array<FinalTimeColumn, distance_count> table{};
  for (std::size_t code = 0; code < distance_count; ++code) {
    table[code] = column_from_seventy_point_time(seventy_point_times[code]);
  }
  return table;
}();

// Codes outside 1 to 12 (the form's range check keeps them out) count as the nearest
// distance; a value that is no number at all counts as the shortest.
std::size_t distance_index(float distance_code) {
  if (!(distance_code >= first_distance)) {
    return 0;
  }
  if (distance_code >= last_distance) {
    return distance_count - 1;
  }
  return static_cast<std::size_t>(distance_code) - 1;
}

// Tries the rows from the slowest down; a time between the rows matches none.
std::optional<float> walk_column(const FinalTimeColumn& column, float mss) {
  if (mss >= column.slowest_from) {
    return slowest_points;
  }
  for (const FinalTimeRow& row : column.rows) {
    if (mss == row.mss) {
      return row.points;
    }
  }
  if (mss < column.seventy_time) {
    return faster_points;
  }
  return std::nullopt;
}

// A time whose seconds run past 59 ("0:65") read as the clock would: 1:05. Fractions of a
// second, which the form never delivers, are dropped.
float carried_clock_time(float mss) {
  const double whole = std::floor(static_cast<double>(mss));
  const double minutes = std::floor(whole / minute_weight);
  const double seconds = whole - minutes * minute_weight;
  const double carried_minutes = minutes + std::floor(seconds / seconds_per_minute);
  return static_cast<float>(carried_minutes * minute_weight +
                            std::fmod(seconds, seconds_per_minute));
}

float final_time_points(float last_distance_code, float mss) {
  const FinalTimeColumn& column = final_time_table[distance_index(last_distance_code)];
  if (const auto points = walk_column(column, mss)) {
    return *points;
  }
  // Every clock time between the 70-point time and the slowest row has a row of its own,
  // so the carried time always matches.
  return walk_column(column, carried_clock_time(mss)).value_or(slowest_points);
}

// ---- This race's changes -----------------------------------------------------------------

bool is_yes(std::string_view answer) { return answer == "Y"; }

struct JockeyRow {
  bool winning_this_race;
  bool winning_last_race;
  float points;
};

// A jockey who wins more than 10% of his races is worth points: more for a horse that
// gains one than the horse loses by giving one up.
constexpr std::array<JockeyRow, 4> jockey_table = {{
    {true, false, 12},
    {false, true, -10},
    {true, true, 5},
    {false, false, 0},
}};

float jockey_points(const HorseEntry& entry) {
  const bool this_race = is_yes(entry.jockey_this_race);
  const bool last_race = is_yes(entry.jockey_last_race);
  for (const JockeyRow& row : jockey_table) {
    if (row.winning_this_race == this_race && row.winning_last_race == last_race) {
      return row.points;
    }
  }
  return 0;
}

struct PostRow {
  float from_post;  // this post or one further out
  float sprint_points;
  float route_points;
};

// Inside posts help, and help most in the short sprints (codes 1 to 3).
constexpr std::array<PostRow, 4> post_table = {{
    {8, 0, 0},
    {6, 4, 2},
    {5, 7, 2},
    {1, 7, 5},
}};
constexpr std::size_t last_sprint_index = 2;  // distance code 3, 5-1/2 furlongs

float post_points(const HorseEntry& entry) {
  const bool sprint = distance_index(entry.distance_code) <= last_sprint_index;
  // A post below 1, which the range check keeps out, counts as an inside post.
  const PostRow* found = &post_table.back();
  for (const PostRow& row : post_table) {
    if (entry.post_position >= row.from_post) {
      found = &row;
      break;
    }
  }
  return sprint ? found->sprint_points : found->route_points;
}

struct ClassRow {
  std::string_view move;
  float points;
};

constexpr std::array<ClassRow, 3> class_table = {{
    {"U", -7},
    {"D", 7},
    {"S", 0},
}};

// Any other class move (left blank, say) scores nothing.
float class_points(std::string_view class_move) {
  for (const ClassRow& row : class_table) {
    if (class_move == row.move) {
      return row.points;
    }
  }
  return 0;
}

constexpr float beaten_favorite_points = 5;
constexpr float male_points = 3;
constexpr float speed_points_per_step = 3;
constexpr float speed_step = 10;
constexpr float base_multiplier = 2;

// ---- The steps ---------------------------------------------------------------------------

void rate_pace(const HorseEntry& entry, RatingValues& values) {
  values.half_seconds = number_in(entry.half_mile_time, half_seconds_part);
  values.half_fifths = number_in(entry.half_mile_time, half_fifths_part);
  values.half_total = values.half_seconds + values.half_fifths;
  values.half_points = half_mile_points(values.half_seconds);
  values.pace_score = values.half_points - values.half_fifths;
}

void rate_final_time(const HorseEntry& entry, RatingValues& values) {
  values.final_fifths = number_in(entry.final_time, final_fifths_part);
  values.final_mss = minute_weight * number_in(entry.final_time, final_minutes_part) +
                     number_in(entry.final_time, final_seconds_part);
  values.final_total = values.final_mss + values.final_fifths;
  values.final_points = final_time_points(entry.last_distance_code, values.final_mss) -
                        std::floor(entry.lengths_behind);
  values.final_score = values.final_points - values.final_fifths;
}

void rate_changes(const HorseEntry& entry, RatingValues& values) {
  values.weight_points = std::floor(entry.weight_last_race - entry.weight_this_race);
  values.jockey_points = jockey_points(entry);
  values.post_points = post_points(entry);
  values.favorite_points = is_yes(entry.beaten_favorite) ? beaten_favorite_points : 0;
  values.class_points = class_points(entry.class_move);
}

// A time left at its all-zero default says nothing about the horse, so neither does the
// base built on it.
float base_rating(const RatingValues& values) {
  if (values.half_total == 0 || values.final_total == 0) {
    return 0;
  }
  return base_multiplier *
         (values.pace_score + values.final_score + values.weight_points + values.jockey_points +
          values.post_points + values.favorite_points + values.class_points);
}

void rate_speed_and_sex(const HorseEntry& entry, RatingValues& values) {
  values.speed_points =
      speed_points_per_step * std::floor((entry.speed_rating + entry.track_variant) / speed_step);
  values.sex_points = entry.sex == "M" ? male_points : 0;
}

}  // namespace

RatingValues compute_rating(const HorseEntry& entry) {
  RatingValues values;
  rate_pace(entry, values);
  rate_final_time(entry, values);
  rate_changes(entry, values);
  rate_speed_and_sex(entry, values);
  values.rating_without_speed = base_rating(values);
  values.rating_with_speed = values.rating_without_speed + values.speed_points + values.sex_points;
  return values;
}

}  // namespace brantwood
