// A row of a race file becomes the entry the form would have stored.
#include "race/entry_from_row.h"

#include <gtest/gtest.h>

#include <sstream>

#include "handicap/rating.h"
#include "race/race_examples.h"

namespace brantwood {
namespace {

RaceRow only_row(const std::string& text) {
  std::istringstream input(text);
  RaceFileReader reader(input, "row.csv");
  RaceRows race;
  reader.next_race(race);
  return race.rows.at(0);
}

TEST(EntryFromRow, AWorkedExampleRatesAsWhenTyped) {
  const HorseEntry entry =
      testing::entry_of(only_row(testing::all_value_columns() + "\n" + testing::example_a_row));
  EXPECT_EQ(entry.horse_name, " ALPHA                       ");
  EXPECT_EQ(entry.half_mile_time, "47:1");
  EXPECT_EQ(entry.final_time, "1:12:3");
  EXPECT_EQ(entry.weight_last_race, 118);
  EXPECT_EQ(entry.class_move, "D");
  const RatingValues ratings = compute_rating(entry);
  EXPECT_EQ(ratings.rating_with_speed, 289);
  EXPECT_EQ(ratings.rating_without_speed, 256);
}

TEST(EntryFromRow, LettersGoUpperCaseAndTextsFillTheirFields) {
  const HorseEntry entry =
      testing::entry_of(only_row("horse_name,sex,won_last_race\nbay lad,m,y\n"));
  EXPECT_EQ(entry.horse_name, "BAY LAD" + std::string(22, ' '));
  EXPECT_EQ(entry.sex, "M");
  EXPECT_EQ(entry.won_last_race, "Y");
}

TEST(EntryFromRow, MissingColumnsGiveANewHorse) {
  HorseEntry expected;
  expected.horse_name = std::string(29, ' ');
  expected.sex = " ";
  expected.class_move = " ";
  EXPECT_EQ(testing::entry_of(only_row("horse_name\n\n\"\"\n")), expected);
}

TEST(EntryFromRow, EveryValueOfAnEntryInUseIsReplaced) {
  HorseEntry entry =
      testing::entry_of(only_row(testing::all_value_columns() + "\n" + testing::example_c_row));
  entry_from_row(only_row("horse_name\nAL\n"), entry);
  HorseEntry expected;
  expected.horse_name = "AL" + std::string(27, ' ');
  expected.sex = " ";
  expected.class_move = " ";
  EXPECT_EQ(entry, expected);
}

}  // namespace
}  // namespace brantwood
