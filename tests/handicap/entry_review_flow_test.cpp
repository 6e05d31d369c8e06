// The review of a finished horse entry as the user meets it: each warning with its tone,
// the answers that lead back to the form, on to the next question, or out to the menu.
#include <gtest/gtest.h>

#include "handicap/entry_review.h"
#include "handicap/horse_session.h"

namespace brantwood::testing {
namespace {

using Tones = std::vector<VirtualConsole::Tone>;

// The example A horse with some of its figures changed (by field number).
HorseFigures example_a_with(std::initializer_list<std::pair<int, const char*>> changes) {
  HorseFigures figures = example_a;
  for (const auto& [field, text] : changes) {
    figures.at(static_cast<std::size_t>(field - 1)) = text;
  }
  return figures;
}

// Example A finished with Esc after the changes.
std::vector<Key> finished_horse(std::initializer_list<std::pair<int, const char*>> changes) {
  return in_turn({fill_form(example_a_with(changes)), {escape}});
}

// Example A turned into a winner 3 lengths behind: field 9 is changed last and the form
// left with Esc from field 10, whose own check is then passed over.
std::vector<Key> winner_three_lengths_behind() {
  return in_turn({fill_form(example_a), times(9, up), typed("y"), {escape}});
}

struct WarningFlow {
  const char* what;
  std::vector<Key> entry;
  std::string_view warning;
  Tones tones;
};

class ReviewWarning : public ::testing::TestWithParam<WarningFlow> {};

TEST_P(ReviewWarning, SoundsItsToneAndAsksOnTheMessageLine) {
  const WarningFlow& flow = GetParam();
  SCOPED_TRACE(flow.what);
  HorseSession horse;
  horse.run(flow.entry);
  EXPECT_EQ(horse.message_line().substr(0, 78), centred_on_message_line(flow.warning));
  const auto column = static_cast<int>((80 - flow.warning.size()) / 2);
  EXPECT_EQ(horse.session.cell(25, column).foreground, 1) << "exchanged colours";
  EXPECT_EQ(horse.session.cell(25, column).background, 15);
  EXPECT_EQ(horse.tones(), flow.tones);
  for (int row = 18; row <= 21; ++row) {
    EXPECT_EQ(horse.help_row(row), std::string(59, ' ')) << "the help window is cleared";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Warnings, ReviewWarning,
    ::testing::Values(
        WarningFlow{"half-mile 39:4",
                    finished_horse({{6, "394"}}),
                    review_text::invalid_times,
                    {{1200, 2}}},
        WarningFlow{"default times", {escape}, review_text::invalid_times, {{1200, 2}}},
        WarningFlow{
            "weight 100", finished_horse({{11, "100"}}), review_text::skinny_jockeys, {{800, 5}}},
        // the first tone is field 10's own check, passed over by Esc
        WarningFlow{"winner 3 lengths behind",
                    winner_three_lengths_behind(),
                    review_text::winner_lengths,
                    {{1200, 2}, {1200, 2}}},
        WarningFlow{"winner and beaten favourite",
                    finished_horse({{9, "y"}, {10, "0"}, {16, "y"}}),
                    review_text::winner_favorite,
                    {{1200, 2}}},
        WarningFlow{"clean entry", finished_horse({}), review_text::finished, {{1200, 2}}}));

// What the screen shows after the answers.
enum class Shown { form, finished_question, confirmation, lengths_warning, menu, result };

struct AnswerFlow {
  const char* what;
  std::vector<Key> entry;
  std::vector<Key> answers;
  Shown shown;
};

void expect_shown(HorseSession& horse, Shown shown) {
  const std::string message = horse.message_line().substr(0, 78);
  switch (shown) {
    case Shown::form:
      // The same picture, the values as typed, the cursor on field 1 and no help yet.
      EXPECT_EQ(message, std::string(78, ' '));
      EXPECT_EQ(horse.cursor(), entry_cursor(1));
      EXPECT_EQ(horse.form_pictures_sent(), 1U);
      EXPECT_EQ(horse.field_shown(1), " ALPHA" + std::string(23, ' '));
      EXPECT_EQ(horse.field_shown(4), " 82");
      EXPECT_FALSE(horse.session.program().forms.display.load_defaults);
      break;
    case Shown::finished_question:
      EXPECT_EQ(message, centred_on_message_line(review_text::finished));
      break;
    case Shown::confirmation:
      EXPECT_EQ(horse.session.text_at(19, 13, 34), review_text::correct);
      EXPECT_EQ(horse.session.cell(19, 13).foreground, 15);
      EXPECT_EQ(horse.session.cell(19, 13).background, 1);
      EXPECT_EQ(message, centred_on_message_line(review_text::finished))
          << "the finished question stays";
      break;
    case Shown::lengths_warning:
      EXPECT_EQ(message, centred_on_message_line(review_text::winner_lengths));
      break;
    case Shown::menu:
      EXPECT_EQ(horse.session.text_at(8, 28, 22), " THE HANDICAPPER MENU ");
      EXPECT_TRUE(horse.session.console().video_log().ends_with("~x:s=vske640/"));
      break;
    case Shown::result:
      EXPECT_EQ(horse.session.text_at(21, 8, 44), "Do you want to handicap another horse? (Y/N)");
      break;
  }
}

class ReviewAnswer : public ::testing::TestWithParam<AnswerFlow> {};

TEST_P(ReviewAnswer, LeadsOnAsTheUserChose) {
  const AnswerFlow& flow = GetParam();
  SCOPED_TRACE(flow.what);
  HorseSession horse;
  horse.run(in_turn({flow.entry, flow.answers}));
  expect_shown(horse, flow.shown);
}

const std::vector<Key> yes = {key_of('y')};
const std::vector<Key> no = {key_of('N')};

INSTANTIATE_TEST_SUITE_P(
    Times, ReviewAnswer,
    ::testing::Values(
        AnswerFlow{"try again", finished_horse({{6, "394"}}), yes, Shown::form},
        AnswerFlow{"not now", finished_horse({{6, "394"}}), no, Shown::finished_question},
        AnswerFlow{"not finished", finished_horse({{6, "394"}}), in_turn({no, no}), Shown::form},
        // the light weight is never questioned on this road
        AnswerFlow{"finished", finished_horse({{6, "394"}, {11, "100"}}), in_turn({no, yes}),
                   Shown::confirmation},
        AnswerFlow{"rated all the same", finished_horse({{6, "394"}, {11, "100"}}),
                   in_turn({no, yes, yes}), Shown::result}));

INSTANTIATE_TEST_SUITE_P(Weights, ReviewAnswer,
                         ::testing::Values(AnswerFlow{"go back", finished_horse({{12, "100"}}), yes,
                                                      Shown::form},
                                           AnswerFlow{"go on", finished_horse({{12, "100"}}), no,
                                                      Shown::finished_question}));

INSTANTIATE_TEST_SUITE_P(
    WinnerAndLengths, ReviewAnswer,
    ::testing::Values(AnswerFlow{"go back", winner_three_lengths_behind(), yes, Shown::form},
                      // a winner not marked as beaten favourite passes the next test
                      AnswerFlow{"go on", winner_three_lengths_behind(), no,
                                 Shown::finished_question}));

INSTANTIATE_TEST_SUITE_P(
    WinnerAndFavourite, ReviewAnswer,
    ::testing::Values(
        AnswerFlow{"go back", finished_horse({{9, "y"}, {10, "0"}, {16, "y"}}), yes, Shown::form},
        AnswerFlow{"abandon", finished_horse({{9, "y"}, {10, "0"}, {16, "y"}}), no, Shown::menu}));

INSTANTIATE_TEST_SUITE_P(
    Questions, ReviewAnswer,
    ::testing::Values(
        AnswerFlow{
            "weights then lengths",
            in_turn({fill_form(example_a_with({{11, "100"}})), times(9, up), typed("y"), {escape}}),
            no, Shown::lengths_warning},
        AnswerFlow{"not finished", finished_horse({}), no, Shown::form},
        AnswerFlow{"finished", finished_horse({}), yes, Shown::confirmation},
        AnswerFlow{"correct", finished_horse({}), in_turn({yes, yes}), Shown::result},
        // other keys are ignored without a sound while a question waits
        AnswerFlow{"other keys",
                   finished_horse({}),
                   {escape, enter, up, key_of('x'), key_of('1')},
                   Shown::finished_question}));

TEST(ReviewAnswer, OtherKeysMakeNoSound) {
  HorseSession horse;
  horse.run(in_turn({finished_horse({}), {escape, enter, up, key_of('x')}}));
  EXPECT_EQ(horse.tones(), (Tones{{1200, 2}}));
  EXPECT_EQ(horse.session.console().bells(), 0);
}

TEST(ReviewConfirmation, ClearsTheHelpWindowAndSoundsAgain) {
  HorseSession horse;
  horse.run(in_turn({finished_horse({}), yes}));
  EXPECT_EQ(horse.tones(), (Tones{{1200, 2}, {1200, 2}}));
  for (const int row : {18, 20, 21}) {
    EXPECT_EQ(horse.help_row(row), std::string(59, ' '));
  }
  EXPECT_EQ(horse.help_row(19),
            std::string(11, ' ') + "Is this information correct? (Y/N)" + std::string(14, ' '));
}

}  // namespace
}  // namespace brantwood::testing
