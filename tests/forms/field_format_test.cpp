/*
 * normalise_field_text is checked as a pure function of a field definition and a text, and it
 * returns the text fitted to the field's picture. A FormSession built from records shows what the
 * form draws at the start. Number pictures keep a right-aligned integer part and fill or cut the
 * decimals. Other pictures are cut or blank-padded to the field's length, and text and date fields
 * also get their leftmost literals written in.
 */
#include "forms/field_format.h"

#include <gtest/gtest.h>

#include "forms/form_session.h"
#include "screen/virtual_console.h"

namespace brantwood {
namespace {

using testing::field_of;

// "##.##" holding " 7.5" shows the decimals padded with zeros to " 7.50". "12.345" shows extra
// decimals cut, giving "12.34" and not rounding up.
TEST(NormaliseFieldText, NumbersAreRightAlignedOnTheUnitsPosition) {
  const struct {
    const char* picture;
    const char* text;
    const char* shown;
  } cases[] = {
      {"##", " 0", " 0"},
      {"##", "", " 0"},
      {"###", "   ", "  0"},
      {"##", " 7", " 7"},
      {"##", "7", " 7"},
      {"###", " 100", "100"},
      {"##", " 7.5", " 7"},  // decimals without room are dropped, not rounded
      {"##", " 9.9", " 9"},
      {"##", " 150", "15"},  // too wide: leftmost digits kept
      {"##", "-5", "-5"},
      {"###", " 12", " 12"},
      {"##", "  5", " 5"},
      {"##.##", " 7.5", " 7.50"},
      {"##.##", " 0", " 0.00"},
      {"##.##", "12.345", "12.34"},
      {"###.#", " 45", " 45.0"},
      {"#.#", " 12.5", "2.5"},
      // a picture that starts with its point, or ends with it
      {".##", "", "0.0"},
      {".##", " 1.5", ".50"},
      {"##.", " 12.25", "12."},
      {"##.", " 0", " 0."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalise_field_text(field_of("N", c.picture), c.text), c.shown)
        << c.picture << " holding '" << c.text << "'";
  }
}

// Literals are written over whatever stood at their positions, not inserted. "148" is padded to
// "148   " and gets colons at positions 2 and 5, so the 4 is lost and "1:8 : " results.
TEST(NormaliseFieldText, TextsAreFittedAndGetTheirLeftmostLiterals) {
  const struct {
    const char* type;
    const char* picture;
    int literal_count;
    const char* text;
    const char* shown;
  } cases[] = {
      {"C", "UUUUU", 0, "", "     "},
      {"C", "UUU", 0, "ABCDEFG", "ABC"},
      {"C", "99/88", 1, "  /", "  /  "},
      {"C", "8:88:8", 2, "148", "1:8 : "},
      {"C", "8:88:8", 2, "000000", "0:00:0"},  // whatever stood at the colons
      {"C", "9/9/9", 1, "12345", "1/345"},     // only the leftmost literal
      {"C", "9/9/9", 0, "12345", "12345"},
      {"D", "99/99/99", 2, "123456", "12/45/  "},
      {"Y", "U:U", 1, "abc", "abc"},  // only text and date fields get literals
      {"M", "U", 0, "mf", "m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalise_field_text(field_of(c.type, c.picture, c.literal_count), c.text), c.shown)
        << c.type << " " << c.picture << " holding '" << c.text << "'";
  }
}

// The text field's empty text is padded to five blanks, and " 7" is right-aligned in "###" as "
// 7".
TEST(FormatFields, DrawsEveryFieldInItsColoursWithTheCursorHidden) {
  using testing::field_record;
  testing::FormSession session(
      field_record(10, 3, 5, "C", "UUUUU") + field_record(20, 4, 3, "N", "###", "0", "200"),
      {"", " 7"});
  EXPECT_EQ(session.text(1), "     ");
  EXPECT_EQ(session.text(2), "  7");
  EXPECT_EQ(session.shown(2), "  7");
  const ScreenGrid& grid = session.console.grid();
  for (int column = 10; column < 15; ++column) {
    EXPECT_EQ(grid.cell(3, column), (Cell{' ', 0, 7})) << column;
  }
  EXPECT_EQ(grid.cell(3, 15), Cell{});  // nothing past the field
  EXPECT_FALSE(grid.cursor_visible());
  // The cursor is left at column 23, one past field 2's cells at columns 20 to 22, and the test
  // expects this position even though the cursor is hidden.
  EXPECT_EQ(session.cursor(), std::make_pair(4, 23));
}

}  // namespace
}  // namespace brantwood
