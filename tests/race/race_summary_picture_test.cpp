// The race summary's picture: both variants draw, keep to their colours, carry the table's
// headings and leave free what the program writes over them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driver/screen_driver.h"
#include "race/race_summary.h"
#include "race/race_table.h"
#include "screen/colors.h"
#include "screen/console_routines.h"
#include "screen/virtual_console.h"

namespace brantwood {
namespace {

// The screen after the picture command, drawn over a screen of other colours.
class Shown {
 public:
  // Colours are set and the screen cleared before the commands, so any cell the picture leaves
  // undrawn keeps colours of its own and first_unfit_cell reports it. The driver is attached
  // first, so the commands sent through the video channel reach it instead of being written as
  // characters into one cell.
  explicit Shown(const char* command) {
    console_.attach_video_device(&driver_);
    console_.set_colors(5, 4);
    console_.clear_screen();
    // This fixed command goes before the variant's command, as it also does in the summary tests.
    send_screen_command(console_, "~x:l=vske4sw/");
    send_screen_command(console_, command);
  }
  const ScreenGrid& grid() const { return console_.grid(); }

 private:
  // Declared before console_, so it is destroyed after the console that holds its address.
  ScreenDriver driver_;
  VirtualConsole console_;
};

// A picture command, paired with the background its free areas must keep.
struct Variant {
  const char* command;
  int background;
};

constexpr Variant variants[] = {{summary_picture_mono, pc_color::black},
                                {summary_picture_color, pc_color::blue}};

// The first cell of the area (rows and columns from 1, ends included) that is not a blank
// in the program's own colours, as "row,column".
std::string first_unfit_cell(const ScreenGrid& grid, int top, int left, int bottom, int right,
                             int background) {
  // Rows are scanned top to bottom and each row left to right, so a report names the topmost
  // misfit and, within that row, the leftmost one.
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      const Cell& cell = grid.cell(row, column);
      if (cell.character != ' ' || cell.foreground != pc_color::bright_white ||
          cell.background != background) {
        return std::to_string(row) + "," + std::to_string(column);
      }
    }
  }
  // An empty result means every cell is a blank in bright white on the given background.
  return "";
}

TEST(RaceSummaryPicture, LeavesFreeWhatTheProgramWrites) {
  for (const Variant& variant : variants) {
    const Shown picture(variant.command);
    const ScreenGrid& grid = picture.grid();
    // substr(1, 13) takes columns 2 to 14, so the leading blank of the expected text must be in
    // column 2.
    EXPECT_EQ(grid.row_text(2).substr(1, 13), " RACE SUMMARY") << variant.command;
    // Each area is one the program fills later. The streamed text names the area that held the
    // misfit.
    EXPECT_EQ(first_unfit_cell(grid, 2, 49, 2, 78, variant.background), "") << "ranked by";
    EXPECT_EQ(first_unfit_cell(grid, 6, 2, 20, 79, variant.background), "") << "the horses";
    EXPECT_EQ(first_unfit_cell(grid, 22, 2, 22, 79, variant.background), "") << "the margin";
    EXPECT_EQ(first_unfit_cell(grid, 23, 42, 23, 78, variant.background), "") << "position";
    EXPECT_EQ(first_unfit_cell(grid, 25, 1, 25, 80, variant.background), "") << "the keys";
  }
}

TEST(RaceSummaryPicture, HeadsTheColumnsOfTheTableAndExplainsTheMark) {
  for (const Variant& variant : variants) {
    const Shown picture(variant.command);
    const ScreenGrid& grid = picture.grid();
    EXPECT_EQ(grid.row_text(4).substr(2, table_heading(true).size()), table_heading(true))
        << variant.command;
    EXPECT_EQ(grid.row_text(23).substr(2, mark_legend.size()), mark_legend);
  }
}

TEST(RaceSummaryPicture, VariantsShareTheDrawingAndKeepToTheirColours) {
  const Shown mono(summary_picture_mono);
  const Shown color(summary_picture_color);
  // The mono variant may use only these three colours, for both foreground and background.
  const std::set<int> monochrome = {pc_color::black, pc_color::light_grey, pc_color::bright_white};
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& grey = mono.grid().cell(row, column);
      const Cell& coloured = color.grid().cell(row, column);
      // Both variants must draw the same character in every cell; only their colours may differ.
      EXPECT_EQ(grey.character, coloured.character) << row << "," << column;
      EXPECT_TRUE(monochrome.contains(grey.foreground) && monochrome.contains(grey.background))
          << row << "," << column;
      // The colour variant keeps every background below 8.
      EXPECT_LT(coloured.background, 8) << row << "," << column;
    }
  }
}

}  // namespace
}  // namespace brantwood
