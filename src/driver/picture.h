#pragma once

#include <array>
#include <cstddef>

#include "screen/screen_grid.h"

namespace brantwood {

// A full-screen picture of the screen driver: a character of the PC character set and a
// colour pair for each of the 80x25 cells. Rows and columns count from 1.
class Picture {
 public:
  // The cell at a position on the screen; throws std::out_of_range off the screen.
  const Cell& cell(int row, int column) const { return cells_.at(index(row, column)); }
  // Replaces the cell at a position on the screen; throws std::out_of_range off the screen.
  void set_cell(int row, int column, Cell cell) { cells_.at(index(row, column)) = cell; }

  // Copies every cell onto the grid; the grid's cursor and current colours stay as they are.
  void draw_on(ScreenGrid& grid) const;

  bool operator==(const Picture&) const = default;

 private:
  static std::size_t index(int row, int column);

  std::array<Cell, static_cast<std::size_t>(screen_rows) * screen_columns> cells_{};
};

}  // namespace brantwood
