// Reading race files: the columns, the races, the lines of the rows and the faults that
// make a file unreadable.
#include "race/race_file_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace brantwood {
namespace {

// Every race of the text, read as the file "race.csv".
std::vector<RaceRows> read_races(const std::string& text) {
  std::istringstream input(text);
  RaceFileReader reader(input, "race.csv");
  std::vector<RaceRows> races;
  RaceRows race;
  while (reader.next_race(race)) {
    races.push_back(race);
  }
  return races;
}

// The message of the RaceFileError the text raises, or "" when it reads.
std::string read_fault(const std::string& text) {
  try {
    read_races(text);
  } catch (const RaceFileError& error) {
    return error.what();
  }
  return "";
}

std::size_t column(std::string_view name) { return *value_index(name); }

TEST(RaceFileReader, ReadsEveryColumnInFieldOrder) {
  std::string header;
  std::string row;
  const std::array<std::string, entry_value_count> values = {
      "ALPHA", "5",   "4",   "82", "19", "47:1", "1:12:3", "M", "N",
      "3",     "118", "114", "N",  "Y",  "6",    "N",      "D"};
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    const std::string separator = index > 0 ? "," : "";
    header += separator + std::string(value_columns[index]);
    row += separator + values[index];
  }
  const std::vector<RaceRows> races = read_races(header + "\n" + row + "\n");
  ASSERT_EQ(races.size(), 1U);
  EXPECT_EQ(races[0].race, "");
  ASSERT_EQ(races[0].rows.size(), 1U);
  EXPECT_EQ(races[0].rows[0].line, 2U);
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    EXPECT_EQ(races[0].rows[0].value(index), values[index]) << value_columns[index];
  }
}

TEST(RaceFileReader, MissingColumnsTakeTheValuesOfANewHorse) {
  const std::vector<RaceRows> races = read_races("speed_rating,horse_name\n82,ALPHA\n");
  ASSERT_EQ(races.size(), 1U);
  const RaceRow& row = races[0].rows.at(0);
  EXPECT_EQ(row.value(column("horse_name")), "ALPHA");
  EXPECT_EQ(row.value(column("speed_rating")), "82");
  EXPECT_EQ(row.value(column("distance_code")), "1");
  EXPECT_EQ(row.value(column("half_mile_time")), "00:0");
  EXPECT_EQ(row.value(column("final_time")), "0:00:0");
  EXPECT_EQ(row.value(column("weight_this_race")), "100");
  EXPECT_EQ(row.value(column("won_last_race")), "N");
  EXPECT_EQ(row.value(column("sex")), "");
}

TEST(RaceFileReader, TheRaceColumnGroupsRunsOfRowsIntoRaces) {
  const std::vector<RaceRows> races = read_races(
      "race,horse_name\n"
      "1,ALPHA\n"
      "1,BRAVO\n"
      "2,CHARLIE\n"
      "3,DELTA\n"
      "3,ECHO\n"
      "3,FOXTROT\n");
  ASSERT_EQ(races.size(), 3U);
  EXPECT_EQ(races[0].race, "1");
  EXPECT_EQ(races[0].rows.size(), 2U);
  EXPECT_EQ(races[1].race, "2");
  EXPECT_EQ(races[1].rows.at(0).value(0), "CHARLIE");
  EXPECT_EQ(races[1].rows.at(0).line, 4U);
  EXPECT_EQ(races[2].rows.size(), 3U);
  EXPECT_EQ(races[2].rows.at(2).value(0), "FOXTROT");
}

TEST(RaceFileReader, RowsWithoutTheRaceColumnFormOneRace) {
  const std::vector<RaceRows> races = read_races("horse_name\nA\nB\nC\n");
  ASSERT_EQ(races.size(), 1U);
  EXPECT_EQ(races[0].rows.size(), 3U);
}

TEST(RaceFileReader, RacesAndRowsAcrossManyBlocksStayWhole) {
  std::string text = "race,horse_name,sex\n";
  constexpr int horses = 20000;          // far more than one block of the file
  const std::string long_name(40, 'N');  // so that blocks end inside rows and fields
  for (int horse = 0; horse < horses; ++horse) {
    text += (horse < horses / 2 ? "first," : "second,") + long_name + std::to_string(horse) +
            (horse % 2 == 1 ? ",M\n" : ",F\n");
  }
  const std::vector<RaceRows> races = read_races(text);
  ASSERT_EQ(races.size(), 2U);
  ASSERT_EQ(races[0].rows.size(), static_cast<std::size_t>(horses / 2));
  ASSERT_EQ(races[1].rows.size(), static_cast<std::size_t>(horses / 2));
  for (int horse = 0; horse < horses; ++horse) {
    const RaceRow& row =
        races[horse < horses / 2 ? 0 : 1].rows[static_cast<std::size_t>(horse % (horses / 2))];
    ASSERT_EQ(row.value(0), long_name + std::to_string(horse));
    ASSERT_EQ(row.value(column("sex")), horse % 2 == 1 ? "M" : "F");
    ASSERT_EQ(row.line, static_cast<std::size_t>(horse + 2));
  }
}

TEST(RaceFileReader, QuotedFieldsKeepCommasQuotesAndLineEnds) {
  const std::vector<RaceRows> races = read_races(
      "horse_name,sex\r\n"
      "\"SMITH, JONES\",M\r\n"
      "\"THE \"\"BIG\"\" ONE\",F\r\n"
      "\"TWO\nLINES\",N\r\n"
      "AFTER,M\r\n");
  ASSERT_EQ(races.size(), 1U);
  const std::vector<RaceRow>& rows = races[0].rows;
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[0].value(0), "SMITH, JONES");
  EXPECT_EQ(rows[1].value(0), "THE \"BIG\" ONE");
  EXPECT_EQ(rows[2].value(0), "TWO\nLINES");
  EXPECT_EQ(rows[2].line, 4U);
  EXPECT_EQ(rows[3].line, 6U) << "the row after a field of two lines";
}

// Line ends inside quoted fields that come blocks into the file, some across the end of a
// block, still count towards the lines of the rows after them.
TEST(RaceFileReader, LinesCountTheLineEndsOfQuotedFieldsFarIntoTheFile) {
  std::string text = "horse_name,sex\n";
  constexpr int horses = 6000;  // several blocks of the file
  std::vector<std::size_t> lines;
  std::size_t line = 2;
  for (int horse = 0; horse < horses; ++horse) {
    lines.push_back(line);
    const bool of_three_lines = horse >= horses / 2 && horse % 97 == 0;
    text += of_three_lines ? "\"NAME\nON THREE\nLINES " : "PLAIN NAME ";
    text += std::to_string(horse) + (of_three_lines ? "\",M\n" : ",M\n");
    line += of_three_lines ? 3 : 1;
  }
  const std::vector<RaceRows> races = read_races(text);
  ASSERT_EQ(races.size(), 1U);
  ASSERT_EQ(races[0].rows.size(), lines.size());
  for (std::size_t row = 0; row < lines.size(); ++row) {
    ASSERT_EQ(races[0].rows[row].line, lines[row]) << "row " << row;
  }
}

TEST(RaceFileReader, BlanksBelongToTheField) {
  const std::vector<RaceRows> races = read_races("horse_name,sex\n ALPHA ,M \n");
  EXPECT_EQ(races.at(0).rows.at(0).value(0), " ALPHA ");
  EXPECT_EQ(races.at(0).rows.at(0).value(column("sex")), "M ");
}

TEST(RaceFileReader, ALastRowWithoutLineEndAndAByteOrderMarkAreRead) {
  const std::vector<RaceRows> races = read_races("\xEF\xBB\xBFhorse_name,sex\nALPHA,M");
  ASSERT_EQ(races.size(), 1U);
  EXPECT_EQ(races[0].rows.at(0).value(column("sex")), "M");
  EXPECT_EQ(races[0].rows.at(0).line, 2U);
}

TEST(RaceFileReader, TheColumnsOfARatedRaceAreReadPast) {
  const std::vector<RaceRows> races =
      read_races("horse_name,rating_with_speed,rating_without_speed,rank\nALPHA,289,256,1\n");
  ASSERT_EQ(races.size(), 1U);
  EXPECT_EQ(races[0].rows.at(0).value(0), "ALPHA");
}

TEST(RaceFileReader, AHeaderWithoutRowsHasNoRace) {
  EXPECT_TRUE(read_races("horse_name,sex\n").empty());
}

TEST(RaceFileReader, SaysWhetherTheFileHasTheRaceColumn) {
  std::istringstream with("race,horse_name\n1,A\n");
  RaceFileReader reader(with, "with.csv");
  RaceRows race;
  EXPECT_TRUE(reader.has_race_column()) << "known before the first race is asked for";
  ASSERT_TRUE(reader.next_race(race)) << "and no row lost for it";
  EXPECT_EQ(race.rows.at(0).value(0), "A");
  std::istringstream without("horse_name\nA\n");
  RaceFileReader other(without, "without.csv");
  other.next_race(race);
  EXPECT_FALSE(other.has_race_column());
}

struct FaultCase {
  const char* text;
  const char* fault;
};

class UnreadableRaceFile : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnreadableRaceFile, NamesFileLineAndFault) {
  EXPECT_EQ(read_fault(GetParam().text), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableRaceFile,
    ::testing::Values(
        // nothing at all: no header names the columns
        FaultCase{"", "race.csv: no header row naming the columns"},
        // a column the entry does not have
        FaultCase{"horse_name,colour\nA,bay\n", "race.csv:1: unknown column \"colour\""},
        // column names are the values' names exactly
        FaultCase{"Horse_Name\nA\n", "race.csv:1: unknown column \"Horse_Name\""},
        // the same column twice would leave one of its values unread
        FaultCase{"sex,horse_name,sex\nM,A,F\n", "race.csv:1: column \"sex\" appears twice"},
        // a row with a field too many
        FaultCase{"horse_name,sex\nA,M\nB,F,X\n", "race.csv:3: 3 fields where the header names 2"},
        // a row with a field too few
        FaultCase{"horse_name,sex\nA\n", "race.csv:2: 1 fields where the header names 2"},
        // a quote in the middle of an unquoted field
        FaultCase{"horse_name,sex\nA\"B,M\n", "race.csv:2: quotes that do not pair up"},
        // a quoted field never closed
        FaultCase{"horse_name,sex\nA,M\n\"B,F\n",
                  "race.csv:3: the file ends inside a quoted field"}),
    [](const auto& fault_case) { return "case" + std::to_string(fault_case.index); });

TEST(RaceFileReader, AStreamThatFailsCannotBeRead) {
  std::istringstream input("horse_name\nA\n");
  input.setstate(std::ios::badbit);
  RaceFileReader reader(input, "broken.csv");
  RaceRows race;
  EXPECT_THROW(reader.next_race(race), RaceFileError);
}

}  // namespace
}  // namespace brantwood
