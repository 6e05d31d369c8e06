/*
 * Turns 1-based screen positions into offsets in the flat cell array, and copies a whole picture
 * cell by cell onto a ScreenGrid.
 */
#include "driver/picture.h"

#include <stdexcept>
#include <string>

namespace brantwood {

std::size_t Picture::index(int row, int column) {
  if (row < 1 || row > screen_rows || column < 1 || column > screen_columns) {
    throw std::out_of_range("picture cell at row " + std::to_string(row) + ", column " +
                            std::to_string(column));
  }
  // Cells are stored row after row, so row 2, column 3 lands at screen_columns + 2, just past the
  // whole first row.
  return (static_cast<std::size_t>(row - 1) * screen_columns) +
         static_cast<std::size_t>(column - 1);
}

void Picture::draw_on(ScreenGrid& grid) const {
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      grid.set_cell(row, column, cell(row, column));
    }
  }
}

}  // namespace brantwood
