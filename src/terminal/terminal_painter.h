#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "terminal/filled_capability.h"
#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_frame.h"

namespace brantwood {

// Turns what the terminal shows into a new frame with as few bytes as it can: it
// remembers every cell, the colours and attributes in force and where the cursor is, and
// sends only the cells that differ, the attributes that change (in one sequence where the
// terminal takes that), the shortest cursor motion (an address, a relative move or the
// cells in between written again), repeated characters as one where the terminal can
// repeat, and no cursor motion at all for a hidden cursor.
class TerminalPainter {
 public:
  TerminalPainter(TerminalCapabilities capabilities, ColorDepth depth);

  // What the terminal shows is unknown (at the start, after a resize or a suspension):
  // the next update draws every cell.
  void forget();

  // The bytes that make the terminal show the frame.
  std::string update(const TerminalFrame& wanted);

  // The bytes that leave the terminal in its normal attributes with a visible cursor at
  // the start of its last row, blanked, where whatever follows the program goes on (a terminal
  // without a separate full-screen mode scrolls the picture up from there); what the
  // terminal shows is unknown afterwards.
  std::string leave();

 private:
  struct Run {
    int row = 0;
    int column = 0;
    int count = 0;
    bool reaches_row_end = false;
  };

  // What the terminal is known to show and where its cursor and attributes stand: copied
  // whole to try two ways of drawing a new picture and keep the shorter.
  struct Shown {
    std::vector<FrameCell> cells;
    // The frame's mark of each row as drawn (0: none).
    std::vector<std::uint64_t> row_marks;
    bool cursor_known = false;
    bool wrap_pending = false;
    int cursor_row = 0;
    int cursor_column = 0;
    bool look_known = false;
    CellLook look;
    std::optional<CursorLook> cursor_look;
  };

  void resize_to(const TerminalFrame& wanted);
  std::size_t changed_cells(const TerminalFrame& wanted) const;
  std::optional<CellLook> clearing_look(const TerminalFrame& wanted) const;
  void paint_changes(const TerminalFrame& wanted);
  void clear_and_paint(const TerminalFrame& wanted, const CellLook& look);
  void paint_row(const TerminalFrame& wanted, int row);
  bool row_unchanged(const TerminalFrame& wanted, int row) const;
  Run changed_run(const TerminalFrame& wanted, int row, int column) const;
  const FrameCell* next_change(const TerminalFrame& wanted, int row, int column) const;
  CellLook look_to_write(const TerminalFrame& wanted, const Run& run) const;
  int cells_to_start_with(const FrameCell& cell, const Run& run) const;
  void paint_run(const FrameCell& wanted_cell, const CellLook& look, Run run);
  bool erasable_to_row_end(const FrameCell& cell, const Run& run) const;
  bool wraps_into(const Run& run) const;
  std::size_t written_size(char32_t character, int count) const;
  void write_characters(char32_t character, int count);
  void show_cursor(const TerminalFrame& wanted);

  void move_to(int row, int column);
  bool step_over_in_look(int row, int column, const CellLook& look);
  std::string shortest_move(int row, int column) const;
  std::string newline_move(int row, int column) const;
  std::string vertical_move(int from, int to) const;
  std::string horizontal_move(int row, int from, int to, bool same_row) const;
  std::optional<std::string> cells_rewritten(int row, int from, int to, std::size_t limit,
                                             const CellLook& look) const;

  void set_look(const CellLook& look);

  FrameCell& shown(int row, int column);
  const FrameCell& shown(int row, int column) const;

  TerminalCapabilities caps_;
  ColorDepth depth_;
  FilledCapability cursor_address_;
  FilledCapability row_address_;
  FilledCapability column_address_;
  FilledCapability cursor_up_;
  FilledCapability cursor_down_;
  FilledCapability cursor_left_;
  FilledCapability cursor_right_;
  FilledCapability repeat_character_;
  bool can_repeat_ = false;
  bool can_combine_reset_ = false;
  std::optional<std::string> bold_parameters_;
  std::optional<std::string> reverse_parameters_;
  static constexpr std::size_t color_count = 16;
  std::array<std::string, color_count> foregrounds_;
  std::array<std::string, color_count> backgrounds_;
  std::array<std::optional<std::string>, color_count> foreground_parameters_;
  std::array<std::optional<std::string>, color_count> background_parameters_;

  bool newline_moves_down_ = false;
  bool very_visible_shows_cursor_ = false;
  int rows_ = 0;
  int columns_ = 0;
  Shown shown_;
  bool region_unknown_ = true;
  std::string out_;
};

}  // namespace brantwood
