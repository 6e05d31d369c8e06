/*
 * Turns the 80x25 ScreenGrid into a TerminalFrame the size of the whole terminal. screen_fit()
 * decides whether the screen fits whole, without its first row or not at all; compose_frame() then
 * either fills the margin in the border colour, writes each row through cached character and
 * colour tables and places the cursor, or shows only the enlarge notice. FrameComposer keeps one
 * frame and, while the layout stays the same, recomposes only rows whose change counter moved,
 * giving each rewritten row a fresh mark so a painter can skip rows it already drew.
 * frame_as_text() prints a frame for tests.
 */
#include "terminal/terminal_frame.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "screen/colors.h"
#include "terminal/terminal_picture.h"

namespace brantwood {
namespace {

// A cursor covering this many scan lines of the cell or more shows as the block cursor.
constexpr int big_cursor_lines = 4;

CursorLook cursor_look_for(const ScreenGrid& grid) {
  if (!grid.cursor_visible()) {
    return CursorLook::hidden;
  }
  const CursorShape shape = grid.cursor_shape();
  const bool big = shape.first_line > shape.last_line ||
                   shape.last_line - shape.first_line + 1 >= big_cursor_lines;
  return big ? CursorLook::big : CursorLook::normal;
}

void compose_notice(int columns, ColorDepth depth, TerminalFrame& frame) {
  const CellLook plain = CellLook::of(terminal_look(pc_color::light_grey, pc_color::black, depth));
  // Every cell is reset first, so nothing of an earlier screen survives around the notice.
  std::fill(frame.cells.begin(), frame.cells.end(), FrameCell{U' ', plain});
  // The notice is cut to the terminal's width: it has 36 characters, so a 30-column terminal shows
  // its first 30.
  const int length = std::min(columns, static_cast<int>(enlarge_notice.size()));
  for (int column = 0; column < length; ++column) {
    frame.at(0, column).character =
        static_cast<char32_t>(enlarge_notice[static_cast<std::size_t>(column)]);
  }
  // There is no screen position to point at, so the cursor is hidden at the origin.
  frame.cursor = CursorLook::hidden;
  frame.cursor_row = 0;
  frame.cursor_column = 0;
}

constexpr std::size_t pc_characters = 256;
constexpr std::size_t color_pairs =
    static_cast<std::size_t>(pc_color::palette_size) * pc_color::palette_size;

// Every byte of the PC character set as the terminal shows it: worked out once, as the
// screen is composed again at every key.
const std::array<char32_t, pc_characters>& shown_characters(bool unicode) {
  const auto table_for = [](bool with_unicode) {
    std::array<char32_t, pc_characters> table{};
    for (std::size_t character = 0; character < pc_characters; ++character) {
      table[character] = shown_character(static_cast<unsigned char>(character), with_unicode);
    }
    return table;
  };
  // Function-local statics are built once, on the first call; both tables are built then,
  // whichever one is asked for.
  static const std::array<char32_t, pc_characters> with_unicode = table_for(true);
  static const std::array<char32_t, pc_characters> without_unicode = table_for(false);
  return unicode ? with_unicode : without_unicode;
}

// Every colour pair's look in each colour depth, indexed by foreground * 16 + background.
const std::array<CellLook, color_pairs>& pair_looks(ColorDepth depth) {
  const auto table_for = [](ColorDepth table_depth) {
    std::array<CellLook, color_pairs> table{};
    for (std::size_t pair = 0; pair < color_pairs; ++pair) {
      table[pair] =
          CellLook::of(terminal_look(static_cast<int>(pair / pc_color::palette_size),
                                     static_cast<int>(pair % pc_color::palette_size), table_depth));
    }
    return table;
  };
  static const std::array<CellLook, color_pairs> sixteen = table_for(ColorDepth::sixteen);
  static const std::array<CellLook, color_pairs> eight = table_for(ColorDepth::eight);
  static const std::array<CellLook, color_pairs> none = table_for(ColorDepth::none);
  switch (depth) {
    case ColorDepth::sixteen:
      return sixteen;
    case ColorDepth::eight:
      return eight;
    case ColorDepth::none:
      break;
  }
  return none;
}

std::uint64_t new_row_mark() {
  static std::atomic<std::uint64_t> marks{0};
  // One counter for the whole process, starting at 1: no two rows in any frame get the same mark
  // and 0 never appears; relaxed order suffices as only uniqueness matters.
  return marks.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Where the screen's rows and columns fall on the terminal: centred, its first shown row
// the first row of the screen or (without_top_row) the second.
struct ScreenPlace {
  int first_row = 1;
  int top = 0;
  int left = 0;
};

ScreenPlace screen_place(int first_row, const TerminalFrame& frame) {
  // For a 30x100 terminal with first_row 1: 25 rows shown, top (30-25)/2 = 2, left (100-80)/2 =
  // 10; a 24-row terminal with first_row 2 shows 24 rows from top 0.
  const int shown_rows = screen_rows - first_row + 1;
  return {first_row, (frame.rows - shown_rows) / 2, (frame.columns - screen_columns) / 2};
}

// The terminal row that shows a row of the screen.
int frame_row_of(int row, const ScreenPlace& place) { return place.top + row - place.first_row; }

void compose_row(const ScreenGrid& grid, int row, const ScreenPlace& place, ColorDepth depth,
                 bool unicode, TerminalFrame& frame) {
  const std::array<char32_t, pc_characters>& characters = shown_characters(unicode);
  const std::array<CellLook, color_pairs>& looks = pair_looks(depth);
  // Cells are written one after another from the left edge of the screen, which needs a frame at
  // least screen_columns wide, as every fit but too_small gives.
  FrameCell* shown = &frame.at(frame_row_of(row, place), place.left);
  for (const Cell& cell : grid.row_cells(row)) {
    // pair % color_pairs keeps the index within the table even for a colour of palette_size or
    // more.
    const auto pair =
        (static_cast<std::size_t>(cell.foreground) * pc_color::palette_size) + cell.background;
    *shown++ = FrameCell{characters[cell.character], looks[pair % color_pairs]};
  }
}

void place_cursor(const ScreenGrid& grid, const ScreenPlace& place, TerminalFrame& frame) {
  frame.cursor = cursor_look_for(grid);
  // A cursor on a hidden first row shows on the first visible one: with first_row 2 and top 0, row
  // 1 maps to frame row 0 rather than -1. Screen columns count from 1, so column 1 lands at
  // place.left.
  frame.cursor_row = frame_row_of(std::max(grid.cursor_row(), place.first_row), place);
  frame.cursor_column = place.left + grid.cursor_column() - 1;
}

void compose_screen(const ScreenGrid& grid, int first_row, ColorDepth depth, bool unicode,
                    TerminalFrame& frame) {
  const ScreenPlace place = screen_place(first_row, frame);
  // The margin is spaces with the border colour as background; filling every cell with it first
  // leaves only the screen's rows to overwrite.
  const FrameCell margin{U' ',
                         CellLook::of(terminal_look(pc_color::light_grey, grid.border(), depth))};
  std::fill(frame.cells.begin(), frame.cells.end(), margin);
  for (int row = first_row; row <= screen_rows; ++row) {
    compose_row(grid, row, place, depth, unicode, frame);
  }
  place_cursor(grid, place, frame);
}

int first_shown_row(int rows, int columns) {
  return screen_fit(rows, columns) == ScreenFit::without_top_row ? 2 : 1;
}

}  // namespace

CellLook CellLook::of(const TerminalLook& look) {
  // The colours are narrowed to int8_t so that CellLook stays four bytes.
  return CellLook{static_cast<std::int8_t>(look.foreground),
                  static_cast<std::int8_t>(look.background), look.bold, look.reverse};
}

const FrameCell& TerminalFrame::at(int row, int column) const {
  // Row-major: cell (2, 5) of a 100-column frame is index 205.
  return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column)];
}

FrameCell& TerminalFrame::at(int row, int column) {
  return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column)];
}

ScreenFit screen_fit(int rows, int columns) {
  // 80x24 gives without_top_row, 80x25 or 100x30 whole, 79x40 or 100x23 too_small.
  if (columns < screen_columns || rows < screen_rows - 1) {
    return ScreenFit::too_small;
  }
  return rows == screen_rows - 1 ? ScreenFit::without_top_row : ScreenFit::whole;
}

void compose_frame(const ScreenGrid& grid, int rows, int columns, ColorDepth depth, bool unicode,
                   TerminalFrame& frame) {
  // At least one row and one column, so a terminal reported as 0x0 still gets a cell for the
  // notice.
  frame.rows = std::max(rows, 1);
  frame.columns = std::max(columns, 1);
  frame.cells.resize(static_cast<std::size_t>(frame.rows) *
                     static_cast<std::size_t>(frame.columns));
  switch (screen_fit(rows, columns)) {
    case ScreenFit::whole:
      compose_screen(grid, 1, depth, unicode, frame);
      break;
    case ScreenFit::without_top_row:
      compose_screen(grid, 2, depth, unicode, frame);
      break;
    case ScreenFit::too_small:
      compose_notice(frame.columns, depth, frame);
      break;
  }
}

const TerminalFrame& FrameComposer::compose(const ScreenGrid& grid, int rows, int columns,
                                            ColorDepth depth, bool unicode) {
  const Layout layout{rows, columns, depth, unicode, grid.border()};
  // A full recompose is needed on the first call, when size, colour depth, character set or border
  // colour changed (margin and every row look different), and whenever only the notice fits, as
  // the row-by-row path below assumes a placed screen.
  if (!composed_ || !(layout == layout_) || screen_fit(rows, columns) == ScreenFit::too_small) {
    compose_frame(grid, rows, columns, depth, unicode, frame_);
    frame_.row_marks.resize(static_cast<std::size_t>(frame_.rows));
    // Every row gets a new mark, so a painter redraws the whole terminal after a full recompose.
    std::generate(frame_.row_marks.begin(), frame_.row_marks.end(), new_row_mark);
    composed_ = true;
    layout_ = layout;
    // The change counters of every row are recorded so the next call can tell which rows moved.
    remember_rows(grid);
    return frame_;
  }
  const ScreenPlace place = screen_place(first_shown_row(rows, columns), frame_);
  // Starts at the first shown row: a hidden row 1 is never recomposed and its recorded counter is
  // left as it was.
  for (int row = place.first_row; row <= screen_rows; ++row) {
    std::uint64_t& composed = composed_changes_[static_cast<std::size_t>(row - 1)];
    if (grid.row_change(row) != composed) {
      compose_row(grid, row, place, depth, unicode, frame_);
      // Only rewritten rows get new marks; the others keep theirs, telling a painter they are
      // unchanged.
      frame_.row_marks[static_cast<std::size_t>(frame_row_of(row, place))] = new_row_mark();
      composed = grid.row_change(row);
    }
  }
  // The cursor is placed at every call, as it can move without any row changing.
  place_cursor(grid, place, frame_);
  return frame_;
}

void FrameComposer::remember_rows(const ScreenGrid& grid) {
  for (int row = 1; row <= screen_rows; ++row) {
    composed_changes_[static_cast<std::size_t>(row - 1)] = grid.row_change(row);
  }
}

std::string frame_as_text(const TerminalFrame& frame) {
  constexpr std::string_view hex_digits = "0123456789abcdef";
  constexpr std::array<std::string_view, 3> cursor_names = {"hidden", "normal", "big"};
  // Only the low four bits are printed, so a negative look value still gives a single digit, -1
  // becoming f.
  const auto hex = [&](int value) { return hex_digits[static_cast<std::size_t>(value) & 0xF]; };
  std::string text = "frame " + std::to_string(frame.rows) + " " + std::to_string(frame.columns) +
                     " cursor " + std::to_string(frame.cursor_row) + " " +
                     std::to_string(frame.cursor_column) + " " +
                     std::string(cursor_names[static_cast<std::size_t>(frame.cursor)]) + "\n";
  for (int row = 0; row < frame.rows; ++row) {
    // Looks are gathered beside the characters and appended after the row's text, giving two lines
    // for each row.
    std::string looks;
    for (int column = 0; column < frame.columns; ++column) {
      const FrameCell& cell = frame.at(row, column);
      text += utf8_bytes(cell.character);
      looks += hex(cell.look.foreground);
      looks += hex(cell.look.background);
      looks += cell.look.bold ? '1' : '0';
      looks += cell.look.reverse ? '1' : '0';
    }
    text += "\n" + looks + "\n";
  }
  return text;
}

}  // namespace brantwood
