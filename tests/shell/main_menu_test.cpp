/*
 * Tests run_main_menu on a bare VirtualConsole. The menu draws a title, instructions and five
 * entry lines, and it highlights one entry by exchanging the text and back colours. Arrow keys
 * move the highlight, and the function returns the number of the chosen entry. Scripted keys drive
 * the menu. When the script runs out the console throws ScriptExhausted, so a test can inspect the
 * screen while the menu is still waiting.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "screen/virtual_console.h"
#include "support/keys.h"

namespace brantwood::testing {
namespace {

// Text colour 15 and back colour 1; the highlight checks below use these two values.
const DisplaySettings colour{true, 15, 1, 1};

struct MenuRun {
  int choice = 0;
  int bells = 0;
  std::vector<int> highlighted;  // the highlighted entry after each step (before the last key)
};

// Entry lines start on row 11 at column 20 and are 35 characters wide. Columns are 1-based, so
// substr needs column minus 1.
constexpr int first_entry_row = 11;
constexpr int line_column = 20;
constexpr int line_length = 35;

// The entry whose line is in the highlight colours, 0 for none.
int highlighted_entry(const VirtualConsole& console) {
  // Looks only at each line's first cell. If two lines looked highlighted, the later one would be
  // returned.
  int found = 0;
  for (int entry = 1; entry <= 5; ++entry) {
    const Cell& first = console.grid().cell(first_entry_row + entry - 1, line_column);
    if (first.foreground == colour.back_color && first.background == colour.text_color) {
      found = entry;
    }
  }
  return found;
}

TEST(MainMenu, DrawsTitleInstructionsAndFiveEntryLines) {
  VirtualConsole console;
  console.set_colors(15, 1);
  console.clear_screen();
  // The menu waits for a key after drawing; the throw stops it there so the drawing can be
  // checked.
  EXPECT_THROW(run_main_menu(console, colour), ScriptExhausted);
  const auto& grid = console.grid();
  EXPECT_EQ(grid.row_text(8).substr(27, 22), " THE HANDICAPPER MENU ");
  EXPECT_EQ(grid.row_text(9).substr(19, 40), "Use <ARROWS> to select <ENTER> to Choose");
  const char* lines[] = {
      " 1  HANDICAP A RACE                ", " 2  SET MONITOR TYPE               ",
      " 3  ABOUT THE ENHANCED HANDICAPPER ", " 4  REGISTRATION FORM              ",
      " 5  QUIT THE PROGRAM               "};
  for (int entry = 1; entry <= 5; ++entry) {
    EXPECT_EQ(grid.row_text(10 + entry).substr(line_column - 1, line_length), lines[entry - 1]);
  }
  // The highlight covers the whole line of entry 1, blanks included, and nothing more.
  for (int column = line_column; column < line_column + line_length; ++column) {
    EXPECT_EQ(grid.cell(11, column).background, 15) << column;
    EXPECT_EQ(grid.cell(11, column).foreground, 1) << column;
  }
  // The cells just left and right of the line, and the row below, keep the back colour.
  EXPECT_EQ(grid.cell(11, line_column - 1).background, 1);
  EXPECT_EQ(grid.cell(11, line_column + line_length).background, 1);
  EXPECT_EQ(grid.cell(12, line_column).background, 1);
}

TEST(MainMenu, KeysMoveChooseOrRingTheBell) {
  // As its case says, this extended key only moves the highlight; Enter then chooses entry 3.
  const Key extended_three = Key::extended('3');
  const struct {
    const char* name;
    std::vector<Key> keys;
    int choice;
    int bells;
  } cases[] = {
      {"enter at once", {enter}, 1, 0},
      {"digit chooses at once", {key_of('3')}, 3, 0},
      {"digit after moving", {down, down, key_of('1')}, 1, 0},
      {"up wraps to the last", {up, enter}, 5, 0},
      {"down wraps to the first", {up, down, enter}, 1, 0},
      {"plain H and P move", {key_of('P'), key_of('P'), key_of('H'), enter}, 2, 0},
      {"extended digit scan moves only", {extended_three, enter}, 3, 0},
      {"useless keys ring",
       {key_of('0'), key_of('6'), key_of('9'), escape, left, right, f1, key_of('h'), key_of('p'),
        key_of('x'), backspace, key_of('4')},
       4,
       11},
      {"keys without a PC code of their own ring",
       {Key::extended(15), Key::extended(116), Key::extended(134), Key::extended(255),
        key_of('\x01'), key_of('\x13'), key_of('2')},
       2,
       6},
  };
  // In the useless-keys case, 11 keys ring and '4' chooses. Lowercase h and p ring, while H and P
  // move. In the next case six keys ring before '2' chooses.
  for (const auto& c : cases) {
    VirtualConsole console;
    console.script_keys(c.keys);
    EXPECT_EQ(run_main_menu(console, colour), c.choice) << c.name;
    EXPECT_EQ(console.bells(), c.bells) << c.name;
    // The menu returns on its choosing key and reads nothing past it, so each script is used up
    // exactly.
    EXPECT_EQ(console.keys_left(), 0u) << c.name;
  }
}

TEST(MainMenu, HighlightFollowsTheArrowsAndStaysOnUselessKeys) {
  VirtualConsole console;
  // Up from entry 1 wraps to entry 5.
  console.script_keys({up});
  EXPECT_THROW(run_main_menu(console, colour), ScriptExhausted);
  EXPECT_EQ(highlighted_entry(console), 5);

  VirtualConsole other;
  // '7' and escape each ring and leave the highlight on entry 3.
  other.script_keys({down, down, key_of('7'), escape});
  EXPECT_THROW(run_main_menu(other, colour), ScriptExhausted);
  EXPECT_EQ(highlighted_entry(other), 3);
  EXPECT_EQ(other.bells(), 2);
}

TEST(MainMenu, KeysTypedAheadArePolledAwayAndTheScreenIsClearedOnReturn) {
  VirtualConsole console;
  console.type_ahead({key_of('5'), key_of('5')});
  console.script_keys({key_of('2')});
  // Both typed-ahead '5's are discarded, so the scripted '2' is the choice.
  EXPECT_EQ(run_main_menu(console, colour), 2);
  // Returning clears the screen in the back colour, entry lines included.
  EXPECT_EQ(console.grid().row_text(11), std::string(80, ' '));
  EXPECT_EQ(console.grid().cell(11, 20).background, 1);
}

}  // namespace
}  // namespace brantwood::testing
