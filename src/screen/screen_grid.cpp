/*
 * ScreenGrid keeps the 80x25 cells in one row-major array, together with the cursor, the colours
 * and two change counters. Every cell access goes through at(), which throws ProgramError with the
 * illegal-function-call code for a position off the screen. Each cell change stamps its row
 * through mark_row_changed. Cell, cursor-position and border changes bump version_, but setting
 * foreground, background, cursor visibility or shape does not. Colours are clamped into the
 * palette when they are stored and again when a cell is made.
 */
#include "screen/screen_grid.h"

#include <algorithm>
#include <atomic>

#include "screen/colors.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

std::uint8_t palette_color(int color) {
  // Out-of-range colours are clamped, not refused: a negative colour becomes 0, and one above the
  // palette becomes palette_size - 1.
  return static_cast<std::uint8_t>(std::clamp(color, 0, pc_color::palette_size - 1));
}

std::uint64_t next_row_change() {
  // One counter is shared by every grid because it is a function-local static, so no stamp is
  // handed out twice in the program. Stamps start at 1.
  static std::atomic<std::uint64_t> changes{0};
  return changes.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool on_screen(int row, int column) {
  return row >= 1 && row <= screen_rows && column >= 1 && column <= screen_columns;
}

}  // namespace

// Clearing here stamps every row, so a fresh grid reads as changed on all 25 rows.
ScreenGrid::ScreenGrid() { clear(); }

void ScreenGrid::set_foreground(int color) { foreground_ = palette_color(color); }
void ScreenGrid::set_background(int color) { background_ = palette_color(color); }
void ScreenGrid::set_border(int color) {
  border_ = palette_color(color);
  // The border changes no cell but still bumps version_, so the change shows in version().
  ++version_;
}

void ScreenGrid::place_cursor(int row, int column) {
  if (!on_screen(row, column)) {
    throw ProgramError(
        error_code::illegal_function_call,
        "cursor placed at row " + std::to_string(row) + ", column " + std::to_string(column));
  }
  cursor_row_ = row;
  cursor_column_ = column;
  ++version_;
}

void ScreenGrid::clear() {
  // The blank takes the current colours, so a clear after set_background paints the whole screen
  // in that background.
  const Cell blank{' ', palette_color(foreground_), palette_color(background_)};
  cells_.fill(blank);
  for (int row = 1; row <= screen_rows; ++row) {
    mark_row_changed(row);
  }
  cursor_row_ = 1;
  cursor_column_ = 1;
  ++version_;
}

void ScreenGrid::write_text(std::string_view text, bool line_end) {
  for (const char character : text) {
    put_character(static_cast<unsigned char>(character));
  }
  if (line_end) {
    // On the last row a line end stays on row 25 instead of scrolling, though the column still
    // returns to 1.
    cursor_row_ = std::min(cursor_row_ + 1, screen_rows);
    cursor_column_ = 1;
  }
  ++version_;
}

void ScreenGrid::put_character(unsigned char character) {
  // After column 80 is written, cursor_column_ is 81, and the move to the next row happens only
  // here, before the next character. On row 25 at column 81, every further character is dropped.
  if (cursor_column_ > screen_columns) {
    if (cursor_row_ == screen_rows) {
      return;  // the last cell is written; the screen does not scroll
    }
    ++cursor_row_;
    cursor_column_ = 1;
  }
  at(cursor_row_, cursor_column_) =
      Cell{character, palette_color(foreground_), palette_color(background_)};
  mark_row_changed(cursor_row_);
  ++cursor_column_;
}

void ScreenGrid::put_at_cursor(unsigned char character, int foreground, int background) {
  // Uses the clamped cursor_column(), so after column 80 was filled this overwrites that cell
  // instead of reaching column 81. The cursor does not move.
  at(cursor_row_, cursor_column()) =
      Cell{character, palette_color(foreground), palette_color(background)};
  mark_row_changed(cursor_row_);
  ++version_;
}

void ScreenGrid::set_cell(int row, int column, Cell cell) {
  at(row, column) = cell;
  mark_row_changed(row);
  ++version_;
}

const Cell& ScreenGrid::cell(int row, int column) const {
  // The const_cast only reuses at()'s bounds check; at() computes an index and modifies nothing.
  return const_cast<ScreenGrid*>(this)->at(row, column);
}

std::span<const Cell, screen_columns> ScreenGrid::row_cells(int row) const {
  // Relies on a row's 80 cells lying next to each other in cells_. cell(row, 1) throws for a row
  // off the screen.
  return std::span<const Cell, screen_columns>(&cell(row, 1), screen_columns);
}

Cell& ScreenGrid::at(int row, int column) {
  if (!on_screen(row, column)) {
    throw ProgramError(error_code::illegal_function_call, "cell outside the screen at row " +
                                                              std::to_string(row) + ", column " +
                                                              std::to_string(column));
  }
  const auto index =
      (static_cast<std::size_t>(row - 1) * screen_columns) + static_cast<std::size_t>(column - 1);
  return cells_[index];
}

void ScreenGrid::mark_row_changed(int row) {
  // No bounds check here; every caller in this file passes a row already checked by at() or by a
  // loop bound.
  row_changes_[static_cast<std::size_t>(row - 1)] = next_row_change();
}

std::uint64_t ScreenGrid::row_change(int row) const {
  // .at() throws std::out_of_range for a bad row, not ProgramError.
  return row_changes_.at(static_cast<std::size_t>(row - 1));
}

std::string ScreenGrid::row_text(int row) const {
  std::string text;
  text.reserve(screen_columns);
  for (int column = 1; column <= screen_columns; ++column) {
    text.push_back(static_cast<char>(cell(row, column).character));
  }
  return text;
}

int ScreenGrid::cursor_column() const { return std::min(cursor_column_, screen_columns); }

}  // namespace brantwood
