/*
 * Tests check_horse_field, which judges one field's text against the whole set of field texts. It
 * returns std::nullopt to pass, or a FieldRejection carrying a field number, a message and a tone.
 * Each case copies the passing sound_texts, replaces one field and checks only that field. The
 * bounds behave as comparisons of text, so a blank sorts below a digit and 59:9 still lies inside
 * the half-mile range. The winner-lengths check runs for field 10 but names field 9.
 */
#include "handicap/field_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace brantwood {
namespace {

namespace message = field_check_message;

// The texts of a horse whose every field passes its check.
FieldTexts sound_texts() {
  // Texts are indexed by field number, and each is written as the form shows it. Numbers are
  // right-aligned with leading blanks and times keep their colons.
  FieldTexts texts;
  const char* values[] = {" ALPHA", " 5",  " 4",  " 82", " 19", "47:1", "1:12:3", "M", "N",
                          " 3",     "118", "114", "N",   "Y",   " 6",   "N",      "D"};
  // Fills fields 1 through 17, taking values[field - 1] for each.
  for (int field = 1; field <= 17; ++field) {
    texts[field] = values[field - 1];
  }
  return texts;
}

struct CheckCase {
  int field;
  const char* text;
  FieldVerdict expected;
};

// Builds the expected rejection for the field. The message is copied into a std::string and the
// tone duration is always 2. Only the sex check passes 800 as the pitch.
FieldVerdict rejected(int field, std::string_view text, int hertz = 1200) {
  return FieldRejection{field, std::string(text), {hertz, 2}};
}

class HorseFieldCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HorseFieldCheck, JudgesTheTextOnTheForm) {
  const CheckCase& check = GetParam();
  FieldTexts texts = sound_texts();
  // Only the field under test differs from sound_texts. Any rejection must therefore come from its
  // own check, or from the field it is compared with.
  texts[check.field] = check.text;
  EXPECT_EQ(check_horse_field(check.field, texts), check.expected);
}

// Both bounds are inclusive: " 20" and "150" pass while " 19" and "151" fail. A zero or an
// all-blank text is refused as well.
INSTANTIATE_TEST_SUITE_P(
    SpeedRating, HorseFieldCheck,
    ::testing::Values(CheckCase{4, " 20", std::nullopt}, CheckCase{4, "150", std::nullopt},
                      CheckCase{4, " 19", rejected(4, message::speed_rating)},
                      CheckCase{4, "151", rejected(4, message::speed_rating)},
                      CheckCase{4, "  0", rejected(4, message::speed_rating)},
                      CheckCase{4, "   ", rejected(4, message::speed_rating)}));

// The track variant has a check of its own that lets through every value in its range.
INSTANTIATE_TEST_SUITE_P(TrackVariant, HorseFieldCheck,
                         ::testing::Values(CheckCase{5, "  0", std::nullopt},
                                           CheckCase{5, "200", std::nullopt},
                                           CheckCase{5, "   ", std::nullopt}));

// The range is judged before the fifths. "59:9" therefore passes the range and is then refused
// because its last digit is above 4. "47: " fails on fifths because its last character is not in
// 0-4.
INSTANTIATE_TEST_SUITE_P(
    HalfMileTime, HorseFieldCheck,
    ::testing::Values(CheckCase{6, "39:0", std::nullopt}, CheckCase{6, "59:4", std::nullopt},
                      CheckCase{6, "00:0", rejected(6, message::half_mile_range)},
                      CheckCase{6, "38:9", rejected(6, message::half_mile_range)},
                      CheckCase{6, "60:0", rejected(6, message::half_mile_range)},
                      // a blank sorts below every digit
                      CheckCase{6, " 9:0", rejected(6, message::half_mile_range)},
                      // the upper bound itself passes the range, then fails on its fifths
                      CheckCase{6, "59:9", rejected(6, message::half_mile_fifths)},
                      CheckCase{6, "47:5", rejected(6, message::half_mile_fifths)},
                      CheckCase{6, "47: ", rejected(6, message::half_mile_fifths)}));

// Accepted finals run from 0:50:0 to 2:30:0. The fifths digit is judged before the seconds, and
// seconds of 60 or more are refused.
INSTANTIATE_TEST_SUITE_P(
    FinalTime, HorseFieldCheck,
    ::testing::Values(CheckCase{7, "0:50:0", std::nullopt}, CheckCase{7, "2:30:0", std::nullopt},
                      CheckCase{7, "1:59:4", std::nullopt},
                      CheckCase{7, "0:00:0", rejected(7, message::final_range)},
                      CheckCase{7, "0:49:4", rejected(7, message::final_range)},
                      CheckCase{7, "2:30:1", rejected(7, message::final_range)},
                      CheckCase{7, "3:00:0", rejected(7, message::final_range)},
                      CheckCase{7, "1:12:7", rejected(7, message::final_fifths)},
                      // fifths are judged before seconds
                      CheckCase{7, "1:75:9", rejected(7, message::final_fifths)},
                      CheckCase{7, "1:60:0", rejected(7, message::final_seconds)},
                      CheckCase{7, "0:99:4", rejected(7, message::final_seconds)},
                      // a text cut short before its seconds is judged without failing: "2"
                      // sorts inside the range, ends in a fifth and has no seconds to test
                      CheckCase{7, "2", std::nullopt}));

// Only the capitals M, F and N pass. A lowercase "m" is refused with the lower 800 tone.
INSTANTIATE_TEST_SUITE_P(Sex, HorseFieldCheck,
                         ::testing::Values(CheckCase{8, "M", std::nullopt},
                                           CheckCase{8, "F", std::nullopt},
                                           CheckCase{8, "N", std::nullopt},
                                           CheckCase{8, " ", rejected(8, message::sex, 800)},
                                           CheckCase{8, "m", rejected(8, message::sex, 800)},
                                           CheckCase{8, "X", rejected(8, message::sex, 800)}));

// Only U, D and S pass as the class move.
INSTANTIATE_TEST_SUITE_P(ClassMove, HorseFieldCheck,
                         ::testing::Values(CheckCase{17, "U", std::nullopt},
                                           CheckCase{17, "D", std::nullopt},
                                           CheckCase{17, "S", std::nullopt},
                                           CheckCase{17, " ", rejected(17, message::class_move)},
                                           CheckCase{17, "X", rejected(17, message::class_move)}));

// Fields without a check of their own pass whatever they hold.
INSTANTIATE_TEST_SUITE_P(
    Unchecked, HorseFieldCheck,
    ::testing::Values(CheckCase{1, "", std::nullopt}, CheckCase{2, " 0", std::nullopt},
                      CheckCase{3, "12", std::nullopt}, CheckCase{9, " ", std::nullopt},
                      CheckCase{11, " 80", std::nullopt}, CheckCase{15, "  ", std::nullopt},
                      CheckCase{16, "Y", std::nullopt}));

// won is field 9's answer, lengths is field 10's text, and rejected says whether leaving field 10
// is refused.
struct LengthsCase {
  const char* won;
  const char* lengths;
  bool rejected;
};

class WinnerLengths : public ::testing::TestWithParam<LengthsCase> {};

TEST_P(WinnerLengths, SendsTheUserBackToTheWonLastRaceAnswer) {
  FieldTexts texts = sound_texts();
  texts[9] = GetParam().won;
  texts[10] = GetParam().lengths;
  // The rejection names field 9 even though field 10's check found it, so the user is sent back to
  // the won-last-race answer.
  const auto expected = GetParam().rejected ? rejected(9, message::winner_lengths) : std::nullopt;
  EXPECT_EQ(check_horse_field(10, texts), expected);
  // The pair is compared only from field 10, so changing field 9 on its own never raises the
  // conflict.
  EXPECT_EQ(check_horse_field(9, texts), std::nullopt) << "leaving field 9 checks nothing";
}

// A winner must be 0 lengths behind and a loser must be behind by at least one. A blank lengths
// text counts as zero for a loser.
INSTANTIATE_TEST_SUITE_P(
    Answers, WinnerLengths,
    ::testing::Values(LengthsCase{"Y", " 0", false}, LengthsCase{"N", " 1", false},
                      LengthsCase{"Y", " 2", true}, LengthsCase{"N", " 0", true},
                      LengthsCase{"N", "  ", true},
                      // neither answer: nothing to compare against
                      LengthsCase{" ", " 0", false}, LengthsCase{" ", " 5", false}));

// The texts are compared exactly, blanks included, so changing a message's spacing breaks this
// test.
TEST(FieldCheckMessages, KeepTheirBlanks) {
  EXPECT_EQ(message::speed_rating, " Must be between 20 and 150");
  EXPECT_EQ(message::half_mile_fifths, " You must use FIFTHS in last digit here here (0-4). ");
  EXPECT_EQ(message::final_range, " Time less than 1:00:0 or greater than 2:30:00 ");
  EXPECT_EQ(message::sex, "Must be M, F or N");
}

}  // namespace
}  // namespace brantwood
