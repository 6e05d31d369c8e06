/*
 * The edit helpers are checked as pure functions of a field definition or a text and a 1-based
 * position, with no console involved. On text and date fields they act only on the run of editable
 * positions from the cursor up to the next literal, whose end run_end gives. Number fields treat
 * the integer part and the decimals as separate runs. The number-entry helpers build the text that
 * a typed digit produces.
 */
#include "forms/field_text_edits.h"

#include <gtest/gtest.h>

#include "forms/form_session.h"

namespace brantwood {
namespace {

using testing::field_of;

// k is the 1-based cursor position at which the edit is made.
struct EditCase {
  const char* type;
  const char* picture;
  int literal_count;
  const char* text;
  int k;
  const char* expected;
};

TEST(DeleteAt, ClosesUpTheTextAtTheCursor) {
  // In a number, the digits before k slide right and a blank enters at the left, so "123" with k 2
  // loses the 2 and becomes " 13".
  const EditCase cases[] = {
      {"N", "###", 0, "123", 3, " 12"},  // the integer part closes up from the left
      {"N", "###", 0, "123", 2, " 13"},
      {"N", "###", 0, "123", 1, " 23"},
      {"N", "##.##", 0, "12.34", 4, "12.40"},  // decimals close up from the right
      {"N", "##.##", 0, "12.34", 5, "12.30"},
      {"C", "UUUUU", 0, "ABCDE", 2, "ACDE "},
      {"C", "UUUUU", 0, "ABCDE", 5, "ABCD "},
      {"C", "8:88:8", 2, "1:23:4", 3, "1:3 :4"},  // only positions 3 and 4 change
      {"C", "8:88:8", 2, "1:23:4", 4, "1:2 :4"},
      {"C", "8:88:8", 2, "1:23:4", 6, "1:23: "},
      {"C", "99/88", 1, "12/34", 1, "2 /34"},
      {"Y", "U", 0, "Y", 1, " "},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(delete_at(field_of(c.type, c.picture, c.literal_count), c.text, c.k), c.expected)
        << c.picture << " '" << c.text << "' at " << c.k;
  }
}

TEST(InsertAt, OpensAPlaceAtTheCursor) {
  // In a number, the integer part up to k moves left and a 0 fills position k. " 12" at 2 becomes
  // "1", then 0, then the untouched 2, giving "102".
  const EditCase cases[] = {
      {"N", "###", 0, "123", 3, "230"},  // the first character is lost
      {"N", "###", 0, " 12", 2, "102"},          {"N", "###", 0, "123", 1, "023"},
      {"N", "##.##", 0, "12.34", 4, "12.03"},  // the last decimal is lost
      {"C", "UUUUU", 0, "ABCDE", 2, "A BCD"},    {"C", "UUUUU", 0, "ABCDE", 5, "ABCD "},
      {"C", "8:88:8", 2, "1:23:4", 3, "1: 2:4"},  // the run ends at the next colon
      {"C", "8:88:8", 2, "1:23:4", 1, " :23:4"}, {"C", "99/88", 1, "12/34", 4, "12/ 3"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(insert_at(field_of(c.type, c.picture, c.literal_count), c.text, c.k), c.expected)
        << c.picture << " '" << c.text << "' at " << c.k;
  }
}

TEST(NumberEntryTexts, FreshEntryShiftInAndOvertype) {
  // fresh_number_text starts a number from the first typed character, putting blanks before it and
  // zeros in the decimals. shift_in moves positions 1 to k left and puts the new character at k,
  // so " 7" with 3 at position 2 gives "73".
  EXPECT_EQ(fresh_number_text(field_of("N", "##"), 2, '7'), " 7");
  EXPECT_EQ(fresh_number_text(field_of("N", "###"), 3, '-'), "  -");
  EXPECT_EQ(fresh_number_text(field_of("N", "##.##"), 2, '4'), " 4.00");
  EXPECT_EQ(fresh_number_text(field_of("N", "##.##"), 1, '4'), "4.000");
  EXPECT_EQ(shift_in(" 7", 2, '3'), "73");
  EXPECT_EQ(shift_in("  7.50", 3, '3'), " 73.50");
  EXPECT_EQ(overtype_at("123", 2, '9'), "193");
}

TEST(RunEnd, StopsBeforeTheNextLiteralOrAtTheEnd) {
  const FieldDefinition time = field_of("C", "8:88:8", 2);
  // Position 1 of "8:88:8" is followed by a colon, so its run ends where it starts. From 3 or 4
  // the run ends at 4.
  EXPECT_EQ(run_end(time, 1), 1);
  EXPECT_EQ(run_end(time, 3), 4);
  EXPECT_EQ(run_end(time, 4), 4);
  EXPECT_EQ(run_end(time, 6), 6);
}

}  // namespace
}  // namespace brantwood
