/*
 * These tests check the console and printer routines against a VirtualConsole and a
 * CapturePrinter. They cover centring text on the screen and on the page, clearing a centred
 * status row, waiting by the console clock, sending commands through the video channel, trimming
 * blanks, and the grid's cursor bounds and wrapping. Each test builds its own console or printer,
 * drives one routine, and then reads back cells, colours, cursor, video log, clock or printed
 * lines.
 */
#include "screen/console_routines.h"

#include <gtest/gtest.h>

#include <limits>

#include "screen/program_error.h"
#include "screen/virtual_console.h"
#include "system/printer.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

int first_column_of(const VirtualConsole& console, int row, const std::string& text) {
  // row_text is indexed from 0, so 1 is added to give the column counted from 1.
  return static_cast<int>(console.grid().row_text(row).find(text)) + 1;
}

TEST(Centring, TextsStartWhereTheRoundedDownHalfSays) {
  // The expected start column is (width - length) / 2 rounded down, with a width of 60 for the
  // narrow routine and 80 otherwise. For example, 41 characters give 9.5 and start in column 9,
  // and 59 give 10.5 and start in column 10.
  const struct {
    bool narrow;  // print_centered_60 rather than print_centered
    std::size_t length;
    int column;
  } cases[] = {
      {true, 41, 9},   {true, 42, 9},   {true, 53, 3},  {true, 20, 20},  {true, 34, 13},
      {false, 26, 27}, {false, 59, 10}, {false, 78, 1}, {false, 55, 12},
  };
  for (const auto& c : cases) {
    VirtualConsole console;
    const std::string text(c.length, 'A');
    if (c.narrow) {
      print_centered_60(console, 19, text);
    } else {
      print_centered(console, 19, text);
    }
    EXPECT_EQ(first_column_of(console, 19, text), c.column) << c.length;
  }
}

TEST(Centring, KeepsTheCursorVisibilityAndUsesTheCurrentColours) {
  VirtualConsole console;
  // The false argument hides the cursor, and centring must leave it hidden.
  console.place_cursor(1, 1, false);
  console.set_colors(0, 7);
  print_centered_60(console, 5, "xy");
  EXPECT_FALSE(console.grid().cursor_visible());
  // "xy" centred in 60 starts at (60 - 2) / 2 = 29 and takes the background set just before.
  EXPECT_EQ(console.grid().cell(5, 29).background, 7);
}

TEST(ClearRowCentered, BlanksColumnsOneToSeventyEightAndLeavesTheColoursSet) {
  VirtualConsole console;
  console.place_cursor(25, 1);
  // Row 25 is filled with '#' so that any cell left untouched stays visible.
  console.write_text(std::string(80, '#'));
  // The two blanks are centred as in print_centered: (80 - 2) / 2 = 39, so they go to columns 39
  // and 40.
  clear_row_centered(console, 25, 15, 1, "  ");
  const auto& grid = console.grid();
  EXPECT_EQ(grid.row_text(25), std::string(78, ' ') + "##");
  EXPECT_EQ(grid.cell(25, 1).background, 1);
  EXPECT_EQ(grid.cell(25, 40).foreground, 15);
  EXPECT_EQ(grid.cell(25, 79).background, 0) << "columns 79 and 80 keep what they held";
  EXPECT_EQ(grid.foreground(), 15);
  EXPECT_EQ(grid.background(), 1);
  EXPECT_EQ(grid.cursor_column(), 41) << "the two blanks went to columns 39 and 40";
}

TEST(PrinterRoutines, CentredLinesColumnsAndMoney) {
  CapturePrinter printer;
  // 59 characters get 9 leading spaces and 26 characters get 26, which fits (78 - length) / 2
  // rounded down.
  lprint_centered(printer, std::string(59, 'x'));
  lprint_centered(printer, "Software Registration Form");
  printer.write_text("Total registion fee: ");
  // Amounts come with two decimals and are padded to the same width, so 5 is printed as "$ 5.00".
  printer.money_amount(30);
  // Writing an empty text with the line ending closes the line.
  printer.write_text("", true);
  printer.money_amount(5);
  printer.money_amount(0);
  printer.go_to_column(3);  // already past column 3: a new line comes first
  printer.write_text("x", true);
  // At the start of a line, going to column 0 adds nothing.
  printer.go_to_column(0);
  printer.write_text("y");
  // The form feed is appended to the current line and counted as a page.
  printer.form_feed();
  const auto lines = printer.lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(9, ' ') + std::string(59, 'x'));
  EXPECT_EQ(lines[1], std::string(26, ' ') + "Software Registration Form");
  EXPECT_EQ(lines[2], "Total registion fee: $30.00");
  EXPECT_EQ(lines[3], "$ 5.00$ 0.00");
  EXPECT_EQ(lines[4], "  x");
  EXPECT_EQ(lines[5], "y\f");
  EXPECT_EQ(printer.pages(), 1);
}

TEST(WaitSeconds, CountsWholeSecondsOfTheClockAcrossTheMinute) {
  // The end second is the start plus the whole seconds waited, taken modulo 60. For example, 58 +
  // 3 gives 1, and 1e10 is 40 modulo 60, so 10 + 40 + 5 gives 55. Infinity and NaN leave the clock
  // where it was.
  const struct {
    int start_second;
    double seconds;
    int end_second;
  } cases[] = {{58, 3, 1},
               {10, 3, 13},
               {10, 60, 10},
               {10, 0, 10},
               {30, 2.5, 32},
               {10, 1e10 + 5, 55},  // beyond any int: still counted modulo the minute
               {10, std::numeric_limits<double>::infinity(), 10},
               {10, std::numeric_limits<double>::quiet_NaN(), 10}};
  for (const auto& c : cases) {
    VirtualConsole console;
    console.set_clock(9, 59, c.start_second);
    wait_seconds(console, c.seconds);
    // The seconds are read from index 6 of the time and compared as two digits.
    EXPECT_EQ(console.time_of_day().substr(6),
              (c.end_second < 10 ? "0" : "") + std::to_string(c.end_second))
        << c.start_second << " + " << c.seconds;
  }
}

TEST(SendScreenCommand, EveryCharacterGoesThroughTheVideoChannelInOrder) {
  VirtualConsole console;
  console.place_cursor(3, 7);
  send_screen_command(console, "~x:s=vske340/");
  EXPECT_EQ(console.video_log(), "~x:s=vske340/");
  // Without a screen driver every character lands in the same cell, light grey on black.
  EXPECT_EQ(console.grid().cell(3, 7).character, '/');
  EXPECT_EQ(console.grid().cell(3, 7).foreground, 7);
  // The command moves the cursor no further than its starting column.
  EXPECT_EQ(console.grid().cursor_column(), 7);
  // An empty command adds nothing to the log.
  send_screen_command(console, "");
  EXPECT_EQ(console.video_log().size(), 13u);
}

TEST(TrimBlanks, DropsOnlyLeadingAndTrailingBlanks) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {{" 12/95 ", "12/95"},
               {"   ", ""},
               {"", ""},
               {"A B", "A B"},
               {"1234               ", "1234"},
               {"\tx ", "\tx"},
               {"  /  ", "/"}};
  for (const auto& c : cases) {
    EXPECT_EQ(trim_blanks(c.text), c.trimmed) << '"' << c.text << '"';
  }
}

TEST(ScreenGrid, CursorOffTheScreenIsAnError) {
  VirtualConsole console;
  // Rows run from 1 to 25 and columns from 1 to 80; each pair lies one step outside an edge.
  for (const auto& [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    try {
      console.place_cursor(row, column);
      // This is reached only if place_cursor did not throw.
      ADD_FAILURE() << row << "," << column;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), error_code::illegal_function_call);
    }
  }
}

TEST(ScreenGrid, WritingWrapsAtColumnEightyAndNeverScrolls) {
  VirtualConsole console;
  // "ab" fills columns 79 and 80, and "cd" wraps to the start of row 25.
  console.place_cursor(24, 79);
  console.write_text("abcd");
  EXPECT_EQ(console.grid().row_text(24).substr(78), "ab");
  EXPECT_EQ(console.grid().row_text(25).substr(0, 2), "cd");
  console.place_cursor(25, 79);
  // Writing past column 80 of the last row must not scroll, so row 1 stays blank and the cursor
  // stays on row 25.
  console.write_text("xyz", true);
  EXPECT_EQ(console.grid().row_text(25).substr(78), "xy");
  EXPECT_EQ(console.grid().row_text(1).substr(0, 1), " ");
  EXPECT_EQ(console.grid().cursor_row(), 25);
}

}  // namespace
}  // namespace brantwood
