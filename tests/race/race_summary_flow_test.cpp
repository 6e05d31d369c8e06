// The race in the program: horses rated one after another, then the ranked summary before
// the menu, its keys, and the ways the cycle ends without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "handicap/horse_session.h"
#include "race/race_csv_writer.h"
#include "race/race_file_reader.h"
#include "race/race_summary.h"
#include "race/rate_command.h"
#include "support/golden.h"

namespace brantwood::testing {
namespace {

// Single-key answers to the yes-or-no prompts that follow each horse.
const std::vector<Key> yes = {key_of('y')};
const std::vector<Key> no = {key_of('n')};

// Faster than ALPHA with its speed figures, slower without: the two orders differ.
const HorseFigures example_zulu = {" zulu", "5",   "4",   "150", "60", "471", "1123", "m", "n",
                                   "3",     "118", "124", "n",   "y",  "6",   "n",    "d"};

std::vector<Key> rated_horse(const HorseFigures& figures) {
  // After the form come Escape and two yes answers. With Escape and no instead, the horse is
  // abandoned, as the last tests show.
  return in_turn({fill_form(figures), {escape}, yes, yes});
}

// ALPHA (289-256), ZULU (302-236) and BRAVO (114-102) rated in turn, then no more.
std::vector<Key> three_horses_then_no() {
  // A yes between horses asks for another. The closing no ends the cycle and brings up the
  // summary.
  return in_turn(
      {rated_horse(example_a), yes, rated_horse(example_zulu), yes, rated_horse(example_b), no});
}

// A horse's line on the summary, columns 3 to 61 (the bar left out).
std::string horse_line(const HorseSession& horse, int row) {
  return horse.session.text_at(row, 3, 59);
}

// The summary's key prompt, shown centred on the message line.
const std::string key_line =
    "W rank with speed  O rank without speed  P print  S save  Esc or Enter menu";

bool menu_is_up(const HorseSession& horse) {
  // The menu counts as up when its title sits at row 8, column 28.
  return horse.session.text_at(8, 28, 22) == " THE HANDICAPPER MENU ";
}

// Ranked with speed, ZULU 302 leads ALPHA 289 by 13 points. Without speed ALPHA's 256 beats ZULU's
// 236, so both are starred, while BRAVO is third either way and unstarred. Bars scale to the best:
// BRAVO's 114 of 302 gives 6 of 17 blocks. The race is still kept in the order rated, so ZULU is
// at index 1.
TEST(RaceSummaryFlow, ThreeHorsesAndNoMoreBringTheRankedRace) {
  HorseSession horse;
  horse.run(three_horses_then_no());
  EXPECT_TRUE(horse.session.console().video_log().ends_with(summary_picture_color));
  EXPECT_EQ(horse.session.text_at(2, 49, 30), "   ranked by rating with speed");
  EXPECT_EQ(horse_line(horse, 6), "   1 *     6  ZULU                            302     236  ");
  EXPECT_EQ(horse_line(horse, 7), "   2 *     6  ALPHA                           289     256  ");
  EXPECT_EQ(horse_line(horse, 8), "   3       9  BRAVO                           114     102  ");
  EXPECT_EQ(horse.session.text_at(6, 62, 17), std::string(17, '\xDB')) << "the best's full bar";
  EXPECT_EQ(horse.session.text_at(8, 62, 7), std::string(6, '\xDB') + " ");
  EXPECT_EQ(horse.session.text_at(9, 2, 78), std::string(78, ' ')) << "nothing below the last";
  EXPECT_EQ(horse.session.text_at(22, 3, 34), "Margin 13 points: ZULU over ALPHA ");
  EXPECT_EQ(horse.session.text_at(23, 70, 9), " 3 horses");
  EXPECT_EQ(horse.message_line().substr(0, 78), centred_on_message_line(key_line));
  EXPECT_EQ(horse.session.cell(6, 10).foreground, 15);
  EXPECT_EQ(horse.session.cell(6, 10).background, 1);
  EXPECT_FALSE(horse.session.console().grid().cursor_visible());
  ASSERT_EQ(horse.session.program().race.size(), 3U);
  EXPECT_EQ(horse.session.program().race[1].entry.horse_name.substr(0, 5), " ZULU");
}

// Without speed, ALPHA leads by 256 - 236 = 20 points. ZULU's bar stays full because bars always
// use the rating with speed.
TEST(RaceSummaryFlow, ORanksByRatingWithoutSpeedAndWBack) {
  HorseSession horse;
  horse.run(in_turn({three_horses_then_no(), {key_of('o')}}));
  EXPECT_EQ(horse.session.text_at(2, 49, 30), "ranked by rating without speed");
  EXPECT_EQ(horse_line(horse, 6), "   1 *     6  ALPHA                           289     256  ");
  EXPECT_EQ(horse_line(horse, 7), "   2 *     6  ZULU                            302     236  ");
  EXPECT_EQ(horse.session.text_at(7, 62, 17), std::string(17, '\xDB'))
      << "the bar stays the rating with speed";
  EXPECT_EQ(horse.session.text_at(22, 3, 34), "Margin 20 points: ALPHA over ZULU ");

  HorseSession back;
  // Upper-case O and W work as the lower-case keys do.
  back.run(in_turn({three_horses_then_no(), {key_of('O'), key_of('W')}}));
  EXPECT_EQ(horse_line(back, 6).substr(0, 20), "   1 *     6  ZULU  ");
  EXPECT_EQ(back.session.text_at(2, 49, 30), "   ranked by rating with speed");
}

// O is pressed before S, so the file holds the order shown, with ALPHA first, and its name carries
// the date and time.
TEST(RaceSummaryFlow, SSavesTheRaceAsANewCsvFileAndNamesIt) {
  HorseSession horse;
  horse.run(in_turn({three_horses_then_no(), {key_of('o'), key_of('s')}}));
  std::vector<std::string> saved;
  for (const auto& file : std::filesystem::directory_iterator(horse.session.dir().path())) {
    if (file.path().extension() == ".csv") {
      saved.push_back(file.path().filename().string());
    }
  }
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_TRUE(std::regex_match(saved[0], std::regex(R"(race-\d{8}-\d{6}\.csv)"))) << saved[0];
  EXPECT_EQ(horse.message_line().substr(0, 78),
            centred_on_message_line("Race saved as " + saved[0]));

  std::istringstream file(horse.session.dir().read(saved[0]));
  RaceFileReader reader(file, saved[0]);
  RaceRows race;
  ASSERT_TRUE(reader.next_race(race));
  ASSERT_EQ(race.rows.size(), 3U);
  EXPECT_EQ(race.rows[0].value(0), " ALPHA") << "saved in the order shown";
  EXPECT_EQ(race.rows[1].value(0), " ZULU");

  HorseSession again;
  // After the save message, any next key, here W, restores the key line.
  again.run(in_turn({three_horses_then_no(), {key_of('s'), key_of('w')}}));
  EXPECT_EQ(again.message_line().substr(0, 78), centred_on_message_line(key_line))
      << "the next key brings the key line back";
}

// What S saves, `brantwood rate` reads unchanged: the same horses, ratings and ranking,
// whichever order it was saved in and whichever order rates it.
TEST(RaceSummaryFlow, ASavedRaceIsRatedAgainInTheSameRanking) {
  // Whichever order the race was saved in, rating the file in either order must give the CSV of
  // the in-memory race ranked that way.
  for (const char order_key : {'w', 'o'}) {
    HorseSession horse;
    horse.run(in_turn({three_horses_then_no(), {key_of(order_key), key_of('s')}}));
    std::filesystem::path saved;
    for (const auto& file : std::filesystem::directory_iterator(horse.session.dir().path())) {
      if (file.path().extension() == ".csv") {
        saved = file.path();
      }
    }
    ASSERT_FALSE(saved.empty());
    const RaceList& race = horse.session.program().race;
    for (const RankOrder order : {RankOrder::with_speed, RankOrder::without_speed}) {
      std::istringstream no_input;
      std::ostringstream out;
      std::ostringstream err;
      const RateRequest request{RateFormat::csv, order, {saved.string()}};
      // A return value of 0 with nothing on err means every row was read and rated without a
      // refusal or warning.
      ASSERT_EQ(rate_files(request, RateStreams{no_input, out, err, BarStyle::none}), 0)
          << err.str();
      EXPECT_EQ(err.str(), "");
      std::ostringstream expected;
      // Written under an empty race name, as a file without a race column is read.
      RaceCsvWriter(expected, false).write_race("", race, rank_race(race, order));
      EXPECT_EQ(out.str(), expected.str()) << "saved with " << order_key;
    }
  }
}

TEST(RaceSummaryFlow, PPrintsTheWholeSummaryOnThePrinter) {
  HorseSession horse;
  horse.run(in_turn({three_horses_then_no(), {key_of('p')}}));
  const std::vector<std::string> lines = horse.session.printer().lines();
  // The printed page has ten lines: a title, the order, the horses, the margin, the star's meaning
  // and a closing form feed. Bars print as '#' instead of screen blocks.
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_EQ(lines[0], "The Brantwood Handicapper: race summary");
  EXPECT_EQ(lines[2], "Ranked by rating with speed");
  EXPECT_EQ(lines[4],
            "   1 *     6  ZULU                            302     236  " + std::string(17, '#'));
  EXPECT_EQ(lines[7], "Margin 13 points: ZULU over ALPHA");
  EXPECT_EQ(lines[8], "* ranks otherwise by the other rating");
  EXPECT_EQ(lines[9], "\f");
  EXPECT_EQ(horse.session.printer().pages(), 1);
  EXPECT_EQ(horse.message_line().substr(0, 78), centred_on_message_line("Race summary printed"));
}

TEST(RaceSummaryFlow, EscOrEnterGoesBackToTheMenu) {
  for (const Key& leave : {escape, enter}) {
    HorseSession horse;
    horse.run(in_turn({three_horses_then_no(), {leave}}));
    EXPECT_TRUE(menu_is_up(horse));
    EXPECT_TRUE(horse.session.console().video_log().ends_with("~x:s=racesc/~x:s=vske640/"));
  }
}

// Letters, digits, arrows and function keys with no meaning here leave the screen unchanged and
// make no tone.
TEST(RaceSummaryFlow, OtherKeysDoNothing) {
  HorseSession before;
  before.run(three_horses_then_no());
  HorseSession horse;
  horse.run(in_turn({three_horses_then_no(), {key_of('x'), key_of('1'), left, f1, up, down}}));
  EXPECT_EQ(screen_dump(horse.session.console().grid()),
            screen_dump(before.session.console().grid()));
  EXPECT_EQ(horse.tones().size(), before.tones().size()) << "not a sound";
}

// With one horse, or when a horse is abandoned at the review, the cycle ends as before.
TEST(RaceSummaryFlow, WithoutTwoHorsesAndANoTheMenuComesStraightBack) {
  HorseSession one;
  one.run(in_turn({rated_horse(example_a), no}));
  EXPECT_TRUE(menu_is_up(one));
  EXPECT_TRUE(one.session.console().video_log().ends_with("~X:S=SPXSWC/~x:s=vske640/"));

  // Setting values 8, 9 and 15 gives the winner-last and beaten-favourite conflict. Escape and no
  // then abandon this third horse at its review.
  HorseFigures favourite_winner = example_b;
  favourite_winner[8] = "y";
  favourite_winner[9] = "0";
  favourite_winner[15] = "y";
  HorseSession abandoned;
  abandoned.run(in_turn({rated_horse(example_a),
                         yes,
                         rated_horse(example_zulu),
                         yes,
                         fill_form(favourite_winner),
                         {escape},
                         no}));
  EXPECT_TRUE(menu_is_up(abandoned));
  // No summary is drawn, even though two rated horses remain.
  EXPECT_EQ(abandoned.session.console().video_log().find("racesc"), std::string::npos);
  EXPECT_EQ(abandoned.session.program().race.size(), 2U) << "the abandoned horse is not kept";
}

TEST(RaceSummaryFlow, ANewRaceStartsEachTimeTheCycleIsChosen) {
  HorseSession horse;
  // Escape returns to the menu, where 1 starts the cycle again with an empty race that then holds
  // only CHARLIE.
  horse.run(in_turn({three_horses_then_no(), {escape, key_of('1')}, rated_horse(example_c), no}));
  EXPECT_TRUE(menu_is_up(horse));
  EXPECT_EQ(horse.session.program().race.size(), 1U);
}

TEST(RaceSummaryFlow, GoldenScreensInColourAndMonochrome) {
  HorseSession color;
  color.run(three_horses_then_no());
  expect_matches_golden(screen_dump(color.session.console().grid()),
                        "screen_race_summary_color.txt");
  // false makes a monochrome session, and its golden screen is taken after O, so the other order
  // is covered too.
  HorseSession mono(false);
  mono.run(in_turn({three_horses_then_no(), {key_of('o')}}));
  EXPECT_TRUE(mono.session.console().video_log().ends_with(summary_picture_mono));
  expect_matches_golden(screen_dump(mono.session.console().grid()), "screen_race_summary_mono.txt");
}

}  // namespace
}  // namespace brantwood::testing
