/*
 * read_field_records turns a text block of comma-separated records, one per line, into
 * FieldDefinition values in block order. The items are column, row, length, a quoted type letter,
 * a quoted picture, minimum, maximum, two colours and the literal count. A malformed record makes
 * it throw ProgramError with internal_error rather than return part of the block. load_field_table
 * copies the first given number of records into a FieldTable, whose indexing runs from 1 to
 * field_capacity and throws outside that range.
 */
#include "forms/field_record_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/shipped_field_tables.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

using testing::horse_form_block;
using testing::order_form_block;

// The returned vector counts from 0, so records[1] is the second record, while FieldTable numbers
// fields from 1.
TEST(FieldRecordReader, ReadsTheColumnBeforeTheRowAndEveryItemInOrder) {
  const auto records = read_field_records(horse_form_block);
  // The shipped horse block has 17 records, the most a block may hold.
  ASSERT_EQ(records.size(), 17u);
  const FieldDefinition& distance = records[1];
  EXPECT_EQ(distance.column, 26);
  EXPECT_EQ(distance.row, 4);
  EXPECT_EQ(distance.length, 2);
  EXPECT_EQ(distance.field_type, FieldType::number);
  EXPECT_EQ(distance.picture, "##");
  EXPECT_EQ(distance.minimum, 1.0f);
  EXPECT_EQ(distance.maximum, 12.0f);
  EXPECT_EQ(distance.field_fg, 0);
  EXPECT_EQ(distance.field_bg, 7);
  EXPECT_EQ(distance.literal_count, 0);
  // The time picture has two colons and a literal count of 2, one for each literal.
  EXPECT_EQ(records[6].picture, "8:88:8");
  EXPECT_EQ(records[6].literal_count, 2);
}

// Empty minimum and maximum items, written as ",,", read as 0.
TEST(FieldRecordReader, ReadsEmptyItemsAsZero) {
  const auto records = read_field_records(order_form_block);
  ASSERT_EQ(records.size(), 14u);
  const FieldDefinition& expiry = records[10];
  EXPECT_EQ(expiry.column, 70);
  EXPECT_EQ(expiry.row, 18);
  EXPECT_EQ(expiry.picture, "99/88");
  EXPECT_EQ(expiry.minimum, 0.0f);
  EXPECT_EQ(expiry.maximum, 0.0f);
  EXPECT_EQ(expiry.literal_count, 1);
}

TEST(FieldRecordReader, KeepsCommasAndBlanksInsideQuotesAndSkipsBlankLines) {
  // The leading blank line and the trailing "\r\n\n" add no records. Blanks around unquoted items
  // are ignored, and the comma inside the quoted picture stays part of it.
  const auto records = read_field_records("\n 1, 1, 3, \"C\", \"9,9\", -5, 7.5, 15, 1, 1\r\n\n");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].picture, "9,9");
  EXPECT_EQ(records[0].field_type, FieldType::text);
  EXPECT_EQ(records[0].minimum, -5.0f);
  EXPECT_EQ(records[0].maximum, 7.5f);
  EXPECT_EQ(records[0].field_fg, 15);
}

// Each entry breaks one rule. A record needs exactly ten items, numeric items that parse and
// closed quotes. The picture must be at least as long as the field, the field must have a position
// and must end by column 80 and row 25, and the literal count must not be negative. A number needs
// its units place held by #. A column near the int maximum must also be refused.
TEST(FieldRecordReader, RefusesMalformedRecordsAsInternalErrors) {
  const char* bad_records[] = {
      "1,1,2,\"N\",\"##\",1,12,0,7",          // nine items
      "1,1,2,\"N\",\"##\",1,12,0,7,0,0",      // eleven items
      "x,1,2,\"N\",\"##\",1,12,0,7,0",        // the column is not a number
      "1,1,2,\"N\",\"##\",1,twelve,0,7,0",    // the maximum is not a number
      "1,1,2,\"N\",\"##,1,12,0,7,0",          // the picture's quote is never closed
      "1,1,3,\"N\",\"##\",1,12,0,7,0",        // picture shorter than the field
      "1,1,0,\"C\",\"\",,,0,7,0",             // a field of no positions
      "79,1,3,\"C\",\"XXX\",,,0,7,0",         // runs past column 80
      "2147483647,1,2,\"C\",\"XX\",,,0,7,0",  // starts far past column 80
      "1,26,1,\"C\",\"X\",,,0,7,0",           // below the last row
      "1,1,1,\"C\",\"X\",,,0,7,-1",           // a negative literal count
      "1,1,3,\"N\",\".##\",0,1,0,7,0",        // a number with no place for its units
      "1,1,2,\"N\",\"#:\",0,9,0,7,0",         // a number whose units place is a literal
  };
  for (const char* record : bad_records) {
    // Only ProgramError is caught, so any other exception also fails the test.
    try {
      read_field_records(record);
      ADD_FAILURE() << "accepted: " << record;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), error_code::internal_error) << record;
    }
  }
}

// Only the five upper-case letters N, C, D, M and Y are accepted, each alone inside the quotes.
TEST(FieldRecordReader, ReadsEachTypeLetterAndRefusesAnyOther) {
  const struct {
    const char* letter;
    std::optional<FieldType> type;  // nothing when the record is refused
  } cases[] = {
      {"N", FieldType::number}, {"C", FieldType::text},
      {"D", FieldType::date},   {"M", FieldType::male_female},
      {"Y", FieldType::yes_no}, {"X", std::nullopt},  // no such type
      {"n", std::nullopt},                            // the letters are upper case
      {"", std::nullopt},                             // no type at all
      {"NC", std::nullopt},                           // two letters
      {" C", std::nullopt},  // a blank inside the quotes belongs to the item
  };
  for (const auto& c : cases) {
    // Every record has length 1 and picture "#", so the type letter is the only item that varies.
    const std::string record = std::string("1,1,1,\"") + c.letter + "\",\"#\",,,0,7,0";
    try {
      const auto records = read_field_records(record);
      ASSERT_EQ(records.size(), 1u) << record;
      EXPECT_EQ(records[0].field_type, c.type) << record;
    } catch (const ProgramError& error) {
      EXPECT_EQ(c.type, std::nullopt) << "refused: " << record;
      EXPECT_EQ(error.code(), error_code::internal_error) << record;
      // The refusal's text must mention "field type", which tells this error apart from the
      // record's other checks.
      EXPECT_NE(std::string(error.what()).find("field type"), std::string::npos) << error.what();
    }
  }
}

// field_capacity copies of the record are read in full. One more makes the whole block refused,
// with a message naming 17.
TEST(FieldRecordReader, RefusesABlockOfMoreThanSeventeenRecords) {
  const std::string record = "1,1,1,\"C\",\"X\",,,0,7,0\n";
  std::string block;
  for (int i = 0; i < field_capacity; ++i) {
    block += record;
  }
  EXPECT_EQ(read_field_records(block).size(), static_cast<std::size_t>(field_capacity));
  block += record;
  try {
    read_field_records(block);
    ADD_FAILURE() << "an eighteenth record was accepted";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), error_code::internal_error);
    EXPECT_NE(std::string(error.what()).find("more than 17"), std::string::npos);
  }
}

TEST(LoadFieldTable, ReadsFieldCountRecordsFromTheBlock) {
  FieldTable table;
  // Only the first three records of the horse block are loaded, and table[1] is the first of them.
  load_field_table(table, horse_form_block, 3);
  EXPECT_EQ(table.field_count, 3);
  EXPECT_EQ(table[1].length, 29);
  EXPECT_EQ(table[3].column, 43);
}

TEST(LoadFieldTable, RefusesAFieldCountBeyondTheBlock) {
  FieldTable table;
  // The order block holds 14 records, so a count of 15 has no record to read for the last field.
  EXPECT_THROW(load_field_table(table, order_form_block, 15), ProgramError);
}

TEST(FieldTable, RefusesFieldNumbersOutsideTheTable) {
  FieldTable table;
  // Field 0 and field_capacity + 1 lie outside the table, and field_capacity itself is the last
  // valid number.
  EXPECT_THROW(table[0], ProgramError);
  EXPECT_THROW(table[field_capacity + 1], ProgramError);
  EXPECT_NO_THROW(table[field_capacity]);
}

}  // namespace
}  // namespace brantwood
