/*
 * Checks the help text the horse form shows for each field, first as data and then as drawn on a
 * console. The expected_help table is the single source: expected_lines picks each field's lines
 * from it to compare with horse_field_help, and the column test derives each start column from the
 * text's length. The HelpWindow fixture paints every row with '#' before each test, so the drawing
 * tests can see which cells show_field_help and clear_help_window overwrite, which they leave
 * alone, and what an earlier help leaves behind.
 */
#include "handicap/horse_form_help.h"

#include <gtest/gtest.h>

#include "screen/virtual_console.h"

namespace brantwood {
namespace {

// One help line as the user sees it: its field, row, starting column and exact text.
struct ExpectedLine {
  int field;
  int row;
  // One-based screen column where the text starts; only the column test reads it, and it must
  // equal (60 - length) / 2.
  int column;
  const char* text;
};

// The help of every field, trailing blanks included; the columns follow from the lengths.
constexpr ExpectedLine expected_help[] = {
    {1, 19, 8, "Type a space, followed by the horse's name."},
    {2, 18, 5, "Enter the number opposite the appropriate distance"},
    {2, 19, 3, "1> 4-1/2 FUR  4> 6 FUR      7> 1 mi      10> 1-1/8 mi"},
    {2, 20, 3, "2> 5 FUR      5> 6-1/2 FUR  8> 1 mi 70   11> 1-1/4 mi"},
    {2, 21, 3, "3> 5-1/2 FUR  6> 7 FUR      9> 1-1/16 m  12> 1-1/2 mi"},
    {3, 18, 5, "Enter the number opposite the appropriate distance"},
    {3, 19, 3, "1> 4-1/2 FUR  4> 6 FUR      7> 1 mi      10> 1-1/8 mi"},
    {3, 20, 3, "2> 5 FUR      5> 6-1/2 FUR  8> 1 mi 70   11> 1-1/4 mi"},
    {3, 21, 3, "3> 5-1/2 FUR  6> 7 FUR      9> 1-1/16 m  12> 1-1/2 mi"},
    {4, 19, 12, "Enter the horse's SPEED RATING here."},
    {5, 19, 15, "Enter the track variant here."},
    {6, 18, 9, "For Half-mile time, enter leader's time at"},
    {6, 19, 9, "1/2-mile point in horse's last race       "},
    {6, 20, 9, "on a fast or sloppy track, i.e., 48:2     "},
    {7, 18, 10, "For final time, enter winner's final    "},
    {7, 19, 10, "time in this horse's last race          "},
    {7, 20, 10, "on a fast or sloppy track, i.e., 1:48:2"},
    {8, 19, 12, "Type M if horse is male or gelding."},
    {8, 20, 16, "Type F if horse is a filly."},
    {8, 21, 13, "Type N to disregard sex of horse."},
    {9, 18, 9, "If horse won last race on a fast or sloppy"},
    {9, 19, 9, "track, type \"Y\" in thie space. If the     "},
    {9, 20, 9, "horse did not win its last race type \"N\"  "},
    {10, 19, 7, "Enter the number of lengths behind the winner"},
    {10, 20, 7, "this horse finished in his last race.        "},
    {11, 19, 10, "Enter weight horse carried in last race."},
    {12, 19, 9, "Enter weight horse will carry in this race"},
    {13, 19, 8, "If jockey LAST race has won more than 10% of"},
    {13, 20, 9, "his races, type a Y in this blank.        "},
    {14, 19, 8, "If jockey THIS race has won more than 10% of"},
    {14, 20, 9, "his races, type a Y in this blank.        "},
    {15, 19, 8, "Enter the horse's post position in THIS race"},
    {16, 18, 5, "If the horse was the favorite in his last race on"},
    {16, 19, 7, "a fast or sloppy track but did NOT win, type Y"},
    {16, 20, 5, "in this blank. To determine if a horse was a fav-"},
    {16, 21, 6, "orite, look for a * next to his dollar odds.   "},
    {17, 18, 23, "CLASS FACTORS"},
    {17, 19, 9, "If horse is moving UP in class, type \"U\"  "},
    {17, 20, 9, "If horse is moving DOWN in class, type D "},
    {17, 21, 9, "If horse is staying in SAME class, type S"},
};

// Gathers one field's lines in table order as row and text. horse_field_help must give the same
// lines in the same order for the vector comparison to pass, and a field with no entries gives an
// empty vector.
std::vector<HelpLine> expected_lines(int field) {
  std::vector<HelpLine> lines;
  for (const ExpectedLine& line : expected_help) {
    if (line.field == field) {
      lines.push_back({line.row, line.text});
    }
  }
  return lines;
}

TEST(HorseFieldHelp, EveryFieldHasItsLinesExactly) {
  for (int field = 1; field <= 17; ++field) {
    EXPECT_EQ(horse_field_help(field), expected_lines(field)) << "field " << field;
  }
  // Fields 0 and 18 lie just outside the form's 1 to 17 and must get no help at all, not a
  // neighbour's.
  EXPECT_TRUE(horse_field_help(0).empty());
  EXPECT_TRUE(horse_field_help(18).empty());
}

// Centring is in 60 columns with integer division: "CLASS FACTORS" has 13 characters, so (60 - 13)
// / 2 = 23, and field 1's 43-character line gives 8. The two bounds then keep the first and last
// character inside help_window's columns.
TEST(HorseFieldHelp, EachLineStartsAtItsColumnInsideTheWindow) {
  for (const ExpectedLine& line : expected_help) {
    const int length = static_cast<int>(std::string_view(line.text).size());
    EXPECT_EQ((60 - length) / 2, line.column) << line.text;
    EXPECT_GE(line.column, help_window::column);
    EXPECT_LE(line.column + length - 1, help_window::column + help_window::width - 1);
  }
}

class HelpWindow : public ::testing::Test {
 protected:
  // Fills the screen with a pattern, so every cell the window writes can be told apart.
  void SetUp() override {
    // Colours 4 on 2 differ from the help's 15 on 1, so a repainted cell can be told apart by
    // colour as well as by text.
    console.set_colors(4, 2);
    for (int row = 1; row <= screen_rows; ++row) {
      console.place_cursor(row, 1);
      // One '#' fewer than the screen width, so the last column stays blank; the row checks below
      // expect 79 '#' and then a blank.
      console.write_text(std::string(screen_columns - 1, '#'));
    }
  }
  VirtualConsole console;
  DisplaySettings settings{true, 15, 1, 1};
};

// Field 8 has no row-18 line, yet that row must still be blanked. row_text is zero-based, so
// substr(1, 59) covers columns 2 to 60, index 0 is column 1 and index 60 on is column 61 on.
TEST_F(HelpWindow, ShowsTheHelpInTheNormalColoursOverABlankWindow) {
  show_field_help(console, settings, 8);
  const std::string blank_59(59, ' ');
  const std::string rows[] = {blank_59,
                              "          Type M if horse is male or gelding.              ",
                              "              Type F if horse is a filly.                  ",
                              "           Type N to disregard sex of horse.               "};
  for (int row = 18; row <= 21; ++row) {
    const std::string shown = console.grid().row_text(row);
    EXPECT_EQ(shown.substr(1, 59), rows[row - 18]) << "row " << row;
    EXPECT_EQ(shown[0], '#') << "column 1 is left alone";
    EXPECT_EQ(shown.substr(60, 19), std::string(19, '#')) << "columns 61 on are left alone";
    for (int column = 2; column <= 60; ++column) {
      EXPECT_EQ(console.grid().cell(row, column).foreground, 15);
      EXPECT_EQ(console.grid().cell(row, column).background, 1);
    }
  }
  // Rows 17 and 22 keep the pattern, so the window is rows 18 to 21 and no more.
  EXPECT_EQ(console.grid().row_text(17), std::string(79, '#') + " ");
  EXPECT_EQ(console.grid().row_text(22), std::string(79, '#') + " ");
}

// Field 2 fills all four rows and field 5 only row 19, so the blank rows 18 and 21 show that a new
// help blanks the whole window first, not just the rows it uses.
TEST_F(HelpWindow, ANewHelpReplacesTheLongerOneBefore) {
  show_field_help(console, settings, 2);
  show_field_help(console, settings, 5);
  EXPECT_EQ(console.grid().row_text(18).substr(1, 59), std::string(59, ' '));
  EXPECT_EQ(console.grid().row_text(19).substr(1, 59),
            "             Enter the track variant here.                 ");
  EXPECT_EQ(console.grid().row_text(21).substr(1, 59), std::string(59, ' '));
}

// Even with no help drawn, clearing must leave 15 on 1 as the console's current colours for
// whatever is written next. Only the 59 window cells turn blank; the '#' at columns 1 and 61
// stays.
TEST_F(HelpWindow, ClearingLeavesTheNormalColoursSet) {
  clear_help_window(console, settings);
  EXPECT_EQ(console.grid().foreground(), 15);
  EXPECT_EQ(console.grid().background(), 1);
  for (int row = 18; row <= 21; ++row) {
    EXPECT_EQ(console.grid().row_text(row).substr(0, 61), "#" + std::string(59, ' ') + "#");
  }
}

}  // namespace
}  // namespace brantwood
