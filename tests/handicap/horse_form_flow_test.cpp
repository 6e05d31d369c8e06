// The horse entry form as a user meets it: help following the cursor, each field's own
// check with its tone and message, and Esc on a field that does not pass.
#include <gtest/gtest.h>

#include "handicap/field_checks.h"
#include "handicap/horse_session.h"

namespace brantwood::testing {
namespace {

namespace message = field_check_message;

TEST(HorseFormHelp, FollowsTheCursorToEveryField) {
  for (int field = 1; field <= 17; ++field) {
    HorseSession horse;
    // Field 1 is reached again by filling the whole form.
    horse.run(field == 1 ? fill_form(example_a) : fill_fields(example_a, 1, field - 1));
    for (int row = 18; row <= 21; ++row) {
      EXPECT_EQ(horse.help_row(row), HorseSession::expected_help_row(field, row))
          << "field " << field << ", row " << row;
      EXPECT_EQ(horse.session.cell(row, 2).foreground, 15);
      EXPECT_EQ(horse.session.cell(row, 2).background, 1);
    }
    EXPECT_EQ(horse.cursor(), entry_cursor(field)) << "field " << field;
    EXPECT_TRUE(horse.tones().empty()) << "field " << field;
  }
}

TEST(HorseFormHelp, NoneIsShownUntilTheCursorFirstMoves) {
  HorseSession horse;
  horse.run({});
  for (int row = 18; row <= 21; ++row) {
    EXPECT_EQ(horse.help_row(row), std::string(59, ' ')) << "row " << row;
  }
  HorseSession moved_up;
  moved_up.run({up});  // leaving field 1 upwards reaches field 17, whose help then shows
  EXPECT_EQ(moved_up.help_row(18), HorseSession::expected_help_row(17, 18));
  EXPECT_EQ(moved_up.cursor(), (std::pair{16, 36}));
}

// A value typed into one field, with what the form does when the field is left.
struct CheckFlow {
  const char* what;
  int field;                 // filled with the example's values up to this one
  std::vector<Key> keys;     // typed into the field
  std::string_view message;  // empty when the value passes
  int hertz;
  int resume_field;  // where the cursor goes
};

class HorseFormCheck : public ::testing::TestWithParam<CheckFlow> {};

TEST_P(HorseFormCheck, ShowsItsMessageAndReturnsToTheField) {
  const CheckFlow& flow = GetParam();
  SCOPED_TRACE(flow.what);
  HorseSession horse;
  std::vector<Key> keys = fill_fields(example_a, 1, flow.field - 1);
  append(keys, flow.keys);
  horse.run(keys);

  EXPECT_EQ(horse.cursor(), entry_cursor(flow.resume_field));
  EXPECT_EQ(horse.help_row(19), HorseSession::expected_help_row(flow.resume_field, 19))
      << "the help of the field the cursor is on";
  if (flow.message.empty()) {
    EXPECT_EQ(horse.message_line().substr(0, 78), std::string(78, ' '));
    EXPECT_TRUE(horse.tones().empty());
    return;
  }
  EXPECT_EQ(horse.message_line().substr(0, 78), centred_on_message_line(flow.message));
  const auto column = static_cast<int>((80 - flow.message.size()) / 2);
  EXPECT_EQ(horse.session.cell(25, column).foreground, 1) << "exchanged colours";
  EXPECT_EQ(horse.session.cell(25, column).background, 15);
  EXPECT_EQ(horse.tones(), (std::vector<VirtualConsole::Tone>{{flow.hertz, 2}}));
}

INSTANTIATE_TEST_SUITE_P(
    SpeedRating, HorseFormCheck,
    ::testing::Values(CheckFlow{"19", 4, in_turn({typed("19"), {enter}}), message::speed_rating,
                                1200, 4},
                      CheckFlow{"151", 4, typed("151"), message::speed_rating, 1200, 4},
                      CheckFlow{"left at 0", 4, {enter}, message::speed_rating, 1200, 4},
                      CheckFlow{"20", 4, in_turn({typed("20"), {enter}}), "", 0, 5},
                      CheckFlow{"150", 4, typed("150"), "", 0, 5}));

INSTANTIATE_TEST_SUITE_P(TrackVariant, HorseFormCheck,
                         ::testing::Values(CheckFlow{"0", 5, {enter}, "", 0, 6},
                                           CheckFlow{"200", 5, typed("200"), "", 0, 6}));

INSTANTIATE_TEST_SUITE_P(
    HalfMileTime, HorseFormCheck,
    ::testing::Values(CheckFlow{"39:0", 6, typed("390"), "", 0, 7},
                      CheckFlow{"59:4", 6, typed("594"), "", 0, 7},
                      CheckFlow{"left at 00:0", 6, {enter}, message::half_mile_range, 1200, 6},
                      CheckFlow{"38:4", 6, typed("384"), message::half_mile_range, 1200, 6},
                      CheckFlow{"60:0", 6, typed("600"), message::half_mile_range, 1200, 6},
                      CheckFlow{"47:5", 6, typed("475"), message::half_mile_fifths, 1200, 6},
                      CheckFlow{"59:9", 6, typed("599"), message::half_mile_fifths, 1200, 6}));

INSTANTIATE_TEST_SUITE_P(
    FinalTime, HorseFormCheck,
    ::testing::Values(CheckFlow{"0:50:0", 7, typed("0500"), "", 0, 8},
                      CheckFlow{"2:30:0", 7, typed("2300"), "", 0, 8},
                      CheckFlow{"left at 0:00:0", 7, {enter}, message::final_range, 1200, 7},
                      CheckFlow{"0:49:4", 7, typed("0494"), message::final_range, 1200, 7},
                      CheckFlow{"2:30:1", 7, typed("2301"), message::final_range, 1200, 7},
                      CheckFlow{"1:12:8", 7, typed("1128"), message::final_fifths, 1200, 7},
                      CheckFlow{"1:60:0", 7, typed("1600"), message::final_seconds, 1200, 7},
                      CheckFlow{"1:75:9", 7, typed("1759"), message::final_fifths, 1200, 7}));

INSTANTIATE_TEST_SUITE_P(
    Sex, HorseFormCheck,
    ::testing::Values(CheckFlow{"left blank", 8, {enter}, message::sex, 800, 8},
                      CheckFlow{"x", 8, typed("x"), message::sex, 800, 8},
                      CheckFlow{"f", 8, typed("f"), "", 0, 9},
                      CheckFlow{"n", 8, typed("n"), "", 0, 9}));

INSTANTIATE_TEST_SUITE_P(
    WinnerAndLengths, HorseFormCheck,
    ::testing::Values(CheckFlow{"winner 3 behind", 9, in_turn({typed("y3"), {enter}}),
                                message::winner_lengths, 1200, 9},
                      CheckFlow{"loser 0 behind", 9, in_turn({typed("n0"), {enter}}),
                                message::winner_lengths, 1200, 9},
                      CheckFlow{"left upwards", 9, in_turn({typed("y3"), {up}}),
                                message::winner_lengths, 1200, 9},
                      CheckFlow{"winner 0 behind", 9, in_turn({typed("y0"), {enter}}), "", 0, 11},
                      CheckFlow{"loser 12 behind", 9, typed("n12"), "", 0, 11}));

INSTANTIATE_TEST_SUITE_P(
    ClassMove, HorseFormCheck,
    ::testing::Values(CheckFlow{"left blank", 17, {enter}, message::class_move, 1200, 17},
                      CheckFlow{"q", 17, typed("q"), message::class_move, 1200, 17},
                      CheckFlow{"u", 17, typed("u"), "", 0, 1},
                      CheckFlow{"s", 17, typed("s"), "", 0, 1}));

TEST(HorseFormCheck, MessageStaysUntilTheFieldIsLeftAgain) {
  HorseSession horse;
  std::vector<Key> keys = fill_fields(example_a, 1, 3);
  append(keys, {enter, key_of('9')});  // 0 is refused; typing into the field keeps the message
  horse.run(keys);
  EXPECT_EQ(horse.message_line().substr(0, 78), centred_on_message_line(message::speed_rating));
  EXPECT_EQ(horse.field_shown(4), "  9");

  HorseSession corrected;
  append(keys, {key_of('5'), enter});
  corrected.run(keys);
  EXPECT_EQ(corrected.message_line().substr(0, 78), std::string(78, ' '));
  EXPECT_EQ(corrected.cursor(), entry_cursor(5));
}

TEST(HorseFormCheck, MonochromeMessageIsBlackOnWhite) {
  HorseSession horse(false);
  std::vector<Key> keys = fill_fields(example_a, 1, 7);
  keys.push_back(enter);
  horse.run(keys);
  const int column = (80 - static_cast<int>(message::sex.size())) / 2;
  EXPECT_EQ(horse.session.text_at(25, column, message::sex.size()), message::sex);
  EXPECT_EQ(horse.session.cell(25, column).foreground, 0);
  EXPECT_EQ(horse.session.cell(25, column).background, 15);
}

// Esc on a field whose own check fails still ends the form when every field passes the
// checks of type and range; the horse is then rated with that value.
TEST(HorseFormEsc, EndsTheFormEvenWhenTheFieldsOwnCheckFails) {
  HorseSession horse;
  std::vector<Key> keys = fill_form(example_a);
  append(keys, times(14, up));  // from field 1 round to field 4
  append(keys, {key_of('8'), escape});
  horse.run(keys);
  EXPECT_EQ(horse.tones(), (std::vector<VirtualConsole::Tone>{{1200, 2}, {1200, 2}}))
      << "the speed check's tone, then the review's finished question";
  EXPECT_EQ(horse.message_line().substr(0, 78),
            centred_on_message_line(" Are you finished handicapping this horse? (Y/N) "));
  EXPECT_EQ(horse.session.program().horse.speed_rating, 8);

  HorseSession rated;
  append(keys, {key_of('y'), key_of('y')});
  rated.run(keys);
  // Speed 8 and variant 19 give 2 tens and 6 points instead of the example's 30.
  EXPECT_EQ(rated.session.text_at(19, 12, 35), "The rating of this horse is 265-256");
}

TEST(HorseFormEsc, OnFieldElevenHolding80ReturnsThereWithTheMinimumMessage) {
  HorseSession horse;
  std::vector<Key> keys = fill_fields(example_a, 1, 10);
  append(keys, {key_of('8'), key_of('0'), escape});
  horse.run(keys);
  EXPECT_EQ(horse.cursor(), (std::pair{10, 33}));
  EXPECT_EQ(horse.field_shown(11), " 80");
  // The field message replaces the final pass's wait text.
  EXPECT_EQ(horse.session.text_at(25, 17, 47), " The minimum value allowed in this field is  90");
  EXPECT_EQ(horse.help_row(19), HorseSession::expected_help_row(11, 19));

  // The next Esc examines every field again; fields 12 on still hold their defaults,
  // which pass, so the form ends and the review questions the light weight.
  HorseSession fixed;
  append(keys, {key_of('1'), key_of('1'), key_of('8'), escape});
  fixed.run(keys);
  EXPECT_EQ(fixed.message_line().substr(0, 78),
            centred_on_message_line(" Jockeys look pretty skinny. Want to go back? (Y/N) "));
  EXPECT_EQ(fixed.session.program().horse.weight_last_race, 118);
}

}  // namespace
}  // namespace brantwood::testing
