// Menu entry 1 from start to end: a new horse's form, the worked examples rated through
// the form, another horse or back to the menu, the correction and abandon roads.
#include <gtest/gtest.h>

#include "handicap/entry_review.h"
#include "handicap/horse_session.h"

namespace brantwood::testing {
namespace {

// One-key answers, joined with other key lists by in_turn.
const std::vector<Key> yes = {key_of('y')};
const std::vector<Key> no = {key_of('n')};

// A horse typed in, finished, and confirmed twice.
std::vector<Key> rated_horse(const HorseFigures& figures) {
  // fill_form types the figures, and escape finishes the form. The first yes answers the review
  // question and the second the confirmation.
  return in_turn({fill_form(figures), {escape}, yes, yes});
}

std::string result_line_at_row_19(HorseSession& horse, std::size_t length) {
  // The result line is centred in 60 columns by integer division. A 35-character line starts at
  // (60-35)/2 = 12, and a 31-character one at 14.
  return horse.session.text_at(19, static_cast<int>((60 - length) / 2), length);
}

struct DefaultField {
  int field;
  const char* shown;
};

// The text each of the 17 fields shows on a new form, as field_shown returns it. Field 1 is 29
// blanks.
constexpr DefaultField new_horse_fields[] = {
    {1, "                             "},
    {2, " 1"},
    {3, " 1"},
    {4, "  0"},
    {5, "  0"},
    {6, "00:0"},
    {7, "0:00:0"},
    {8, " "},
    {9, "N"},
    {10, " 1"},
    {11, "100"},
    {12, "100"},
    {13, "N"},
    {14, "N"},
    {15, " 1"},
    {16, "N"},
    {17, " "},
};

void expect_new_horse_form(HorseSession& horse) {
  for (const DefaultField& field : new_horse_fields) {
    EXPECT_EQ(horse.field_shown(field.field), field.shown) << "field " << field.field;
    // field_position is indexed from 0, so field 1 is at index 0. The field's first cell must be
    // in colour 0 on colour 7.
    const auto [row, column] = field_position.at(static_cast<std::size_t>(field.field - 1));
    EXPECT_EQ(horse.session.cell(row, column).foreground, 0) << "field " << field.field;
    EXPECT_EQ(horse.session.cell(row, column).background, 7) << "field " << field.field;
  }
  EXPECT_EQ(horse.cursor(), entry_cursor(1));
  EXPECT_TRUE(horse.session.console().grid().cursor_visible());
  for (int row = 18; row <= 21; ++row) {
    EXPECT_EQ(horse.help_row(row), std::string(59, ' ')) << "no help before the cursor moves";
  }
  EXPECT_EQ(horse.message_line(), std::string(80, ' '));
}

TEST(HandicapCycle, NewHorseFormShowsEveryDefault) {
  HorseSession horse;
  // With no keys the session stops at the first wait, on the new form.
  horse.run({});
  expect_new_horse_form(horse);
  EXPECT_TRUE(horse.session.console().video_log().ends_with("~x:s=vske640/~X:S=SPXSWC/"));
  const Program& program = horse.session.program();
  // Screen 1 is the colour form; the monochrome display gets screen 2, as the next test shows.
  EXPECT_EQ(program.forms.display.current_screen, 1);
  EXPECT_TRUE(program.forms.display.load_defaults);
}

TEST(HandicapCycle, MonochromeDisplayGetsTheSecondForm) {
  HorseSession horse(false);
  horse.run({});
  EXPECT_TRUE(horse.session.console().video_log().ends_with("~x:s=vske340/~X:S=SPXSWM/"));
  EXPECT_EQ(horse.session.program().forms.display.current_screen, 2);
  EXPECT_EQ(horse.field_shown(11), "100");
}

struct WorkedExample {
  const char* name;
  // Held by reference, so the examples it names must outlive every test that uses them.
  const HorseFigures& figures;
  std::string result_line;
  // Padded with a leading blank to the 29-character name field.
  const char* stored_name;
};

class HandicapWorkedExample : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(HandicapWorkedExample, TypedThroughTheFormReachesItsResultLine) {
  const WorkedExample& example = GetParam();
  HorseSession horse;
  horse.run(rated_horse(example.figures));
  EXPECT_EQ(result_line_at_row_19(horse, example.result_line.size()), example.result_line);
  EXPECT_EQ(horse.session.text_at(21, 8, 44), "Do you want to handicap another horse? (Y/N)");
  // The result line is drawn in colour 15 on colour 1, and help rows 18 and 20 are cleared around
  // it.
  EXPECT_EQ(horse.session.cell(19, 30).foreground, 15);
  EXPECT_EQ(horse.session.cell(19, 30).background, 1);
  EXPECT_EQ(horse.help_row(18), std::string(59, ' '));
  EXPECT_EQ(horse.help_row(20), std::string(59, ' '));
  EXPECT_EQ(horse.session.program().horse.horse_name, example.stored_name);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, HandicapWorkedExample,
    ::testing::Values(WorkedExample{"A", example_a, "The rating of this horse is 289-256",
                                    " ALPHA                       "},
                      WorkedExample{"B", example_b, "The rating of this horse is 114-102",
                                    " BRAVO                       "},
                      // a negative rating without speed keeps its minus sign
                      WorkedExample{"C", example_c, "The rating of this horse is-8--14",
                                    " CHARLIE                     "}),
    [](const auto& example) { return std::string(example.param.name); });

TEST(HandicapCycle, DefaultTimesPassedOverRateZero) {
  HorseSession horse;
  // The new form is finished at once and still reaches a result, as a 31-character line.
  horse.run({escape, key_of('n'), key_of('y'), key_of('y')});
  EXPECT_EQ(result_line_at_row_19(horse, 31), "The rating of this horse is 0-0");
}

TEST(HandicapCycle, AnotherHorseStartsFromTheDefaultsWithThePictureSentAgain) {
  HorseSession horse;
  horse.run(in_turn({rated_horse(example_a), yes}));
  // Yes to another horse sends the form's picture a second time and brings every default back.
  EXPECT_EQ(horse.form_pictures_sent(), 2U);
  expect_new_horse_form(horse);

  HorseSession second;
  // The second horse gets example B's own result, so nothing of horse A carries over.
  second.run(in_turn({rated_horse(example_a), yes, rated_horse(example_b)}));
  EXPECT_EQ(result_line_at_row_19(second, 35), "The rating of this horse is 114-102");
}

TEST(HandicapCycle, NoMoreHorsesGoesBackToTheMenu) {
  HorseSession horse;
  horse.run(in_turn({rated_horse(example_a), no}));
  EXPECT_EQ(horse.session.text_at(8, 28, 22), " THE HANDICAPPER MENU ");
  // No sends the menu background right after the form's picture.
  EXPECT_TRUE(horse.session.console().video_log().ends_with("~X:S=SPXSWC/~x:s=vske640/"));
}

TEST(HandicapCycle, AbandonedHorseIsNotRated) {
  HorseSession horse;
  HorseFigures favourite_winner = example_a;
  favourite_winner[8] = "y";
  favourite_winner[9] = "0";
  favourite_winner[15] = "y";
  // With these three figures changed, 'n' after Esc leads back to the menu.
  horse.run(in_turn({fill_form(favourite_winner), {escape}, no}));
  EXPECT_EQ(horse.session.text_at(8, 28, 22), " THE HANDICAPPER MENU ");
  // No rating is stored, so the ratings stay equal to a value-initialised RatingValues.
  EXPECT_EQ(horse.session.program().ratings, RatingValues{});
}

// After "N" to the confirmation the form comes back; it is finished once without a review,
// then shown again and finished a second time before the review asks anew.
TEST(HandicapCycle, CorrectionNeedsTheFormFinishedTwice) {
  // The horse is typed, finished and answered 'y' and then 'n', which brings the form back for a
  // correction.
  const std::vector<Key> corrected = in_turn({fill_form(example_a), {escape}, yes, no});

  HorseSession once;
  // One more Esc finishes the form without the review. The cursor returns to field 1, two tones
  // have sounded, and the picture is not sent again.
  once.run(in_turn({corrected, {escape}}));
  EXPECT_EQ(once.message_line(), std::string(80, ' ')) << "the form is up, no question";
  EXPECT_EQ(once.cursor(), entry_cursor(1));
  EXPECT_EQ(once.tones().size(), 2U);
  EXPECT_EQ(once.form_pictures_sent(), 1U);

  HorseSession twice;
  // The second Esc brings back the review question centred on the message line, with a third tone.
  twice.run(in_turn({corrected, {escape, escape}}));
  EXPECT_EQ(twice.message_line().substr(0, 78), centred_on_message_line(review_text::finished));
  EXPECT_EQ(twice.tones().size(), 3U);

  // A weight of 110 this time gives 8 weight points instead of 4.
  HorseSession changed;
  // Eleven Down keys move to the field that takes 110. Both parts of the result are 8 above
  // example A's 289-256.
  changed.run(in_turn({corrected, times(11, down), typed("110"), {escape, escape}, yes, yes}));
  EXPECT_EQ(result_line_at_row_19(changed, 35), "The rating of this horse is 297-264");
  EXPECT_EQ(changed.session.program().horse.weight_this_race, 110);
}

// The correction asked for by "N" to the confirmation brings back the form of the display
// in use, not the colour one.
TEST(HandicapCycle, CorrectionOnAMonochromeDisplayKeepsItsForm) {
  HorseSession horse(false);
  horse.run(in_turn({fill_form(example_a), {escape}, yes, no}));
  // The name the colour form's picture has in the video log never appears.
  EXPECT_EQ(horse.session.console().video_log().find("SPXSWC"), std::string::npos);
  EXPECT_EQ(horse.form_pictures_sent(), 1U);
  EXPECT_EQ(horse.session.program().forms.display.current_screen, 2);
}

}  // namespace
}  // namespace brantwood::testing
