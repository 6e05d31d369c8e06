/*
 * Checks compute_rating against hand-worked values and result_line_text against the text it
 * builds. Entries start from three worked examples; a_with copies example A and applies one
 * change, and the small builders below name that change. Each Case lists only the RatingValues
 * members it checks, as pointers to members, so one loop compares any subset. The examples show
 * how values combine: for A, rating_without_speed is twice the sum of pace_score 39, final_score
 * 64, weight 4, jockey 12, post 2, favourite 0 and class 7, that is 2 × 128 = 256, and
 * rating_with_speed adds speed 30 and sex 3 for 289.
 */
#include "handicap/rating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handicap/result_line.h"

namespace brantwood {
namespace {

// ---- Entries ----------------------------------------------------------------------------

HorseEntry example_a() {
  // Its final time 1:12 is exactly column 5's 70-point time, column 5 being its last-race code.
  // The 3 lengths bring final_points to 67, and the 3 fifths then give final_score 64.
  return HorseEntry{
      .horse_name = " EXAMPLE A",
      .last_distance_code = 5,
      .distance_code = 4,
      .speed_rating = 82,
      .track_variant = 19,
      .half_mile_time = "47:1",
      .final_time = "1:12:3",
      .sex = "M",
      .lengths_behind = 3,
      .weight_last_race = 118,
      .weight_this_race = 114,
      .jockey_last_race = "N",
      .jockey_this_race = "Y",
      .post_position = 6,
      .beaten_favorite = "N",
      .class_move = "D",
  };
}

// Final time 1:48 in column 10 is two seconds slower than the 70-point 1:46, so 60 points. Less 12
// lengths gives 48, and less 4 fifths gives 44. Weights 112 then 120 give -8.
HorseEntry example_b() {
  return HorseEntry{
      .horse_name = " EXAMPLE B",
      .last_distance_code = 10,
      .distance_code = 2,
      .speed_rating = 40,
      .track_variant = 5,
      .half_mile_time = "49:3",
      .final_time = "1:48:4",
      .sex = "F",
      .lengths_behind = 12,
      .weight_last_race = 112,
      .weight_this_race = 120,
      .jockey_last_race = "Y",
      .jockey_this_race = "N",
      .post_position = 9,
      .beaten_favorite = "Y",
      .class_move = "U",
  };
}

// Final time 1:16 is column 4's 25-point top, and 25 lengths take it to 0, so final_score is -4.
// The base is then negative, and both ratings come out negative, -14 and -8.
HorseEntry example_c() {
  return HorseEntry{
      .horse_name = " EXAMPLE C",
      .last_distance_code = 4,
      .distance_code = 7,
      .speed_rating = 20,
      .track_variant = 0,
      .half_mile_time = "50:4",
      .final_time = "1:16:4",
      .sex = "F",
      .lengths_behind = 25,
      .weight_last_race = 110,
      .weight_this_race = 122,
      .jockey_last_race = "Y",
      .jockey_this_race = "N",
      .post_position = 12,
      .beaten_favorite = "N",
      .class_move = "U",
  };
}

// Example A with one thing changed.
template <typename Change>
HorseEntry a_with(Change change) {
  // A new copy of example A each call, so one case's change does not carry into another.
  HorseEntry entry = example_a();
  // The lambda edits the copy in place. Inline cases use it directly: final time "1:1" reads as
  // final_mss 101 with 0 fifths, faster than column 5's 1:12, so 75 less example A's 3 lengths
  // gives 72.
  change(entry);
  return entry;
}

// A winner (no lengths to take off) whose last race was at the given distance.
HorseEntry timed(float last_distance_code, const char* final_time) {
  // Zero lengths make final_points the time's own table points, so col 4 at 1:07 reads 70. Codes 0
  // and 15 land on columns 1 and 12.
  return a_with([&](HorseEntry& e) {
    e.last_distance_code = last_distance_code;
    e.final_time = final_time;
    e.lengths_behind = 0;
  });
}

// A half-mile time of "00:0" or "" makes half_total 0, which zeroes rating_without_speed, while
// "00:2" still counts. rating_with_speed then keeps only speed and sex, 30 + 3 = 33 for example A.
HorseEntry paced(const char* half_mile_time) {
  return a_with([&](HorseEntry& e) { e.half_mile_time = half_mile_time; });
}

// This race's code picks the post scale, not the final-time column. Post 0 at code 2 scores 7,
// like an inside post.
HorseEntry posted(float distance_code, float post_position) {
  return a_with([&](HorseEntry& e) {
    e.distance_code = distance_code;
    e.post_position = post_position;
  });
}

// Scored as a pair: N then Y gives 12, Y then N gives -10, Y and Y give 5, N and N give 0.
HorseEntry jockeys(const char* last_race, const char* this_race) {
  return a_with([&](HorseEntry& e) {
    e.jockey_last_race = last_race;
    e.jockey_this_race = this_race;
  });
}

// Weight points are last race minus this race: 118 - 114 = 4 for example A, and 150 - 90 = 60.
HorseEntry weighed(float last_race, float this_race) {
  return a_with([&](HorseEntry& e) {
    e.weight_last_race = last_race;
    e.weight_this_race = this_race;
  });
}

// Three points for each full ten of speed rating plus variant: 90 + 9 = 99 holds nine full tens
// for 27, and example A's 82 + 19 = 101 gives 30.
HorseEntry speed(float speed_rating, float track_variant) {
  return a_with([&](HorseEntry& e) {
    e.speed_rating = speed_rating;
    e.track_variant = track_variant;
  });
}

// U gives -7 and D gives 7; S, a blank or an empty string gives 0.
HorseEntry classed(const char* class_move) {
  return a_with([&](HorseEntry& e) { e.class_move = class_move; });
}

// M gives 3; F and N give 0.
HorseEntry sexed(const char* sex) {
  return a_with([&](HorseEntry& e) { e.sex = sex; });
}

HorseEntry favored(const char* beaten_favorite) {
  return a_with([&](HorseEntry& e) { e.beaten_favorite = beaten_favorite; });
}

// ---- The table --------------------------------------------------------------------------

struct Expected {
  const char* name;
  // Pointer to the RatingValues member to read, so a Case can check any subset of values.
  float RatingValues::*value;
  float expected;
};
// Stringizes the member name and takes its member pointer from one token, so the printed name and
// the value read always match.
#define VALUE(name, expected) \
  Expected { #name, &RatingValues::name, expected }

struct Case {
  std::string what;
  HorseEntry entry;
  std::vector<Expected> expected;
};

// A function-local static: built on the first call and shared by every later one.
const std::vector<Case>& rating_cases() {
  // From the cases: whole half-mile seconds set half_points, 55 at 44 or faster and 5 fewer per
  // slower second down to 30 at 49 and slower; pace_score takes the fifths off. Each final-time
  // column has a 70-point time and loses 5 per slower second down to 25 at nine seconds, and stays
  // at 25 beyond that. Any faster time gives 75. Seconds of 60 or more that match no row carry
  // into the minutes: col 2 at 0:62 reads 1:02, seven seconds past 0:55, for 35.
  static const std::vector<Case> cases = {
      // The worked examples, value by value.
      {"example A",
       example_a(),
       {VALUE(half_seconds, 47), VALUE(half_fifths, 1), VALUE(half_total, 48),
        VALUE(half_points, 40), VALUE(pace_score, 39), VALUE(final_mss, 112),
        VALUE(final_fifths, 3), VALUE(final_total, 115), VALUE(final_points, 67),
        VALUE(final_score, 64), VALUE(weight_points, 4), VALUE(jockey_points, 12),
        VALUE(post_points, 2), VALUE(favorite_points, 0), VALUE(class_points, 7),
        VALUE(speed_points, 30), VALUE(sex_points, 3), VALUE(rating_without_speed, 256),
        VALUE(rating_with_speed, 289)}},
      {"example B",
       example_b(),
       {VALUE(half_seconds, 49), VALUE(half_fifths, 3), VALUE(half_total, 52),
        VALUE(half_points, 30), VALUE(pace_score, 27), VALUE(final_mss, 148),
        VALUE(final_fifths, 4), VALUE(final_total, 152), VALUE(final_points, 48),
        VALUE(final_score, 44), VALUE(weight_points, -8), VALUE(jockey_points, -10),
        VALUE(post_points, 0), VALUE(favorite_points, 5), VALUE(class_points, -7),
        VALUE(speed_points, 12), VALUE(sex_points, 0), VALUE(rating_without_speed, 102),
        VALUE(rating_with_speed, 114)}},
      {"example C",
       example_c(),
       {VALUE(half_seconds, 50), VALUE(half_fifths, 4), VALUE(half_total, 54),
        VALUE(half_points, 30), VALUE(pace_score, 26), VALUE(final_mss, 116),
        VALUE(final_fifths, 4), VALUE(final_total, 120), VALUE(final_points, 0),
        VALUE(final_score, -4), VALUE(weight_points, -12), VALUE(jockey_points, -10),
        VALUE(post_points, 0), VALUE(favorite_points, 0), VALUE(class_points, -7),
        VALUE(speed_points, 6), VALUE(sex_points, 0), VALUE(rating_without_speed, -14),
        VALUE(rating_with_speed, -8)}},

      // A time left at its default clears the base but keeps speed and sex points.
      {"default half-mile time",
       paced("00:0"),
       {VALUE(half_total, 0), VALUE(rating_without_speed, 0), VALUE(rating_with_speed, 33)}},
      {"default final time",
       a_with([](HorseEntry& e) { e.final_time = "0:00:0"; }),
       {VALUE(final_total, 0), VALUE(rating_without_speed, 0), VALUE(rating_with_speed, 33)}},
      {"both times at default on a new horse",
       HorseEntry{},
       {VALUE(rating_without_speed, 0), VALUE(rating_with_speed, 0)}},
      {"fifths alone make a half-mile time count",
       paced("00:2"),
       {VALUE(half_points, 55), VALUE(pace_score, 53), VALUE(rating_without_speed, 284),
        VALUE(rating_with_speed, 317)}},

      // Half-mile table.
      {"half mile 59", paced("59:0"), {VALUE(half_points, 30)}},
      {"half mile 49", paced("49:0"), {VALUE(half_points, 30)}},
      {"half mile 48", paced("48:2"), {VALUE(half_points, 35), VALUE(pace_score, 33)}},
      {"half mile 46", paced("46:0"), {VALUE(half_points, 45)}},
      {"half mile 45", paced("45:0"), {VALUE(half_points, 50)}},
      {"half mile 44", paced("44:0"), {VALUE(half_points, 55)}},
      {"half mile 30", paced("30:0"), {VALUE(half_points, 55)}},

      // Every column's 25-point top, 70-point time and anything faster.
      {"col 1 top", timed(1, "0:59:0"), {VALUE(final_points, 25)}},
      {"col 1 70", timed(1, "0:50:0"), {VALUE(final_points, 70)}},
      {"col 1 75", timed(1, "0:49:0"), {VALUE(final_points, 75)}},
      {"col 2 top", timed(2, "1:04:0"), {VALUE(final_points, 25)}},
      {"col 2 70", timed(2, "0:55:0"), {VALUE(final_points, 70)}},
      {"col 2 75", timed(2, "0:54:0"), {VALUE(final_points, 75)}},
      {"col 3 top", timed(3, "1:10:0"), {VALUE(final_points, 25)}},
      {"col 3 70", timed(3, "1:01:0"), {VALUE(final_points, 70)}},
      {"col 3 75", timed(3, "1:00:0"), {VALUE(final_points, 75)}},
      {"col 4 top", timed(4, "1:16:0"), {VALUE(final_points, 25)}},
      {"col 4 70", timed(4, "1:07:0"), {VALUE(final_points, 70)}},
      {"col 4 75", timed(4, "1:06:0"), {VALUE(final_points, 75)}},
      {"col 5 top", timed(5, "1:21:0"), {VALUE(final_points, 25)}},
      {"col 5 70", timed(5, "1:12:0"), {VALUE(final_points, 70)}},
      {"col 5 75", timed(5, "1:11:0"), {VALUE(final_points, 75)}},
      {"col 6 top", timed(6, "1:27:0"), {VALUE(final_points, 25)}},
      {"col 6 70", timed(6, "1:18:0"), {VALUE(final_points, 70)}},
      {"col 6 75", timed(6, "1:17:0"), {VALUE(final_points, 75)}},
      {"col 7 top", timed(7, "1:40:0"), {VALUE(final_points, 25)}},
      {"col 7 70", timed(7, "1:31:0"), {VALUE(final_points, 70)}},
      {"col 7 75", timed(7, "1:30:0"), {VALUE(final_points, 75)}},
      {"col 8 top", timed(8, "1:43:0"), {VALUE(final_points, 25)}},
      {"col 8 70", timed(8, "1:34:0"), {VALUE(final_points, 70)}},
      {"col 8 75", timed(8, "1:33:0"), {VALUE(final_points, 75)}},
      {"col 9 top", timed(9, "1:49:0"), {VALUE(final_points, 25)}},
      {"col 9 70", timed(9, "1:40:0"), {VALUE(final_points, 70)}},
      {"col 9 75", timed(9, "1:39:0"), {VALUE(final_points, 75)}},
      {"col 10 top", timed(10, "1:55:0"), {VALUE(final_points, 25)}},
      {"col 10 70", timed(10, "1:46:0"), {VALUE(final_points, 70)}},
      {"col 10 75", timed(10, "1:45:0"), {VALUE(final_points, 75)}},
      {"col 11 top", timed(11, "2:08:0"), {VALUE(final_points, 25)}},
      {"col 11 70", timed(11, "1:59:0"), {VALUE(final_points, 70)}},
      {"col 11 75", timed(11, "1:58:0"), {VALUE(final_points, 75)}},
      {"col 12 top", timed(12, "2:34:0"), {VALUE(final_points, 25)}},
      {"col 12 70", timed(12, "2:25:0"), {VALUE(final_points, 70)}},
      {"col 12 75", timed(12, "2:24:0"), {VALUE(final_points, 75)}},

      // Rows between, where the clock turns a minute, and past the top.
      {"col 1 far past the top", timed(1, "1:30:0"), {VALUE(final_points, 25)}},
      {"col 2 at 0:59", timed(2, "0:59:0"), {VALUE(final_points, 50)}},
      {"col 2 at 1:00", timed(2, "1:00:0"), {VALUE(final_points, 45)}},
      {"col 2 at 1:03", timed(2, "1:03:0"), {VALUE(final_points, 30)}},
      {"col 3 at 1:02", timed(3, "1:02:0"), {VALUE(final_points, 65)}},
      {"col 8 at 1:41", timed(8, "1:41:0"), {VALUE(final_points, 35)}},
      {"col 9 at 1:48", timed(9, "1:48:0"), {VALUE(final_points, 30)}},
      {"col 9 at 1:43", timed(9, "1:43:0"), {VALUE(final_points, 55)}},
      {"col 9 at 1:42", timed(9, "1:42:0"), {VALUE(final_points, 60)}},
      {"col 9 at 1:41", timed(9, "1:41:0"), {VALUE(final_points, 65)}},
      {"col 11 at 2:00", timed(11, "2:00:0"), {VALUE(final_points, 65)}},
      {"col 11 at 2:07", timed(11, "2:07:0"), {VALUE(final_points, 30)}},
      {"col 11 at 1:30", timed(11, "1:30:0"), {VALUE(final_points, 75)}},

      // Seconds past 59 that match no row carry into the minutes.
      {"col 2 at 0:60 reads 1:00", timed(2, "0:60:0"), {VALUE(final_points, 45)}},
      {"col 2 at 0:62 reads 1:02", timed(2, "0:62:0"), {VALUE(final_points, 35)}},
      {"col 2 at 0:65 reads 1:05", timed(2, "0:65:0"), {VALUE(final_points, 25)}},
      {"col 11 at 1:60 reads 2:00", timed(11, "1:60:0"), {VALUE(final_points, 65)}},
      {"col 11 at 1:63 reads 2:03", timed(11, "1:63:0"), {VALUE(final_points, 50)}},
      {"col 11 at 1:75 reads 2:15", timed(11, "1:75:0"), {VALUE(final_points, 25)}},
      {"col 1 at 0:65 is past the top", timed(1, "0:65:0"), {VALUE(final_points, 25)}},

      // Fifths and lengths come off the points.
      {"fifths of the final time",
       timed(4, "1:07:3"),
       {VALUE(final_points, 70), VALUE(final_score, 67)}},
      {"lengths behind",
       a_with([](HorseEntry& e) { e.lengths_behind = 99; }),
       {VALUE(final_points, -29), VALUE(final_score, -32)}},

      // The column follows the last race, the post scale this race.
      {"column of the last race",
       a_with(
           [](HorseEntry& e) {
             // Code 1 for the last race puts 0:50 on column 1's 70-point time, while code 12 for
             // this race leaves post 6 at 2, as at codes 4 and 9.
             e.last_distance_code = 1;
             e.distance_code = 12;
             e.final_time = "0:50:0";
             e.lengths_behind = 0;
           }),
       {VALUE(final_points, 70), VALUE(post_points, 2)}},
      {"post 5 in a sprint", posted(3, 5), {VALUE(post_points, 7)}},
      {"post 5 at 6 furlongs", posted(4, 5), {VALUE(post_points, 2)}},
      {"post 5 sprint after a route",
       a_with(
           [](HorseEntry& e) {
             // Post 5 at code 1 scores 7, as at code 3, although the last race was at code 12:
             // only this race's code sets the post scale.
             e.last_distance_code = 12;
             e.distance_code = 1;
             e.post_position = 5;
           }),
       {VALUE(post_points, 7)}},
      {"post 1 in a sprint", posted(1, 1), {VALUE(post_points, 7)}},
      {"post 4 in a route", posted(12, 4), {VALUE(post_points, 5)}},
      {"post 7 in a sprint", posted(2, 7), {VALUE(post_points, 4)}},
      {"post 6 in a route", posted(9, 6), {VALUE(post_points, 2)}},
      {"post 8 in a sprint", posted(3, 8), {VALUE(post_points, 0)}},
      {"post 30 in a route", posted(4, 30), {VALUE(post_points, 0)}},

      // Speed figures: three points for every full ten.
      {"speed 99", speed(90, 9), {VALUE(speed_points, 27), VALUE(rating_with_speed, 286)}},
      {"speed 100", speed(95, 5), {VALUE(speed_points, 30)}},
      {"speed 0", speed(0, 0), {VALUE(speed_points, 0), VALUE(rating_with_speed, 259)}},
      {"speed 400", speed(200, 200), {VALUE(speed_points, 120)}},

      // Jockeys.
      {"jockey gained", jockeys("N", "Y"), {VALUE(jockey_points, 12)}},
      {"jockey lost", jockeys("Y", "N"), {VALUE(jockey_points, -10)}},
      {"jockey kept", jockeys("Y", "Y"), {VALUE(jockey_points, 5)}},
      {"no jockey", jockeys("N", "N"), {VALUE(jockey_points, 0)}},

      // Weights.
      {"equal weights", weighed(120, 120), {VALUE(weight_points, 0)}},
      {"60 pounds off", weighed(150, 90), {VALUE(weight_points, 60)}},
      {"60 pounds on", weighed(90, 150), {VALUE(weight_points, -60)}},

      // Class, sex and beaten favourite; anything unknown scores nothing.
      {"class up", classed("U"), {VALUE(class_points, -7)}},
      {"class down", classed("D"), {VALUE(class_points, 7)}},
      {"class same", classed("S"), {VALUE(class_points, 0)}},
      {"class left blank",
       classed(" "),
       {VALUE(class_points, 0), VALUE(rating_without_speed, 242)}},
      {"class never filled", classed(""), {VALUE(class_points, 0)}},
      {"male", sexed("M"), {VALUE(sex_points, 3)}},
      {"filly", sexed("F"), {VALUE(sex_points, 0)}},
      {"sex disregarded", sexed("N"), {VALUE(sex_points, 0)}},
      {"beaten favourite", favored("Y"), {VALUE(favorite_points, 5)}},
      {"not the favourite", favored("N"), {VALUE(favorite_points, 0)}},

      // Entries that the form's checks would have stopped still rate as whole numbers.
      {"distance code left blank reads as the shortest",
       timed(0, "0:50:0"),
       {VALUE(final_points, 70)}},
      {"distance code past 12 reads as the longest",
       timed(15, "2:25:0"),
       {VALUE(final_points, 70)}},
      {"post left blank reads as an inside post", posted(2, 0), {VALUE(post_points, 7)}},
      {"final time cut short",
       a_with([](HorseEntry& e) { e.final_time = "1:1"; }),
       {VALUE(final_mss, 101), VALUE(final_fifths, 0), VALUE(final_points, 72)}},
      {"a fraction of a second between rows reads as the whole second",
       timed(2, "1:.5:0"),
       {VALUE(final_mss, 100.5f), VALUE(final_points, 45)}},
      {"half-mile time left empty",
       paced(""),
       {VALUE(half_total, 0), VALUE(rating_without_speed, 0)}},
  };
  return cases;
}

// Runs compute_rating once per case and compares only the listed values; SCOPED_TRACE names the
// case in any failure.
TEST(ComputeRating, GivesEveryValueOfTheTable) {
  for (const Case& c : rating_cases()) {
    SCOPED_TRACE(c.what);
    const RatingValues values = compute_rating(c.entry);
    for (const Expected& e : c.expected) {
      // Exact float equality is used; each expected value is a whole number or 100.5, and both
      // kinds are exactly representable.
      EXPECT_EQ(values.*e.value, e.expected) << e.name;
    }
  }
}

// From the cases: each rating is printed with a leading blank when not negative, or its minus sign
// in that place, and only the second rating's blank is dropped. So 86 and 62 give "is 86-62",
// while -8 and -14 give "is-8--14".
TEST(ResultLineText, DropsOnlyTheLeadingBlankOfTheSecondRating) {
  const struct {
    float with_speed;
    float without_speed;
    const char* text;
  } cases[] = {
      {86, 62, "The rating of this horse is 86-62"},
      {-8, -14, "The rating of this horse is-8--14"},
      {0, 0, "The rating of this horse is 0-0"},
      {289, 256, "The rating of this horse is 289-256"},
      {5, -3, "The rating of this horse is 5--3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(result_line_text(c.with_speed, c.without_speed), c.text);
  }
}

}  // namespace
}  // namespace brantwood
