// Number fields behave like a calculator display: the editor's entry modes.
#include <gtest/gtest.h>

#include "forms/field_editor.h"
#include "forms/form_session.h"

namespace brantwood {
namespace {

using namespace testing;

// Each case gives field 1 a number picture, range and initial text, then feeds it keys. When
// cursor is set, editing must still be in field 1 at that position; when empty, the editor must
// have moved to field 2.
struct NumberCase {
  const char* why;
  const char* picture;
  const char* minimum;
  const char* maximum;
  const char* initial;
  std::vector<Key> keys;
  const char* text;           // field 1 afterwards
  std::optional<int> cursor;  // cursor_pos while still in field 1
};

// Field 1 is the number under test; field 2 is where the editor goes next.
FormSession number_form(const NumberCase& c) {
  // Field 1 sits at column 20 of row 5 and is as long as its picture. Field 2, at column 40, is a
  // three-character text field holding "abc".
  return FormSession(field_record(20, 5, static_cast<int>(std::string(c.picture).size()), "N",
                                  c.picture, c.minimum, c.maximum) +
                         field_record(40, 5, 3, "C", "XXX"),
                     {c.initial, "abc"});
}

TEST(FieldEditorNumbers, EntryModes) {
  // Worked case for a failed check, range 1 to 12: "1" gives " 1" and "3" shifts in to "13". The
  // field is full and 13 fails the check, so it re-enters in fresh entry, where "4" replaces the
  // value as " 4".
  const NumberCase cases[] = {
      {"the first digit replaces the value", "##", "0", "99", " 1", typed("7"), " 7", 2},
      {"digits shift in until the field is full, then it is left", "##", "0", "99", " 1",
       typed("73"), "73", std::nullopt},
      {"a minus sign with blanks to its left starts the number", "###", "-99", "999", "  5",
       typed("-5"), " -5", 3},
      {"digits shift in ahead of the decimals", "##.##", "0", "99", " 1.00", typed("12"), "12.00",
       4},
      {"the point moves to the decimals", "##.##", "0", "99", " 1.00", typed("7.25"), " 7.25",
       std::nullopt},
      {"a point at the last position leaves the field", "##", "0", "99", " 5", typed("."), " 5",
       std::nullopt},
      {"Left switches to overtype", "##", "0", "99", "12", keys({{left}, typed("3")}), "32", 2},
      {"Left stops on the first blank left of the number", "###", "0", "999", "  5",
       keys({{left, left}, typed("7")}), " 75", 3},
      {"Home and End do nothing, not even end fresh entry", "##", "0", "99", " 5",
       keys({{home, end}, typed("7")}), " 7", 2},
      {"F1 does not end fresh entry", "##", "0", "99", " 5", keys({{f1}, typed("7")}), " 7", 2},
      {"Ins in the integer part drops the first character",
       "###",
       "0",
       "999",
       " 12",
       {insert},
       "120",
       3},
      {"Del closes up from the left and keeps fresh entry", "###", "0", "999", "123",
       keys({{del}, typed("4")}), "  4", 3},
      {"Del in the decimals closes up from the right", "##.##", "0", "99", "12.34",
       keys({{right, right, del}}), "12.30", 5},
      {"Right at the units of a field without decimals leaves it",
       "##",
       "0",
       "99",
       " 5",
       {right},
       " 5",
       std::nullopt},
      {"a failed check re-enters the field in fresh entry", "##", "1", "12", " 5", typed("134"),
       " 4", 2},
      {"Up leaves only a field that passes its check", "##", "1", "12", " 0", {up}, " 0", 2},
      {"Left from the first position checks the field before leaving", "##", "1", "12", "13",
       keys({{left, left}, typed("7")}), " 7", 2},
      {"a blank is only admitted with blanks to its left", "###", "0", "999", "100", typed("12 "),
       " 12", 3},
  };
  for (const NumberCase& c : cases) {
    FormSession session = number_form(c);
    // edit returns a FieldExit only when the editor leaves field 1, and both the stored text and
    // the screen must match.
    const std::optional<FieldExit> exit = session.edit(c.keys);
    EXPECT_EQ(session.text(1), c.text) << c.why;
    EXPECT_EQ(session.shown(1), c.text) << c.why;
    if (c.cursor) {
      EXPECT_FALSE(exit.has_value()) << c.why;
      EXPECT_EQ(session.cursor_pos(), *c.cursor) << c.why;
      // The screen cursor is at row 5, column 20 plus the position minus 1; position 2 gives
      // column 21.
      EXPECT_EQ(session.cursor(), std::make_pair(5, 20 + *c.cursor - 1)) << c.why;
    } else {
      EXPECT_EQ(exit, FieldExit::moved) << c.why;
      EXPECT_EQ(session.current_field(), 2) << c.why;
    }
  }
}

TEST(FieldEditorNumbers, AMinusSignAfterDigitsIsRejected) {
  // Digits stand left of the cursor, so the minus sign is refused: the text stays and edit returns
  // no exit.
  FormSession session(field_record(20, 5, 3, "N", "###", "-999", "999"), {" 100"});
  EXPECT_FALSE(session.edit(typed("-")));
  EXPECT_EQ(session.text(1), "100");
  // The rejection text shows on the message line; the check reads 59 characters from index 10.
  EXPECT_EQ(session.message_line().substr(10, 59),
            " Only numeric values can be entered here. Please re-enter. ");
}

}  // namespace
}  // namespace brantwood
