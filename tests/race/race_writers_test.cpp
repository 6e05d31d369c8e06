// Writing rated races: CSV read back unchanged, JSON, and the table with its bars.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "race/entry_from_row.h"
#include "race/race_csv_writer.h"
#include "race/race_examples.h"
#include "race/race_json_writer.h"
#include "race/race_rating.h"
#include "race/race_table.h"
#include "text/cp437.h"

namespace brantwood {
namespace {

using testing::all_value_columns;
using testing::example_a_row;
using testing::example_b_row;
using testing::example_c_row;
using testing::horse_rated;

// The races of a CSV text, rated and written through the output.
RatedCount rate_text(const std::string& text, RaceOutput& output,
                     RankOrder order = RankOrder::with_speed) {
  // The CSV text is read as the file "races.csv" and rated through the given output. finish is
  // called before returning, so a writer that closes a structure, such as the JSON array, has done
  // so before the caller reads its stream.
  std::istringstream input(text);
  RaceFileReader reader(input, "races.csv");
  std::ostringstream report;
  const RatedCount count = rate_races(reader, output, order, report);
  output.finish();
  // The worked examples must rate without writing anything to the report.
  EXPECT_EQ(report.str(), "") << "the examples are rated without a word";
  return count;
}

// The worked examples in the order C, A, B.
std::string three_examples(bool with_race_column) {
  // With the race column on, the heading gets a "race," column and every row gets race 7.
  const std::string race = with_race_column ? "7," : "";
  // Rows are given in the order C, A, B, so any output in the order A, B, C shows that the writer
  // follows the ranking.
  return (with_race_column ? "race," : "") + all_value_columns() + "\n" + race + example_c_row +
         "\n" + race + example_a_row + "\n" + race + example_b_row + "\n";
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // getline removes the '\n' but leaves a '\r', which is why the CSV lines below are expected to
  // end in "\r".
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(RaceCsvWriter, WritesTheRankedHorsesWithTheirRatingsAndRanks) {
  std::ostringstream out;
  RaceCsvWriter writer(out, true);
  const RatedCount count = rate_text(three_examples(true), writer);
  EXPECT_EQ(count.races, 1U);
  EXPECT_EQ(count.horses, 3U);
  const std::string suffix = ",rating_with_speed,rating_without_speed,rank\r";
  const std::vector<std::string> lines = lines_of(out.str());
  // One heading line plus three horses.
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0], "race," + all_value_columns() + suffix);
  // With speed, the order is A (289), then B (114), then C (-8). Each row is written out whole and
  // followed by both ratings and the rank.
  EXPECT_EQ(lines[1], "7," + example_a_row + ",289,256,1\r");
  EXPECT_EQ(lines[2], "7," + example_b_row + ",114,102,2\r");
  EXPECT_EQ(lines[3], "7," + example_c_row + ",-8,-14,3\r");
}

TEST(RaceCsvWriter, QuotesAFieldThatHoldsACommaOrAQuote) {
  std::ostringstream out;
  RaceCsvWriter writer(out, true);
  // The race name holds a comma, and the horse name holds a comma and quotes.
  RaceList race = {horse_rated("SMITH, \"JR\"", 10, 5)};
  writer.write_race("a,b", race, rank_race(race, RankOrder::with_speed));
  // Both fields are enclosed in quotes, and each inner quote is doubled. The 21 characters are the
  // 5 of the race field, the comma and the 15 of the name field.
  EXPECT_EQ(lines_of(out.str()).at(1).substr(0, 21), "\"a,b\",\"SMITH, \"\"JR\"\"\"");
}

// What S saves, read back as a race file, is the same race in the same ranking.
TEST(RaceCsvWriter, WhatItWritesIsReadBackAsTheSameRace) {
  // The round trip is checked under both rank orders.
  for (const RankOrder order : {RankOrder::with_speed, RankOrder::without_speed}) {
    RaceList race;
    std::istringstream input(three_examples(false));
    RaceFileReader reader(input, "typed.csv");
    RaceRows rows;
    ASSERT_TRUE(reader.next_race(rows));
    for (const RaceRow& row : rows.rows) {
      const HorseEntry entry = testing::entry_of(row);
      add_rated_horse(race, entry, compute_rating(entry));
    }
    race.push_back(race[1]);  // a horse equal in both ratings: the order rated decides
    const RaceRanking ranking = rank_race(race, order);

    std::ostringstream saved;
    // The writer is given no race name and the false flag, matching three_examples(false), whose
    // text has no race column, so the output reads back as one race.
    RaceCsvWriter(saved, false).write_race("", race, ranking);
    std::istringstream again(saved.str());
    RaceFileReader second(again, "saved.csv");
    // next_race refills the same rows object with the saved race.
    ASSERT_TRUE(second.next_race(rows));
    RaceList read_back;
    for (const RaceRow& row : rows.rows) {
      const HorseEntry entry = testing::entry_of(row);
      add_rated_horse(read_back, entry, compute_rating(entry));
    }
    ASSERT_EQ(read_back.size(), race.size());
    const RaceRanking ranked_again = rank_race(read_back, order);
    // The writer writes horses in ranked order, so positions in read_back differ from those in
    // race. The comparison therefore goes rank by rank, and ranking the read-back race again must
    // put the same horse at each rank, the two equal copies included.
    for (std::size_t rank = 0; rank < race.size(); ++rank) {
      const RatedHorse& before = race[ranking.horses[rank]];
      const RatedHorse& after = read_back[ranked_again.horses[rank]];
      EXPECT_EQ(after.entry, before.entry) << "rank " << rank + 1;
      EXPECT_EQ(after.rating_with_speed, before.rating_with_speed);
      EXPECT_EQ(after.rating_without_speed, before.rating_without_speed);
    }
    // The saved text holds only that one race.
    EXPECT_FALSE(second.next_race(rows));
  }
}

TEST(RaceJsonWriter, WritesEachRaceAsAnObjectOfOneArray) {
  std::ostringstream out;
  RaceJsonWriter writer(out);
  // Race 1 holds B and A, and race 2 holds C alone.
  const std::string text = "race," + all_value_columns() + "\n1," + example_b_row + "\n1," +
                           example_a_row + "\n2," + example_c_row + "\n";
  // Without speed, A's 256 leads B's 102 by a margin of 154.
  EXPECT_EQ(rate_text(text, writer, RankOrder::without_speed).races, 2U);
  const nlohmann::json races = nlohmann::json::parse(out.str());
  ASSERT_EQ(races.size(), 2U);
  EXPECT_EQ(races[0]["race"], "1");
  EXPECT_EQ(races[0]["ranked_by"], "rating_without_speed");
  EXPECT_EQ(races[0]["margin"], 154);
  const nlohmann::json& first = races[0]["horses"][0];
  EXPECT_EQ(first["rank"], 1);
  EXPECT_EQ(first["ranks_otherwise"], false);
  // The name keeps its leading blank.
  EXPECT_EQ(first["horse_name"], " ALPHA");
  EXPECT_EQ(first["speed_rating"], 82);
  EXPECT_EQ(first["half_mile_time"], "47:1");
  EXPECT_EQ(first["won_last_race"], "N");
  EXPECT_EQ(first["rating_with_speed"], 289);
  EXPECT_EQ(first["rating_without_speed"], 256);
  EXPECT_EQ(races[1]["horses"][0]["rating_without_speed"], -14);
  // Race 2 has a single horse, so its margin is null.
  EXPECT_TRUE(races[1]["margin"].is_null()) << "one horse has no margin";
}

TEST(RaceJsonWriter, TextsAreEscapedAndBytesThatAreNotUtf8Replaced) {
  std::ostringstream out;
  RaceJsonWriter writer(out);
  // \xC9 alone is not a valid UTF-8 sequence, while \xC3\xAF is a valid two-byte one.
  const RaceList race = {horse_rated("SAY \"WHEN\"\\", 10, 5), horse_rated("CAF\xC9", 9, 4),
                         horse_rated("NA\xC3\xAFVE", 8, 3)};
  writer.write_race("a\tb", race, rank_race(race, RankOrder::with_speed));
  writer.finish();
  const nlohmann::json races = nlohmann::json::parse(out.str());
  EXPECT_EQ(races[0]["race"], "a\tb");
  EXPECT_EQ(races[0]["horses"][0]["horse_name"], "SAY \"WHEN\"\\");
  // The invalid byte is replaced by U+FFFD, and the valid pair is kept as U+00EF.
  EXPECT_EQ(races[0]["horses"][1]["horse_name"], "CAF\uFFFD");
  EXPECT_EQ(races[0]["horses"][2]["horse_name"], "NA\u00EFVE");
}

// Each name as its JSON string, byte for byte, with the value that follows it in place.
TEST(RaceJsonWriter, WritesEachNameAsItsJsonStringByteForByte) {
  struct NameCase {
    std::string name;
    std::string written;
  };
  const std::vector<NameCase> cases = {
      {"PLAIN NAME", "\"PLAIN NAME\""},
      {"SAY \"WHEN\"\\", "\"SAY \\\"WHEN\\\"\\\\\""},
      {"TAB\tAND\x01", "\"TAB\\tAND\\u0001\""},
      {"CAF\xC9", "\"CAF\xEF\xBF\xBD\""},
      {"NA\xC3\xAFVE", "\"NA\xC3\xAFVE\""},
      {"RUB\x7F", "\"RUB\x7F\""},
      {"\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F",
       std::string("\"") + "\\u001f\\u001f\\u001f\\u001f" + "\\u001f\\u001f\\u001f\\u001f\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    RaceJsonWriter writer(out);
    const RaceList race = {horse_rated(c.name, 10, 5)};
    writer.write_race("r\"1", race, rank_race(race, RankOrder::with_speed));
    writer.finish();
    const std::string json = out.str();
    // rfind with position 0 checks that the output starts with this text: the array opens on its
    // own line, and the race name's quote is escaped.
    EXPECT_EQ(json.rfind("[\n{\"race\":\"r\\\"1\",", 0), 0U) << json;
    // The name must sit between the field before it and last_distance_code, so an escape that
    // swallowed a quote would break the match.
    EXPECT_NE(json.find(",\"horse_name\":" + c.written + ",\"last_distance_code\":"),
              std::string::npos)
        << json;
    // Both ratings come last, followed by the closing of the horse, the horses array, the race
    // object and then the outer array, each of the last two on its own line.
    const std::string ending = ",\"rating_with_speed\":10,\"rating_without_speed\":5}]}\n]\n";
    // This keeps substr from being asked for more than the output holds.
    ASSERT_GE(json.size(), ending.size());
    EXPECT_EQ(json.substr(json.size() - ending.size()), ending) << json;
  }
}

TEST(RaceJsonWriter, NoRaceIsAnEmptyArray) {
  std::ostringstream out;
  RaceJsonWriter writer(out);
  // A heading with no rows gives no race, yet the output is still the empty array.
  rate_text(all_value_columns() + "\n", writer);
  EXPECT_EQ(nlohmann::json::parse(out.str()), nlohmann::json::array());
}

TEST(RaceTable, HeadingAndLinesKeepTheirColumns) {
  // The bar column heading is added only when true is passed.
  EXPECT_EQ(table_heading(true),
            "Rank    Post  Horse                          With Without  Bar, with speed");
  EXPECT_EQ(table_heading(false), "Rank    Post  Horse                          With Without");
  const RatedHorse horse = horse_rated(" ALPHA", 289, 256, 6);
  // The rank is right-aligned in 4 columns, followed by a mark column. The post ends in column 12
  // and the name starts in column 15. Both ratings are right-aligned. BarStyle::none adds nothing
  // after them.
  EXPECT_EQ(table_line(horse, 1, false, 289, BarStyle::none),
            "   1       6  ALPHA                           289     256");
  // True puts "*" after the rank. A rating equal to the best fills all bar_cells, which here are
  // 17 '#' characters.
  EXPECT_EQ(table_line(horse, 12, true, 289, BarStyle::ascii),
            "  12 *     6  ALPHA                           289     256  #################");
  // A rating not above 0 gets no bar and leaves no trailing blanks.
  EXPECT_EQ(table_line(horse_rated("B", -8, -14, 12), 3, false, 289, BarStyle::ascii),
            "   3      12  B                                -8     -14");
  // The pc style fills the last bar_cells characters with the byte 0xDB.
  EXPECT_EQ(table_line(horse, 1, false, 289, BarStyle::pc).substr(table_width - bar_cells),
            std::string(bar_cells, '\xDB'));
  EXPECT_EQ(cp437_to_ascii(0xDB), '#') << "a terminal without UTF-8 shows the screen's bars so";
  std::string nine_blocks;  // half the best: 8.5 cells
  for (int cell = 0; cell < 9; ++cell) {
    nine_blocks += "\u2588";
  }
  // A rating of 1 against a best of 2 gives 17 / 2 = 8.5 cells, which rounds up to 9. Each block
  // is three UTF-8 bytes, and substr(59) starts where the bar begins.
  EXPECT_EQ(table_line(horse_rated("C", 1, 1), 1, false, 2, BarStyle::utf8).substr(59),
            nine_blocks);
}

TEST(RaceTable, BarsAreInProportionToTheBestRatingWithSpeed) {
  // Cells are rating / best × bar_cells, rounded to the nearest cell with halves going up. They
  // are 0 whenever the rating or the best is not above 0.
  const struct {
    float rating;
    float best;
    std::size_t cells;
  } cases[] = {
      {289, 289, bar_cells},  // the best fills the bar
      {114, 289, 7},          // 6.71 cells round up
      {90, 289, 5},           // 5.29 cells round down
      {145, 290, 9},          // 8.5 cells round up
      {0, 289, 0},            // nothing to show
      {-8, 289, 0},           // below nothing
      {10, -5, 0},            // no horse rated above 0: no bars at all
      {1, 1000, 0},           // too little for a cell
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bar_length(c.rating, c.best), c.cells) << c.rating << " of " << c.best;
  }
}

TEST(RaceTable, TheTableNamesTheOrderAndEndsWithMarginAndLegend) {
  // FAST leads with speed, while STEADY leads without it, so the two change places between the
  // orders and STEADY, ranked first here, carries the mark.
  const RaceList race = {horse_rated("FAST", 90, 50), horse_rated("STEADY", 80, 70),
                         horse_rated("SLOW", 10, 5)};
  const std::vector<std::string> lines =
      race_table_lines("3", race, rank_race(race, RankOrder::without_speed), BarStyle::none);
  // The seven lines are the title, the heading, three horses, the margin and the legend.
  ASSERT_EQ(lines.size(), 7U);
  EXPECT_EQ(lines[0], "Race 3, ranked by rating without speed");
  EXPECT_EQ(lines[1], table_heading(false));
  EXPECT_EQ(lines[2].substr(0, 20), "   1 *     1  STEADY");
  // The margin is STEADY's 70 without speed minus FAST's 50.
  EXPECT_EQ(lines[5], "Margin 20 points: STEADY over FAST");
  EXPECT_EQ(lines[6], mark_legend);

  // ONE and TWO rank the same in both orders, so neither horse is marked.
  const RaceList even = {horse_rated("ONE", 60, 50), horse_rated("TWO", 59, 49)};
  const std::vector<std::string> plain =
      race_table_lines("", even, rank_race(even, RankOrder::with_speed), BarStyle::ascii);
  // An empty race name drops "Race" from the title.
  EXPECT_EQ(plain.front(), "Ranked by rating with speed");
  // A margin of 1 takes the singular "point".
  EXPECT_EQ(plain.back(), "Margin 1 point: ONE over TWO") << "no legend without a mark";
}

TEST(RaceTableWriter, RacesFollowOneAnotherWithABlankLine) {
  std::ostringstream out;
  RaceTableWriter writer(out, BarStyle::none);
  const std::string text =
      "race," + all_value_columns() + "\n1," + example_a_row + "\n2," + example_b_row + "\n";
  rate_text(text, writer);
  // A blank line comes between races but none after the last. With BarStyle::none, the heading has
  // no bar column.
  EXPECT_EQ(out.str(), "Race 1, ranked by rating with speed\n" + table_heading(false) +
                           "\n   1       6  ALPHA                           289     256\n"
                           "\n"
                           "Race 2, ranked by rating with speed\n" +
                           table_heading(false) +
                           "\n   1       9  BRAVO                           114     102\n");
}

}  // namespace
}  // namespace brantwood
