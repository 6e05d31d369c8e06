#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_grid.h"
#include "terminal/terminal_colors.h"

namespace brantwood {

// A terminal look in four bytes, so that rows of cells compare as plain memory.
struct CellLook {
  std::int8_t foreground = 7;
  std::int8_t background = 0;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
  static CellLook of(const TerminalLook& look);
};

// One cell of the terminal as the program wants it shown.
struct FrameCell {
  char32_t character = U' ';
  CellLook look;
  bool operator==(const FrameCell&) const = default;
};
static_assert(sizeof(FrameCell) == 8, "cells are compared as memory: no padding");

enum class CursorLook { hidden, normal, big };

// The whole terminal as it should look after an update: every cell, margin included,
// and the cursor. Rows and columns count from 0 here, as the terminal's do.
struct TerminalFrame {
  int rows = 0;
  int columns = 0;
  std::vector<FrameCell> cells;
  int cursor_row = 0;
  int cursor_column = 0;
  CursorLook cursor = CursorLook::hidden;
  // A mark for each row that no other content of that row ever has (0, or none at all:
  // unmarked): a painter that drew a row with the same mark need not read it again.
  std::vector<std::uint64_t> row_marks;

  const FrameCell& at(int row, int column) const;
  FrameCell& at(int row, int column);
};

// How the 80x25 screen fits a terminal of that size: whole (centred, with a margin in
// the border colour around it), without its first row (a terminal of exactly 24 rows:
// that row only ever holds the frame's top edge), or not at all.
enum class ScreenFit { whole, without_top_row, too_small };
ScreenFit screen_fit(int rows, int columns);

// Shown instead of the screen when the terminal is too small for it.
inline constexpr std::string_view enlarge_notice = "Please enlarge the terminal to 80x24";

// Fills the frame (reusing its storage) with the screen as a terminal of that size shows
// it, in that colour depth, with line drawing characters or ASCII stand-ins.
void compose_frame(const ScreenGrid& grid, int rows, int columns, ColorDepth depth, bool unicode,
                   TerminalFrame& frame);

// Composes the frame again at every update, working out only the rows of the screen that
// changed since the frame before (a typed key changes one or two), so that an update
// touches little memory besides them.
class FrameComposer {
 public:
  const TerminalFrame& compose(const ScreenGrid& grid, int rows, int columns, ColorDepth depth,
                               bool unicode);
  const TerminalFrame& frame() const { return frame_; }

 private:
  struct Layout {
    int rows = 0;
    int columns = 0;
    ColorDepth depth = ColorDepth::none;
    bool unicode = false;
    int border = 0;
    bool operator==(const Layout&) const = default;
  };
  void remember_rows(const ScreenGrid& grid);

  TerminalFrame frame_;
  bool composed_ = false;
  Layout layout_;
  std::array<std::uint64_t, screen_rows> composed_changes_{};
};

// The frame as text, for a test to compare with what a terminal emulator made of the
// output: a first line "frame ROWS COLUMNS cursor ROW COLUMN LOOK", then for each row
// its characters (UTF-8) on one line and its looks on the next, four characters a cell:
// foreground and background as hex digits, bold and reverse as 0 or 1.
std::string frame_as_text(const TerminalFrame& frame);

}  // namespace brantwood
