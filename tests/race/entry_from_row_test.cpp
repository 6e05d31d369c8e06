// A row of a race file becomes the entry the form would have stored, through the form's
// own checks.
#include "race/entry_from_row.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/field_admission.h"
#include "forms/field_validation.h"
#include "handicap/field_checks.h"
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

std::optional<EntryRejection> refusal_of(const std::string& text) {
  HorseEntry entry;
  FieldTexts texts;
  return entry_from_row(only_row(text), texts, entry);
}

// Example A with one value changed.
std::string example_a_with(std::size_t index, const std::string& value) {
  std::vector<std::string> values;
  std::istringstream row(testing::example_a_row);
  for (std::string value_text; std::getline(row, value_text, ',');) {
    values.push_back(value_text);
  }
  values.at(index) = value;
  std::string text = testing::all_value_columns() + "\n";
  for (std::size_t at = 0; at < values.size(); ++at) {
    text += (at == 0 ? "" : ",") + values[at];
  }
  return text + "\n";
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

TEST(EntryFromRow, LettersGoUpperCaseAndTimesMayLeaveOutTheirColons) {
  const HorseEntry entry = testing::entry_of(only_row(
      testing::all_value_columns() + "\nbay lad,5,4,82,19,471,1123,m,n,3,118,114,n,y,6,n,d\n"));
  EXPECT_EQ(entry.horse_name, "BAY LAD" + std::string(22, ' '));
  EXPECT_EQ(entry.half_mile_time, "47:1");
  EXPECT_EQ(entry.final_time, "1:12:3");
  EXPECT_EQ(entry.sex, "M");
  EXPECT_EQ(entry.jockey_this_race, "Y");
  EXPECT_EQ(entry.class_move, "D");
}

// Columns left out take what the form shows for a new horse, and are checked as such.
TEST(EntryFromRow, AMissingColumnTakesTheFormsDefault) {
  const HorseEntry entry = testing::entry_of(only_row(
      "last_distance_code,distance_code,speed_rating,track_variant,half_mile_time,final_time,"
      "sex,lengths_behind,weight_last_race,weight_this_race,post_position,class_move\n"
      "5,4,82,19,47:1,1:12:3,M,3,118,114,6,D\n"));
  const HorseEntry defaults;
  EXPECT_EQ(entry.horse_name, std::string(29, ' '));
  EXPECT_EQ(entry.won_last_race, defaults.won_last_race);
  EXPECT_EQ(entry.jockey_last_race, defaults.jockey_last_race);
  EXPECT_EQ(entry.jockey_this_race, defaults.jockey_this_race);
  EXPECT_EQ(entry.beaten_favorite, defaults.beaten_favorite);

  EXPECT_EQ(refusal_of("horse_name\nALPHA\n"),
            (EntryRejection{4, "speed_rating", std::string(field_check_message::speed_rating)}))
      << "a new horse's speed rating of 0 is refused, as on the form";
}

// The first field in form order whose typing or check fails names the row's refusal,
// whichever kind of check it is.
TEST(EntryFromRow, TheFirstFieldToFailInFormOrderIsNamed) {
  const struct {
    std::size_t index;
    const char* value;
    EntryRejection expected;
  } cases[] = {
      {3, "x1", {4, "speed_rating", std::string(admission_message::numeric_only)}},
      {3, "201", {4, "speed_rating", std::string(validation_message::maximum) + " 200"}},
      {6, "1:60:0", {7, "final_time", std::string(field_check_message::final_seconds)}},
      {9, "0", {10, "lengths_behind", std::string(field_check_message::winner_lengths)}},
      {16, "Q", {17, "class_move", std::string(field_check_message::class_move)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal_of(example_a_with(c.index, c.value)), c.expected) << c.value;
  }
  // A character the sex field refuses, and a later field's too: the sex field comes first.
  std::string both = example_a_with(16, "Q");
  both.replace(both.find(",M,"), 3, ",Z,");
  EXPECT_EQ(refusal_of(both), (EntryRejection{8, "sex", std::string(field_check_message::sex)}));
}

TEST(EntryFromRow, EveryValueOfAnEntryInUseIsReplaced) {
  HorseEntry entry =
      testing::entry_of(only_row(testing::all_value_columns() + "\n" + testing::example_c_row));
  FieldTexts texts;
  ASSERT_EQ(entry_from_row(only_row(testing::all_value_columns() + "\n" + testing::example_a_row),
                           texts, entry),
            std::nullopt);
  EXPECT_EQ(entry, testing::entry_of(
                       only_row(testing::all_value_columns() + "\n" + testing::example_a_row)));
}

// Rows one after another through the same texts and memory, as a file's rows go: values
// longer and shorter than the last in the same field (a name, a speed rating, a time), met
// once and again, and a refused row in between, leave each row with the entry or refusal
// it has alone.
TEST(EntryFromRow, RowAfterRowGivesWhatEachRowGivesAlone) {
  const std::vector<std::string> rows = {
      testing::example_a_row,
      testing::example_c_row,
      "AL,5,4,101,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,D",
      testing::example_b_row,
      "A NAME OF TWENTY CHA,12,12,150,40,59:4,2:30:0,N,Y,0,130,99,Y,Y,20,N,S",
      "AL,5,4,19,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,D",
      testing::example_a_row,
      "B,1,1,20,0,39:0,0:50:0,F,N,1,1,1,N,N,1,Y,U",
      testing::example_c_row,
  };
  HorseEntry entry;
  FieldTexts texts;
  FieldValueMemory memory;
  for (int round = 1; round <= 2; ++round) {
    for (const std::string& row : rows) {
      const RaceRow parsed = only_row(testing::all_value_columns() + "\n" + row);
      HorseEntry alone;
      FieldTexts fresh_texts;
      const std::optional<EntryRejection> expected = entry_from_row(parsed, fresh_texts, alone);
      EXPECT_EQ(entry_from_row(parsed, texts, entry, memory), expected) << row;
      if (!expected) {
        EXPECT_EQ(entry, alone) << row;
      }
    }
  }
}

}  // namespace
}  // namespace brantwood
