// Reading race files: the columns, the races, the lines of the rows and the faults that
// make a file unreadable.
#include "race/race_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Everything a reading gives, written out: each race's name, each row's line and values,
// and the fault that stopped the reading, if any.
std::string reading_of(const std::string& text) {
  std::istringstream input(text);
  RaceFileReader reader(input, "race.csv");
  std::string reading;
  try {
    RaceRows race;
    while (reader.next_race(race)) {
      reading += "race [" + race.race + "]\n";
      for (const RaceRow& row : race.rows) {
        reading += std::to_string(row.line) + ":";
        for (std::size_t index = 0; index < entry_value_count; ++index) {
          reading += " [" + std::string(row.value(index)) + "]";
        }
        reading += "\n";
      }
    }
  } catch (const RaceFileError& error) {
    reading += std::string("fault ") + error.what() + "\n";
  }
  return reading;
}

// The same text with its first field put in quotes, which means the same to a CSV reader
// but sends the whole file through the reading of quoted text.
std::string with_first_field_quoted(std::string text) {
  const std::size_t start =
      text.find_first_not_of("\r\n", text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
  if (start == std::string::npos) {
    return text;
  }
  const std::size_t end = std::min(text.find_first_of(",\r\n", start), text.size());
  text.insert(end, "\"");
  text.insert(start, "\"");
  return text;
}

// Text without a quote is split by a reading of its own; text with quotes goes through
// libcsv. Both must give the same rows, lines and faults.
class QuoteFreeReading : public ::testing::TestWithParam<const char*> {};

TEST_P(QuoteFreeReading, GivesWhatTheReadingOfQuotedTextGives) {
  const std::string text = GetParam();
  const std::string quoted = with_first_field_quoted(text);
  ASSERT_NE(quoted, text) << "the case must have a field to quote";
  EXPECT_EQ(reading_of(text), reading_of(quoted));
}

INSTANTIATE_TEST_SUITE_P(
    LineEndsAndFields, QuoteFreeReading,
    ::testing::Values(
        "race,horse_name,sex\n1,A,M\n1,B,F\n2,C,N\n",     // line feeds
        "race,horse_name,sex\r\n1,A,M\r\n2,B,F\r\n",      // carriage return and line feed
        "horse_name,sex\rA,M\rB,F\r",                     // carriage returns alone
        "horse_name,sex\r\rA,M\n\r\nB,F\n\n\n",           // empty lines of every kind
        "\n\r\nhorse_name,sex\nA,M\n",                    // empty lines before the header
        "horse_name,sex\nA,M\nB,F",                       // no line end after the last row
        "horse_name,sex\nA,M\nB,",                        // the last row ends in an empty field
        "horse_name,sex\nA,\n,F\n,\n",                    // empty fields at either end
        "horse_name\nA\n\nB\n",                           // one column, an empty line between
        "\xEF\xBB\xBFhorse_name,sex\r\nA,M\r\n",          // a byte order mark
        " horse_name,sex\nA,M\n",                         // a blank belongs to the column's name
        "horse_name,sex\n A , M \n\t,\tF\n",              // blanks and tabs belong to the field
        "horse_name,sex\nA,M\nB,F,X\n",                   // a field too many
        "horse_name,sex\r\n\r\nA\r\n",                    // a field too few, after an empty line
        "horse_name,colour\nA,bay\n",                     // an unknown column
        "sex,horse_name,sex\nM,A,F\n",                    // a column twice
        "horse_name,sex\n",                               // a header alone
        "horse_name,sex",                                 // a header without a line end
        "horse_name,sex\nA,M\n\xC3\x89LAN,F\n\x01,N\n"),  // bytes beyond ASCII and controls
    [](const auto& text_case) { return "case" + std::to_string(text_case.index); });

// A file of many blocks whose blocks end anywhere: inside a field, between the carriage
// return and the line feed of a line end, in a run of empty lines.
std::string many_block_file(std::string_view line_end) {
  std::string text = "race,horse_name,sex,speed_rating";
  text += line_end;
  for (int horse = 0; horse < 30000; ++horse) {
    text += std::to_string(horse / 7) + ",HORSE " + std::to_string(horse) + ",M," +
            std::to_string(horse % 131);
    text += line_end;
    if (horse % 13 == 0) {
      text += line_end;
    }
  }
  return text;
}

TEST(RaceFileReader, AQuoteFreeFileOfManyBlocksReadsAsAQuotedOne) {
  for (const std::string_view line_end : {"\n", "\r\n", "\r"}) {
    const std::string text = many_block_file(line_end);
    EXPECT_EQ(reading_of(text), reading_of(with_first_field_quoted(text)))
        << "line end of " << line_end.size() << " characters";
  }
}

TEST(RaceFileReader, AQuoteFarIntoTheFileHandsTheRestToTheReadingOfQuotedText) {
  std::string text = many_block_file("\r\n");
  // Far past the first block, a quoted name holding a comma, and after it a line longer
  // than a block.
  const std::size_t far = text.find("\r\n", text.size() / 2) + 2;
  text.insert(far, "0,\"QUOTED, WITH A COMMA\",M,5\r\n");
  const std::size_t farther = text.find("\r\n", far + text.size() / 4) + 2;
  text.insert(farther, "0," + std::string(100000, 'L') + ",F,9\r\n");
  const std::string reading = reading_of(text);
  EXPECT_EQ(reading, reading_of(with_first_field_quoted(text)));
  EXPECT_NE(reading.find("[QUOTED, WITH A COMMA]"), std::string::npos);
  EXPECT_NE(reading.find(std::string(100000, 'L')), std::string::npos);
}

TEST(RaceFileReader, ALineLongerThanABlockInAQuoteFreeFileIsRead) {
  std::string text = "horse_name,sex\nA,M\n" + std::string(200000, 'N') + ",F\nB,N\n";
  const std::string reading = reading_of(text);
  EXPECT_EQ(reading, reading_of(with_first_field_quoted(text)));
  EXPECT_NE(reading.find("3: [" + std::string(200000, 'N') + "]"), std::string::npos);
  EXPECT_NE(reading.find("4: [B]"), std::string::npos);
}

TEST(RaceFileReader, AStreamThatFailsCannotBeRead) {
  std::istringstream input("horse_name\nA\n");
  input.setstate(std::ios::badbit);
  RaceFileReader reader(input, "broken.csv");
  RaceRows race;
  EXPECT_THROW(reader.next_race(race), RaceFileError);
}

}  // namespace
}  // namespace brantwood
