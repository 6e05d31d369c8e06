// The horse entry's checks without a console: a row of values goes through exactly the
// checks a typed entry meets, with the messages the form shows.
#include "handicap/horse_entry_check.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "forms/field_admission.h"
#include "forms/field_validation.h"
#include "forms/field_value_text.h"
#include "handicap/field_checks.h"
#include "handicap/horse_session.h"

namespace brantwood::testing {
namespace {

namespace message = field_check_message;

// The field texts of the values, each typed into its field as a file row's value is.
FieldTexts texts_of(const HorseFigures& values) {
  FieldTexts texts;
  for (int field = 1; field <= 17; ++field) {
    const HorseFieldText text =
        horse_field_text(field, values.at(static_cast<std::size_t>(field - 1)));
    if (const auto* rejection = std::get_if<EntryRejection>(&text)) {
      ADD_FAILURE() << "field " << field << " refused its value: " << rejection->message;
      continue;
    }
    texts[field] = std::get<std::string>(text);
  }
  return texts;
}

HorseFigures with_value(HorseFigures values, int field, const std::string& value) {
  values.at(static_cast<std::size_t>(field - 1)) = value;
  return values;
}

std::string max_message(const char* limit) {
  return std::string(validation_message::maximum) + " " + limit;
}

std::string min_message(const char* limit) {
  return std::string(validation_message::minimum) + " " + limit;
}

// One value of example A changed; the form refuses it on leaving the field.
struct RefusedValue {
  const char* what;
  int field;
  std::string value;  // as typed, which is also how a file may write it
  std::string message;
};

class RefusedRow : public ::testing::TestWithParam<RefusedValue> {};

TEST_P(RefusedRow, GivesTheMessageTheFormShows) {
  const RefusedValue& c = GetParam();
  SCOPED_TRACE(c.what);
  const HorseEntryVerdict verdict =
      check_horse_entry(texts_of(with_value(example_a, c.field, c.value)));
  ASSERT_TRUE(std::holds_alternative<EntryRejection>(verdict));
  const auto& rejection = std::get<EntryRejection>(verdict);
  EXPECT_EQ(rejection, (EntryRejection{c.field, horse_field_name(c.field), c.message}));

  // The same value typed into the form: its message line shows the very same text.
  HorseSession horse;
  horse.run(in_turn({fill_fields(example_a, 1, c.field - 1), fill_field(c.field, c.value)}));
  EXPECT_NE(horse.message_line().find(rejection.message), std::string::npos)
      << horse.message_line();
}

INSTANTIATE_TEST_SUITE_P(
    TypeAndLimits, RefusedRow,
    ::testing::Values(RefusedValue{"last distance 13", 2, "13", max_message("12")},
                      RefusedValue{"distance 0", 3, "0", min_message("1")},
                      // the type's limits are judged before the form's own check
                      RefusedValue{"speed 201", 4, "201", max_message("200")},
                      RefusedValue{"variant 201", 5, "201", max_message("200")},
                      RefusedValue{"weight 80", 11, "80", min_message("90")},
                      RefusedValue{"weight 151", 12, "151", max_message("150")},
                      RefusedValue{"post 31", 15, "31", max_message("30")},
                      RefusedValue{"post 0", 15, "0", min_message("1")}));

INSTANTIATE_TEST_SUITE_P(
    FormChecks, RefusedRow,
    ::testing::Values(
        RefusedValue{"speed 151", 4, "151", std::string(message::speed_rating)},
        RefusedValue{"speed 19", 4, "19", std::string(message::speed_rating)},
        RefusedValue{"half-mile 38:4", 6, "384", std::string(message::half_mile_range)},
        RefusedValue{"half-mile 47:5", 6, "475", std::string(message::half_mile_fifths)},
        RefusedValue{"final 0:49:4", 7, "0494", std::string(message::final_range)},
        RefusedValue{"final 1:12:8", 7, "1128", std::string(message::final_fifths)},
        RefusedValue{"final 1:60:0", 7, "1600", std::string(message::final_seconds)},
        RefusedValue{"sex x", 8, "x", std::string(message::sex)},
        // the form sends the user back to field 9; the row names the field whose check
        // refused it
        RefusedValue{"loser 0 lengths behind", 10, "0", std::string(message::winner_lengths)},
        RefusedValue{"class q", 17, "q", std::string(message::class_move)}));

TEST(CheckHorseEntry, TheFirstRefusalInFormOrderWins) {
  HorseFigures values = with_value(example_a, 17, "q");
  values = with_value(values, 7, "1600");
  values = with_value(values, 12, "80");
  const HorseEntryVerdict verdict = check_horse_entry(texts_of(values));
  EXPECT_EQ(std::get<EntryRejection>(verdict),
            (EntryRejection{7, "final_time", std::string(message::final_seconds)}));
}

// The form's own checks run on every field, including those a user might never leave.
TEST(CheckHorseEntry, ANewHorsesDefaultsAreRefusedAtTheSpeedRating) {
  const HorseEntryVerdict verdict = check_horse_entry(default_horse_field_texts());
  EXPECT_EQ(std::get<EntryRejection>(verdict),
            (EntryRejection{4, "speed_rating", std::string(message::speed_rating)}));
}

class AcceptedRow : public ::testing::TestWithParam<HorseFigures> {};

// A row passes and gives the very entry the form stores when the same figures are typed.
TEST_P(AcceptedRow, GivesTheEntryTheFormStores) {
  const HorseEntryVerdict verdict = check_horse_entry(texts_of(GetParam()));
  ASSERT_TRUE(std::holds_alternative<HorseEntry>(verdict))
      << std::get<EntryRejection>(verdict).message;
  HorseSession horse;
  horse.run(in_turn({fill_form(GetParam()), {escape}}));
  EXPECT_EQ(std::get<HorseEntry>(verdict), horse.session.program().horse);
}

INSTANTIATE_TEST_SUITE_P(Examples, AcceptedRow, ::testing::Values(example_a, example_b, example_c));

TEST(CheckHorseEntry, NormalisesTextsAsTheFormShowsThem) {
  FieldTexts texts = texts_of(example_a);
  texts[4] = "82";  // not yet right-aligned
  texts[1] = "ALPHA";
  const HorseEntryVerdict verdict = check_horse_entry(texts);
  ASSERT_TRUE(std::holds_alternative<HorseEntry>(verdict));
  const HorseEntry& entry = std::get<HorseEntry>(verdict);
  EXPECT_EQ(entry.speed_rating, 82);
  EXPECT_EQ(entry.horse_name, "ALPHA" + std::string(24, ' '));
  EXPECT_EQ(entry.half_mile_time, "47:1");
  EXPECT_EQ(entry.final_time, "1:12:3");
}

TEST(HorseFieldText, RefusesAValueTheFieldCannotTakeWithItsName) {
  const struct {
    int field;
    std::string value;
    EntryRejection expected;
  } cases[] = {
      {1, std::string(30, 'A'), {1, "horse_name", std::string(value_message::too_long)}},
      {6, "4:71", {6, "half_mile_time", std::string(admission_message::numeric_only)}},
      {9, "x", {9, "won_last_race", std::string(admission_message::yes_or_no)}},
      {15, "1a", {15, "post_position", std::string(admission_message::numeric_only)}},
      {4, "1000", {4, "speed_rating", std::string(value_message::too_long)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::get<EntryRejection>(horse_field_text(c.field, c.value)), c.expected)
        << c.field << " '" << c.value << "'";
  }
}

TEST(HorseFieldText, TakesTheValuesAsTheFormShowsThem) {
  const struct {
    int field;
    const char* value;
    const char* text;
  } cases[] = {
      {1, "Bold Ruler", "BOLD RULER                   "},
      {4, "85", " 85"},
      {6, "47:1", "47:1"},
      {7, "1:12:3", "1:12:3"},
      {8, "M", "M"},
      {9, "y", "Y"},
      {15, "6", " 6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::get<std::string>(horse_field_text(c.field, c.value)), c.text) << c.value;
  }
}

TEST(HorseFieldNames, NameEveryFieldByItsValue) {
  EXPECT_EQ(horse_field_name(1), "horse_name");
  EXPECT_EQ(horse_field_name(16), "beaten_favorite");
  EXPECT_EQ(horse_field_name(17), "class_move");
  EXPECT_EQ(horse_field_name(0), "");
  EXPECT_EQ(horse_field_name(18), "");
  for (int field = 1; field <= 17; ++field) {
    EXPECT_EQ(horse_field_by_name(horse_field_name(field)), field);
  }
  EXPECT_EQ(horse_field_by_name("Speed_Rating"), std::nullopt);
  EXPECT_EQ(horse_field_by_name("race"), std::nullopt);
}

}  // namespace
}  // namespace brantwood::testing
