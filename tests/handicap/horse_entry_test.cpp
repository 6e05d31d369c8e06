/*
 * Tests how a HorseEntry moves to and from the form's FieldTexts. set_defaults resets an entry,
 * load_values writes every member as its field text, and store_values reads the texts back into
 * members. Numbers are loaded right-aligned behind a leading blank, while text members are stored
 * exactly as delivered. The tests show that a load followed by a store gives back the same entry,
 * and that a blank numeric text is stored as zero.
 */
#include "handicap/horse_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace brantwood {
namespace {

TEST(HorseEntry, DefaultsLoadAsTheFieldTextsOfANewHorse) {
  HorseEntry entry;
  entry.horse_name = "OLD HORSE";
  entry.weight_this_race = 122;
  entry.class_move = "U";
  // set_defaults overwrites what was set before it. The name and class move become empty texts and
  // the weight returns to 100.
  set_defaults(entry);

  // A fresh FieldTexts is filled entirely by load_values, so every expected text below comes from
  // the defaults.
  FieldTexts field_text;
  load_values(entry, field_text);

  const struct {
    int field;
    const char* text;
  } expected[] = {
      {horse_field::horse_name, ""},           {horse_field::last_distance_code, " 1"},
      {horse_field::distance_code, " 1"},      {horse_field::speed_rating, " 0"},
      {horse_field::track_variant, " 0"},      {horse_field::half_mile_time, "00:0"},
      {horse_field::final_time, "0:00:0"},     {horse_field::sex, ""},
      {horse_field::won_last_race, "N"},       {horse_field::lengths_behind, " 1"},
      {horse_field::weight_last_race, " 100"}, {horse_field::weight_this_race, " 100"},
      {horse_field::jockey_last_race, "N"},    {horse_field::jockey_this_race, "N"},
      {horse_field::post_position, " 1"},      {horse_field::beaten_favorite, "N"},
      {horse_field::class_move, ""},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(field_text[e.field], e.text) << "field " << e.field;
  }
}

// Every value differs from every other, so a value routed to the wrong field shows.
HorseEntry distinct_entry() {
  // Every value is distinct from the others, so a swapped pair of fields shows up as a mismatch.
  return HorseEntry{
      .horse_name = " SEA BISCUIT                 ",
      .last_distance_code = 2,
      .distance_code = 3,
      .speed_rating = 104,
      .track_variant = 15,
      .half_mile_time = "46:3",
      .final_time = "1:11:4",
      .sex = "F",
      .won_last_race = "Y",
      .lengths_behind = 10,
      .weight_last_race = 111,
      .weight_this_race = 112,
      .jockey_last_race = "Y",
      .jockey_this_race = "N",
      .post_position = 13,
      .beaten_favorite = "Y",
      .class_move = "D",
  };
}

TEST(HorseEntry, LoadPutsEachValueIntoItsOwnField) {
  FieldTexts field_text;
  load_values(distinct_entry(), field_text);

  const char* const expected[] = {
      " SEA BISCUIT                 ",
      " 2",
      " 3",
      " 104",
      " 15",
      "46:3",
      "1:11:4",
      "F",
      "Y",
      " 10",
      " 111",
      " 112",
      "Y",
      "N",
      " 13",
      "Y",
      "D",
  };
  // expected is indexed by field - 1, so this loop covers fields 1 through field_capacity in form
  // order.
  for (int field = 1; field <= field_capacity; ++field) {
    EXPECT_EQ(field_text[field], expected[field - 1]) << "field " << field;
  }
}

TEST(HorseEntry, StoreReadsBackWhatLoadWrote) {
  FieldTexts field_text;
  load_values(distinct_entry(), field_text);
  HorseEntry stored;
  store_values(stored, field_text);
  // The stored entry must equal the original member for member. The name comes back with its
  // leading blank intact.
  EXPECT_EQ(stored, distinct_entry());
}

TEST(HorseEntry, StoreReadsANumericFieldOfBlanksAsZero) {
  const struct {
    int field;
    // A pointer to a float member lets one loop check every numeric field.
    float HorseEntry::*value;
  } numeric_fields[] = {
      {horse_field::last_distance_code, &HorseEntry::last_distance_code},
      {horse_field::distance_code, &HorseEntry::distance_code},
      {horse_field::speed_rating, &HorseEntry::speed_rating},
      {horse_field::track_variant, &HorseEntry::track_variant},
      {horse_field::lengths_behind, &HorseEntry::lengths_behind},
      {horse_field::weight_last_race, &HorseEntry::weight_last_race},
      {horse_field::weight_this_race, &HorseEntry::weight_this_race},
      {horse_field::post_position, &HorseEntry::post_position},
  };
  // Each pass reloads a fresh set of texts and blanks a single field, so only that member may
  // change.
  for (const auto& numeric : numeric_fields) {
    FieldTexts field_text;
    load_values(distinct_entry(), field_text);
    field_text[numeric.field] = "   ";
    HorseEntry stored;
    store_values(stored, field_text);

    HorseEntry expected = distinct_entry();
    // Sets the same member to zero through the pointer, which is the value store_values must give
    // a text of blanks.
    expected.*numeric.value = 0;
    EXPECT_EQ(stored, expected) << "field " << numeric.field;
  }
}

// Text members are kept verbatim: a name of 29 characters with its leading blank, and a sex of a
// single blank.
TEST(HorseEntry, StoreKeepsTextsAsTheFormDeliversThem) {
  FieldTexts field_text;
  load_values(HorseEntry{}, field_text);
  field_text[horse_field::horse_name] = " NORTHERN DANCER             ";
  field_text[horse_field::sex] = " ";
  // A weight without a leading blank still reads as the number 118.
  field_text[horse_field::weight_this_race] = "118";

  HorseEntry stored;
  store_values(stored, field_text);
  EXPECT_EQ(stored.horse_name, " NORTHERN DANCER             ");
  EXPECT_EQ(stored.horse_name.size(), 29u);
  EXPECT_EQ(stored.sex, " ");
  EXPECT_EQ(stored.weight_this_race, 118);
}

}  // namespace
}  // namespace brantwood
