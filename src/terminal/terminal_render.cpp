#include <string_view>

#include "terminal/curses_include.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_picture.h"

namespace brantwood {
namespace {

constexpr std::string_view enlarge_notice = "Please enlarge the terminal to 80x25";

constexpr int cursor_hidden = 0;
constexpr int cursor_normal = 1;
constexpr int cursor_big = 2;
// A cursor covering this many scan lines of the cell or more shows as the block cursor.
constexpr int big_cursor_lines = 4;

constexpr int terminal_colors_per_slot = 16;
constexpr int white = 7;
constexpr int black = 0;

int cursor_mode_for(const ScreenGrid& grid) {
  if (!grid.cursor_visible()) {
    return cursor_hidden;
  }
  const CursorShape shape = grid.cursor_shape();
  const bool big = shape.first_line > shape.last_line ||
                   shape.last_line - shape.first_line + 1 >= big_cursor_lines;
  return big ? cursor_big : cursor_normal;
}

}  // namespace

void TerminalConsole::render_if_changed() {
  const ScreenGrid& screen_grid = grid();
  if (screen_ == nullptr || !display_enabled()) {
    return;
  }
  if (shown_.valid && shown_.version == screen_grid.version() &&
      shown_.cursor_visible == screen_grid.cursor_visible() &&
      shown_.cursor_shape == screen_grid.cursor_shape()) {
    return;
  }
  render();
  shown_ = {screen_grid.version(), screen_grid.cursor_visible(), screen_grid.cursor_shape(), true};
}

void TerminalConsole::render() {
  if (terminal_too_small()) {
    show_enlarge_notice();
  } else {
    const int top = (LINES - screen_rows) / 2;
    const int left = (COLS - screen_columns) / 2;
    draw_margin(top, left);
    draw_cells(top, left);
    place_terminal_cursor(top, left);
  }
  wrefresh(stdscr);
}

bool TerminalConsole::terminal_too_small() const {
  return LINES < screen_rows || COLS < screen_columns;
}

void TerminalConsole::show_enlarge_notice() {
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, enlarge_notice.data(),
             std::min(COLS, static_cast<int>(enlarge_notice.size())));
  if (cursor_mode_ != cursor_hidden) {
    curs_set(cursor_hidden);
    cursor_mode_ = cursor_hidden;
  }
}

void TerminalConsole::draw_margin(int top, int left) {
  if (LINES == screen_rows && COLS == screen_columns) {
    return;
  }
  const int border = grid().border();
  cchar_t blank;
  const wchar_t text[] = {L' ', L'\0'};
  const TerminalLook look = terminal_look(white, border, depth_);
  const short pair = depth_ == ColorDepth::none ? 0 : color_pair(look.foreground, look.background);
  setcchar(&blank, text, A_NORMAL, pair, nullptr);
  const int right = left + screen_columns;
  for (int y = 0; y < LINES; ++y) {
    if (y < top || y >= top + screen_rows) {
      mvwhline_set(stdscr, y, 0, &blank, COLS);
      continue;
    }
    if (left > 0) {
      mvwhline_set(stdscr, y, 0, &blank, left);
    }
    if (right < COLS) {
      mvwhline_set(stdscr, y, right, &blank, COLS - right);
    }
  }
}

void TerminalConsole::draw_cells(int top, int left) {
  const ScreenGrid& screen_grid = grid();
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& cell = screen_grid.cell(row, column);
      put_cell(top + row - 1, left + column - 1, shown_character(cell.character, unicode_),
               cell.foreground, cell.background);
    }
  }
}

void TerminalConsole::put_cell(int y, int x, char32_t character, int pc_foreground,
                               int pc_background) {
  const TerminalLook look = terminal_look(pc_foreground, pc_background, depth_);
  attr_t attributes = A_NORMAL;
  if (look.bold) {
    attributes |= A_BOLD;
  }
  if (look.reverse) {
    attributes |= A_REVERSE;
  }
  const short pair = depth_ == ColorDepth::none ? 0 : color_pair(look.foreground, look.background);
  const wchar_t text[] = {static_cast<wchar_t>(character), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attributes, pair, nullptr);
  // The bottom-right cell of the terminal reports an error (the cursor cannot move on)
  // but is drawn all the same.
  mvwadd_wch(stdscr, y, x, &cell);
}

void TerminalConsole::place_terminal_cursor(int top, int left) {
  const ScreenGrid& screen_grid = grid();
  const int mode = cursor_mode_for(screen_grid);
  if (mode != cursor_mode_) {
    if (mode == cursor_big) {
      // Some terminals' "very visible" sequence (screen, tmux) only changes the cursor's
      // look and does not show a hidden cursor: show it first.
      curs_set(cursor_normal);
    }
    curs_set(mode);
    cursor_mode_ = mode;
  }
  wmove(stdscr, top + screen_grid.cursor_row() - 1, left + screen_grid.cursor_column() - 1);
}

short TerminalConsole::color_pair(int foreground, int background) {
  // Curses' pair 0 is white on black already (the default colours are never used, as the
  // PC look needs real black), so that pair costs nothing.
  if (foreground == white && background == black) {
    return 0;
  }
  const auto slot = static_cast<std::size_t>(foreground * terminal_colors_per_slot + background);
  if (pairs_[slot] >= 0) {
    return pairs_[slot];
  }
  if (next_pair_ >= COLOR_PAIRS) {
    return 0;  // every pair is taken; a wrong colour beats a failure
  }
  init_pair(next_pair_, static_cast<short>(foreground), static_cast<short>(background));
  pairs_[slot] = next_pair_;
  return next_pair_++;
}

}  // namespace brantwood
