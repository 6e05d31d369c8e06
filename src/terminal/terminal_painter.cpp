#include "terminal/terminal_painter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "terminal/terminal_picture.h"

namespace brantwood {
namespace {

// A cell whose content on the terminal is not known: it matches no wanted cell.
constexpr FrameCell unknown_cell{static_cast<char32_t>(-1), CellLook{-1, -1, false, false}};

// The terminal's normal attributes also give back the plain character set, which this
// program never leaves; so "0" inside a combined sequence resets all it uses.
bool resets_with_parameter_zero(const std::string& normal_attributes) {
  return normal_attributes.find("\x1b[m") != std::string::npos ||
         normal_attributes.find("\x1b[0m") != std::string::npos;
}

void keep_shortest(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) {
    best = std::move(candidate);
  }
}

std::string repeated(const std::string& text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) {
    result += text;
  }
  return result;
}

// Adds an attribute to the one sequence that sets them all where the terminal takes
// that, else as a sequence of its own.
void add_attribute(const std::string& sequence, const std::optional<std::string>& parameters,
                   std::string& combined, std::string& separate) {
  if (parameters) {
    combined += combined.empty() ? *parameters : ";" + *parameters;
  } else {
    separate += sequence;
  }
}

}  // namespace

TerminalPainter::TerminalPainter(TerminalCapabilities capabilities, ColorDepth depth)
    : caps_(std::move(capabilities)), depth_(depth) {
  // A repeat whose filled-in form starts with the character itself can follow any
  // character written before it, multi-byte ones included.
  can_repeat_ = with_parameters(caps_.repeat_character, 'x', 2).starts_with('x');
  can_combine_reset_ = resets_with_parameter_zero(caps_.normal_attributes);
  bold_parameters_ = select_graphic_parameters(caps_.bold);
  reverse_parameters_ = select_graphic_parameters(caps_.reverse);
  for (std::size_t color = 0; color < color_count; ++color) {
    const int number = static_cast<int>(color);
    foregrounds_[color] = with_parameters(caps_.set_foreground, number);
    backgrounds_[color] = with_parameters(caps_.set_background, number);
    foreground_parameters_[color] = select_graphic_parameters(foregrounds_[color]);
    background_parameters_[color] = select_graphic_parameters(backgrounds_[color]);
  }
}

void TerminalPainter::forget() {
  std::fill(shown_.begin(), shown_.end(), unknown_cell);
  region_unknown_ = true;
  cursor_known_ = false;
  wrap_pending_ = false;
  look_known_ = false;
  cursor_look_.reset();
}

std::string TerminalPainter::update(const TerminalFrame& wanted) {
  out_.clear();
  resize_to(wanted);
  if (region_unknown_ && !caps_.scroll_region.empty()) {
    // A scroll region left from another size would make relative moves stop short.
    out_ += with_parameters(caps_.scroll_region, 0, rows_ - 1);
    cursor_known_ = false;
    wrap_pending_ = false;
  }
  region_unknown_ = false;
  if (wanted.cursor == CursorLook::hidden && cursor_look_ != CursorLook::hidden) {
    out_ += caps_.cursor_invisible;
    cursor_look_ = CursorLook::hidden;
  }
  clear_if_most_cells_change(wanted);
  for (int row = 0; row < rows_; ++row) {
    paint_row(wanted, row);
  }
  show_cursor(wanted);
  return std::move(out_);
}

std::string TerminalPainter::leave() {
  std::string bytes = caps_.normal_attributes;
  if (cursor_look_ != CursorLook::normal) {
    bytes += caps_.cursor_normal;
  }
  bytes += with_parameters(caps_.cursor_address, std::max(rows_ - 1, 0), 0);
  bytes += caps_.clear_to_line_end;
  forget();
  return bytes;
}

void TerminalPainter::resize_to(const TerminalFrame& wanted) {
  if (wanted.rows == rows_ && wanted.columns == columns_) {
    return;
  }
  rows_ = wanted.rows;
  columns_ = wanted.columns;
  shown_.assign(wanted.cells.size(), unknown_cell);
  cursor_known_ = false;
  region_unknown_ = true;
}

// When most of the terminal changes (a new picture), blanking it in the commonest blank's
// colours first leaves only the rest to draw.
void TerminalPainter::clear_if_most_cells_change(const TerminalFrame& wanted) {
  if (caps_.clear_screen.empty()) {
    return;
  }
  std::size_t changed = 0;
  for (int row = 0; row < rows_; ++row) {
    if (row_unchanged(wanted, row)) {
      continue;
    }
    for (int column = 0; column < columns_; ++column) {
      if (!(wanted.at(row, column) == shown(row, column))) {
        ++changed;
      }
    }
  }
  if (changed * 2 < wanted.cells.size()) {
    return;
  }
  std::vector<std::pair<CellLook, std::size_t>> blanks;
  for (const FrameCell& cell : wanted.cells) {
    if (cell.character != U' ') {
      continue;
    }
    auto found = std::find_if(blanks.begin(), blanks.end(),
                              [&](const auto& entry) { return entry.first == cell.look; });
    if (found == blanks.end()) {
      blanks.emplace_back(cell.look, 1);
    } else {
      ++found->second;
    }
  }
  if (blanks.empty()) {
    return;
  }
  const CellLook look =
      std::max_element(blanks.begin(), blanks.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  // Without background erase a clear leaves the terminal's own colours, which are only
  // this program's where it shows no colours at all.
  const bool erases_in_look = caps_.background_erase || (depth_ == ColorDepth::none && !look.bold);
  if (!erases_in_look || look.reverse) {
    return;
  }
  set_look(look);
  out_ += caps_.clear_screen;
  std::fill(shown_.begin(), shown_.end(), FrameCell{U' ', look});
  wrap_pending_ = false;
  cursor_known_ = true;
  cursor_row_ = 0;
  cursor_column_ = 0;
}

bool TerminalPainter::row_unchanged(const TerminalFrame& wanted, int row) const {
  return std::memcmp(&wanted.at(row, 0), &shown(row, 0),
                     static_cast<std::size_t>(columns_) * sizeof(FrameCell)) == 0;
}

void TerminalPainter::paint_row(const TerminalFrame& wanted, int row) {
  if (row_unchanged(wanted, row)) {
    return;
  }
  for (int column = 0; column < columns_;) {
    if (shown(row, column) == wanted.at(row, column)) {
      ++column;
      continue;
    }
    const Run run = changed_run(wanted, row, column);
    paint_run(wanted.at(row, column), run);
    column += run.count;
  }
}

// The cells from this changed one on that want the same character in the same look, up
// to the last of them that differs from what is shown.
TerminalPainter::Run TerminalPainter::changed_run(const TerminalFrame& wanted, int row,
                                                  int column) const {
  const FrameCell& cell = wanted.at(row, column);
  int end = column + 1;
  int last_changed = column;
  while (end < columns_ && wanted.at(row, end) == cell) {
    if (shown(row, end) != cell) {
      last_changed = end;
    }
    ++end;
  }
  return Run{row, column, last_changed - column + 1, end == columns_};
}

void TerminalPainter::paint_run(const FrameCell& cell, Run run) {
  const bool erases = erasable_to_row_end(cell, run);
  if (!erases && wraps_into(run)) {
    // The cursor waits past the end of the row above: the next character lands here.
    cursor_known_ = true;
    cursor_row_ = run.row;
    cursor_column_ = 0;
  } else {
    move_to(run.row, run.column);
  }
  set_look(cell.look);
  if (erases) {
    out_ += caps_.clear_to_line_end;
    for (int column = run.column; column < columns_; ++column) {
      shown(run.row, column) = cell;
    }
    return;
  }
  const bool ends_bottom_right = run.row == rows_ - 1 && run.column + run.count == columns_;
  const bool would_scroll = ends_bottom_right && caps_.auto_margins && !caps_.late_wrap;
  const bool margins_switchable = !caps_.auto_margins_off.empty() && !caps_.auto_margins_on.empty();
  if (would_scroll && margins_switchable) {
    out_ += caps_.auto_margins_off;
  } else if (would_scroll) {
    --run.count;  // the bottom-right cell cannot be written without scrolling
  }
  write_characters(cell.character, run.count);
  if (would_scroll && margins_switchable) {
    out_ += caps_.auto_margins_on;
  }
  // A bottom-right cell left out counts as shown all the same: trying again would only
  // send the cells before it again at every update.
  const bool left_out = would_scroll && !margins_switchable;
  const int marked = left_out ? run.count + 1 : run.count;
  for (int column = run.column; column < run.column + marked; ++column) {
    shown(run.row, column) = cell;
  }
  cursor_column_ = run.column + run.count;
  // Past the last column the cursor waits to wrap, at a place terminals disagree on: only
  // a character written next has a known place, the start of the next row.
  wrap_pending_ = cursor_column_ >= columns_;
  cursor_known_ = !wrap_pending_;
}

bool TerminalPainter::wraps_into(const Run& run) const {
  return wrap_pending_ && caps_.auto_margins && caps_.late_wrap && run.column == 0 &&
         run.row == cursor_row_ + 1 && run.count > 0;
}

// Blanks to the end of the row in the background in force, where that is shorter than
// writing them and the terminal erases in that colour.
bool TerminalPainter::erasable_to_row_end(const FrameCell& cell, const Run& run) const {
  if (!run.reaches_row_end || cell.character != U' ' || cell.look.reverse ||
      caps_.clear_to_line_end.empty()) {
    return false;
  }
  if (!caps_.background_erase && !(depth_ == ColorDepth::none && !cell.look.bold)) {
    return false;
  }
  const std::size_t written = can_repeat_ && run.count > 1
                                  ? with_parameters(caps_.repeat_character, ' ', run.count).size()
                                  : static_cast<std::size_t>(run.count);
  return caps_.clear_to_line_end.size() < written;
}

void TerminalPainter::write_characters(char32_t character, int count) {
  if (count <= 0) {
    return;
  }
  const std::string bytes = utf8_bytes(character);
  if (can_repeat_ && count > 1) {
    std::string repeat = with_parameters(caps_.repeat_character, 'x', count).substr(1);
    if (bytes.size() + repeat.size() < bytes.size() * static_cast<std::size_t>(count)) {
      out_ += bytes;
      out_ += repeat;
      return;
    }
  }
  out_ += repeated(bytes, count);
}

void TerminalPainter::show_cursor(const TerminalFrame& wanted) {
  if (wanted.cursor == CursorLook::hidden) {
    return;
  }
  move_to(wanted.cursor_row, wanted.cursor_column);
  if (cursor_look_ == wanted.cursor) {
    return;
  }
  if (wanted.cursor == CursorLook::normal || cursor_look_ != CursorLook::normal) {
    // Some terminals' "very visible" sequence only changes the cursor's look and does not
    // show a hidden cursor: it is shown first.
    out_ += caps_.cursor_normal;
  }
  if (wanted.cursor == CursorLook::big) {
    out_ += caps_.cursor_very_visible;
  }
  cursor_look_ = wanted.cursor;
}

void TerminalPainter::move_to(int row, int column) {
  if (cursor_known_ && cursor_row_ == row && cursor_column_ == column) {
    return;
  }
  std::string best = with_parameters(caps_.cursor_address, row, column);
  if (cursor_known_) {
    const std::string vertical = vertical_move(cursor_row_, row);
    if (vertical.size() < best.size()) {
      keep_shortest(best,
                    vertical + horizontal_move(row, cursor_column_, column, vertical.empty()));
    }
    if (!caps_.carriage_return.empty() && caps_.carriage_return.size() < best.size()) {
      keep_shortest(best,
                    caps_.carriage_return + vertical + horizontal_move(row, 0, column, false));
    }
  }
  out_ += best;
  wrap_pending_ = false;
  cursor_known_ = true;
  cursor_row_ = row;
  cursor_column_ = column;
}

// The shortest way to another row in the same column; too long a text when there is none.
std::string TerminalPainter::vertical_move(int from, int to) const {
  const std::string none(64, ' ');
  if (from == to) {
    return {};
  }
  std::string best = caps_.row_address.empty() ? none : with_parameters(caps_.row_address, to);
  if (to < from) {
    if (!caps_.cursor_up.empty()) {
      keep_shortest(best, with_parameters(caps_.cursor_up, from - to));
    }
    if (!caps_.cursor_up_one.empty()) {
      keep_shortest(best, repeated(caps_.cursor_up_one, from - to));
    }
  } else if (!caps_.cursor_down.empty()) {
    // The one-row move down is often a line feed, which the terminal may turn into a new
    // line (column 0): only the counted move is used.
    keep_shortest(best, with_parameters(caps_.cursor_down, to - from));
  }
  return best;
}

std::string TerminalPainter::horizontal_move(int row, int from, int to, bool same_row) const {
  const std::string none(64, ' ');
  if (from == to) {
    return {};
  }
  std::string best =
      caps_.column_address.empty() ? none : with_parameters(caps_.column_address, to);
  if (to > from) {
    if (!caps_.cursor_right.empty()) {
      keep_shortest(best, with_parameters(caps_.cursor_right, to - from));
    }
    if (to - from == 1 && !caps_.cursor_right_one.empty()) {
      keep_shortest(best, caps_.cursor_right_one);
    }
    if (same_row) {
      if (auto rewritten = cells_rewritten(row, from, to, best.size())) {
        best = std::move(*rewritten);
      }
    }
  } else {
    if (!caps_.cursor_left.empty()) {
      keep_shortest(best, with_parameters(caps_.cursor_left, from - to));
    }
    if (!caps_.cursor_left_one.empty()) {
      keep_shortest(best, repeated(caps_.cursor_left_one, from - to));
    }
  }
  return best;
}

// The cells between, written again as they are: the cheapest step over a few cells in
// the look already in force.
std::optional<std::string> TerminalPainter::cells_rewritten(int row, int from, int to,
                                                            std::size_t limit) const {
  if (!look_known_) {
    return std::nullopt;
  }
  std::string bytes;
  for (int column = from; column < to; ++column) {
    const FrameCell& cell = shown(row, column);
    if (cell == unknown_cell || !(cell.look == look_)) {
      return std::nullopt;
    }
    bytes += utf8_bytes(cell.character);
    if (bytes.size() >= limit) {
      return std::nullopt;
    }
  }
  return bytes;
}

void TerminalPainter::set_look(const CellLook& look) {
  if (look_known_ && look == look_) {
    return;
  }
  const bool reset = !look_known_ || (look_.bold && !look.bold) || (look_.reverse && !look.reverse);
  std::string combined;
  std::string separate;
  std::string prefix;
  if (reset && look_known_ && can_combine_reset_) {
    combined = "0";
  } else if (reset) {
    prefix = caps_.normal_attributes;
  }
  const CellLook before = reset ? CellLook{-1, -1, false, false} : look_;
  if (look.bold && !before.bold) {
    add_attribute(caps_.bold, bold_parameters_, combined, separate);
  }
  if (look.reverse && !before.reverse) {
    add_attribute(caps_.reverse, reverse_parameters_, combined, separate);
  }
  if (depth_ != ColorDepth::none) {
    const auto foreground = static_cast<std::size_t>(look.foreground) % color_count;
    const auto background = static_cast<std::size_t>(look.background) % color_count;
    if (look.foreground != before.foreground) {
      add_attribute(foregrounds_[foreground], foreground_parameters_[foreground], combined,
                    separate);
    }
    if (look.background != before.background) {
      add_attribute(backgrounds_[background], background_parameters_[background], combined,
                    separate);
    }
  }
  out_ += prefix;
  if (!combined.empty()) {
    out_ += "\x1b[" + combined + "m";
  }
  out_ += separate;
  look_ = look;
  look_known_ = true;
}

FrameCell& TerminalPainter::shown(int row, int column) {
  return shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                static_cast<std::size_t>(column)];
}

const FrameCell& TerminalPainter::shown(int row, int column) const {
  return shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                static_cast<std::size_t>(column)];
}

}  // namespace brantwood
