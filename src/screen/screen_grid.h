#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brantwood {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
inline constexpr int message_row = 25;

// One cell of the text screen: a character (a byte of the PC character set) and its
// colour pair.
struct Cell {
  unsigned char character = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const Cell&) const = default;
};

// The cursor's shape as the first and last scan line of the character cell.
struct CursorShape {
  int first_line = 6;
  int last_line = 7;
  bool operator==(const CursorShape&) const = default;
};

// The logical 80x25 text screen with its cursor and colours. Both console backends keep
// one, so that writing, clearing and cursor rules are the same on the terminal and in
// the tests. Rows and columns count from 1.
class ScreenGrid {
 public:
  ScreenGrid();

  // Sets the colours for later writes and clears; the border is only remembered.
  void set_foreground(int color);
  void set_background(int color);
  void set_border(int color);

  // Places the cursor; throws ProgramError (illegal function call) off the screen.
  void place_cursor(int row, int column);
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  void set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }

  // Every cell becomes a blank in the current colours; the cursor goes home.
  void clear();

  // Writes the characters from the cursor on in the current colours; a line end moves the
  // cursor to column 1 of the next row. Writing past column 80 goes on at the next row;
  // nothing is written past the last cell (the screen never scrolls).
  void write_text(std::string_view text, bool line_end);

  // Puts one character with the given colours into the cell under the cursor without
  // moving the cursor (the video BIOS's write-character service).
  void put_at_cursor(unsigned char character, int foreground, int background);

  // Replaces one cell; rows and columns must be on the screen.
  void set_cell(int row, int column, Cell cell);
  const Cell& cell(int row, int column) const;
  // The 80 cells of one row, for a renderer that reads them all.
  std::span<const Cell, screen_columns> row_cells(int row) const;

  // The characters of one row (80 bytes).
  std::string row_text(int row) const;

  int cursor_row() const { return cursor_row_; }
  // The cursor column, 1 to 80; after a write that filled column 80 it stays on 80 and
  // the next character goes to the next row.
  int cursor_column() const;
  bool cursor_visible() const { return cursor_visible_; }
  CursorShape cursor_shape() const { return cursor_shape_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  int border() const { return border_; }

  // Bumped by every change to cells or cursor, so a renderer can tell what is new.
  std::uint64_t version() const { return version_; }

  // A number given to the row's cells at each change, never given twice in the program
  // (whatever the grid), so a renderer that saw the same number has these cells already.
  std::uint64_t row_change(int row) const;

 private:
  void put_character(unsigned char character);
  Cell& at(int row, int column);
  void mark_row_changed(int row);

  std::array<Cell, static_cast<std::size_t>(screen_rows) * screen_columns> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;  // may be screen_columns + 1 after writing the last column
  bool cursor_visible_ = true;
  CursorShape cursor_shape_{};
  int foreground_ = 7;
  int background_ = 0;
  int border_ = 0;
  std::uint64_t version_ = 0;
  std::array<std::uint64_t, screen_rows> row_changes_{};
};

}  // namespace brantwood
