/*
 * GridConsole carries out the console's screen requests on its ScreenGrid, applying each colour or
 * cursor setting only when it is given. A video character goes to the attached video device when
 * there is one, and otherwise the grid writes it itself.
 */
#include "screen/colors.h"
#include "screen/console.h"

namespace brantwood {

void GridConsole::set_colors(std::optional<int> foreground, std::optional<int> background,
                             std::optional<int> border) {
  if (foreground) {
    grid_.set_foreground(*foreground);
  }
  if (background) {
    grid_.set_background(*background);
  }
  if (border) {
    grid_.set_border(*border);
  }
}

void GridConsole::place_cursor(std::optional<int> row, std::optional<int> column,
                               std::optional<bool> visible, std::optional<CursorShape> shape) {
  // When only one of row and column is given, the other keeps its current value. The current
  // column is read clamped to 80, so a cursor parked past the last column can still be placed. The
  // grid throws ProgramError for a position off the screen.
  if (row || column) {
    grid_.place_cursor(row.value_or(grid_.cursor_row()), column.value_or(grid_.cursor_column()));
  }
  if (visible) {
    grid_.set_cursor_visible(*visible);
  }
  if (shape) {
    grid_.set_cursor_shape(*shape);
  }
}

void GridConsole::clear_screen() { grid_.clear(); }

void GridConsole::write_text(std::string_view text, bool line_end) {
  grid_.write_text(text, line_end);
}

void GridConsole::write_video_char(char character) {
  // The device receives the grid too, so it can change cells itself.
  if (video_device_ != nullptr) {
    video_device_->receive(character, grid_);
    return;
  }
  // Without a driver the character is written in the cell under the cursor with the
  // attribute light grey on black, and the cursor stays.
  grid_.put_at_cursor(static_cast<unsigned char>(character), pc_color::light_grey, pc_color::black);
}

void GridConsole::set_display_enabled(bool enabled) { display_enabled_ = enabled; }

}  // namespace brantwood
