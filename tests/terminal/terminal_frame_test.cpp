/*
 * Checks FrameComposer's reuse of earlier rows against compose_frame, which builds each frame from
 * nothing. One ScreenGrid and one composer persist across the steps. Each step changes the grid,
 * and may change the terminal size or colour depth. After each step, both frames are compared as
 * text. The steps cover single-cell edits, cursor-only moves, border changes, resizes, sizes below
 * the minimum and a loss of colour.
 */
#include "terminal/terminal_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brantwood {
namespace {

// The composer reuses the rows it composed before; after every change to the screen its
// frame must be the one composed afresh, whatever changed.
TEST(FrameComposer, GivesTheFrameComposedAfreshAfterEveryChange) {
  // One step: a named change to the grid plus the terminal size and colour depth to compose at.
  struct Step {
    const char* what;
    std::function<void(ScreenGrid&)> change;
    int rows;
    int columns;
    ColorDepth depth;
  };
  // Order matters: every step starts from the grid and composer state the earlier steps left
  // behind.
  const std::vector<Step> steps = {
      {"first picture",
       [](ScreenGrid& grid) {
         grid.place_cursor(3, 5);
         grid.write_text("Horse's name", false);
       },
       25, 80, ColorDepth::sixteen},
      {"a letter typed", [](ScreenGrid& grid) { grid.put_at_cursor('a', 0, 7); }, 25, 80,
       ColorDepth::sixteen},
      {"the last row changes",
       [](ScreenGrid& grid) {
         grid.set_cell(25, 80, Cell{'x', 14, 1});
       },
       25, 80, ColorDepth::sixteen},
      {"the cursor moves alone", [](ScreenGrid& grid) { grid.place_cursor(10, 10); }, 25, 80,
       ColorDepth::sixteen},
      {"the border colour changes", [](ScreenGrid& grid) { grid.set_border(1); }, 30, 90,
       ColorDepth::sixteen},
      {"a larger terminal", [](ScreenGrid&) {}, 40, 100, ColorDepth::sixteen},
      {"24 rows",
       [](ScreenGrid& grid) {
         grid.set_cell(1, 1, Cell{'#', 7, 0});
       },
       24, 80, ColorDepth::sixteen},
      {"too small",
       [](ScreenGrid& grid) {
         grid.set_cell(2, 2, Cell{'y', 7, 0});
       },
       20, 70, ColorDepth::sixteen},
      {"large again, no colours",
       [](ScreenGrid& grid) {
         grid.set_cell(2, 3, Cell{'z', 7, 0});
       },
       25, 80, ColorDepth::none},
  };
  ScreenGrid grid;
  FrameComposer composer;
  for (const Step& step : steps) {
    step.change(grid);
    const TerminalFrame& composed =
        composer.compose(grid, step.rows, step.columns, step.depth, true);
    TerminalFrame afresh;
    compose_frame(grid, step.rows, step.columns, step.depth, true, afresh);
    // frame_as_text gives both frames one text form, and step.what names the failing step.
    EXPECT_EQ(frame_as_text(composed), frame_as_text(afresh)) << step.what;
  }
}

}  // namespace
}  // namespace brantwood
