#include "terminal/terminal_painter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "terminal/terminal_picture.h"

namespace brantwood {
namespace {

// A cell whose content on the terminal is not known: it matches no wanted cell.
constexpr FrameCell unknown_cell{static_cast<char32_t>(-1), CellLook{-1, -1, false, false}};

// A blank shows nothing of its foreground or boldness, only its background; in reverse
// video its foreground is what shows, so there the whole look counts.
bool plain_blank(const FrameCell& cell) { return cell.character == U' ' && !cell.look.reverse; }

// Whether a cell drawn as one shows the same as the other: the same character in the
// same look, or two plain blanks on the same background.
bool shows_the_same(const FrameCell& one, const FrameCell& other) {
  return one == other ||
         (plain_blank(one) && plain_blank(other) && one.look.background == other.look.background);
}

// The terminal's normal attributes also give back the plain character set, which this
// program never leaves; so "0" inside a combined sequence resets all it uses.
bool resets_with_parameter_zero(const std::string& normal_attributes) {
  return normal_attributes.find("\x1b[m") != std::string::npos ||
         normal_attributes.find("\x1b[0m") != std::string::npos;
}

// Whether the sequence sets the numbered DEC private mode (ESC [ ? ... h): mode 25 is the
// visible cursor.
bool sets_private_mode(std::string_view sequence, std::string_view mode) {
  constexpr std::string_view introducer = "\x1b[?";
  for (auto start = sequence.find(introducer); start != std::string_view::npos;
       start = sequence.find(introducer, start + 1)) {
    std::string_view parameters = sequence.substr(start + introducer.size());
    const auto end = parameters.find_first_not_of("0123456789;");
    if (end == std::string_view::npos || parameters[end] != 'h') {
      continue;
    }
    parameters = parameters.substr(0, end);
    while (!parameters.empty()) {
      const auto separator = parameters.find(';');
      if (parameters.substr(0, separator) == mode) {
        return true;
      }
      parameters = separator == std::string_view::npos ? std::string_view{}
                                                       : parameters.substr(separator + 1);
    }
  }
  return false;
}

// Longer than any move: stands for a move the terminal cannot make.
const std::string& no_move() {
  static const std::string none(64, ' ');
  return none;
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
    : caps_(std::move(capabilities)),
      depth_(depth),
      cursor_address_(caps_.cursor_address),
      row_address_(caps_.row_address),
      column_address_(caps_.column_address),
      cursor_up_(caps_.cursor_up),
      cursor_down_(caps_.cursor_down),
      cursor_left_(caps_.cursor_left),
      cursor_right_(caps_.cursor_right),
      repeat_character_(caps_.repeat_character) {
  // A repeat whose filled-in form starts with the character itself can follow any
  // character written before it, multi-byte ones included.
  can_repeat_ = with_parameters(caps_.repeat_character, 'x', 2).starts_with('x');
  can_combine_reset_ = resets_with_parameter_zero(caps_.normal_attributes);
  newline_moves_down_ = caps_.cursor_down_one == "\n" && !caps_.carriage_return.empty();
  very_visible_shows_cursor_ = sets_private_mode(caps_.cursor_very_visible, "25");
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
  std::fill(shown_.cells.begin(), shown_.cells.end(), unknown_cell);
  std::fill(shown_.row_marks.begin(), shown_.row_marks.end(), 0);
  region_unknown_ = true;
  shown_.cursor_known = false;
  shown_.wrap_pending = false;
  shown_.look_known = false;
  shown_.cursor_look.reset();
}

std::string TerminalPainter::update(const TerminalFrame& wanted) {
  out_.clear();
  resize_to(wanted);
  if (region_unknown_ && !caps_.scroll_region.empty()) {
    // A scroll region left from another size would make relative moves stop short.
    out_ += with_parameters(caps_.scroll_region, 0, rows_ - 1);
    shown_.cursor_known = false;
    shown_.wrap_pending = false;
  }
  region_unknown_ = false;
  if (wanted.cursor == CursorLook::hidden && shown_.cursor_look != CursorLook::hidden) {
    out_ += caps_.cursor_invisible;
    shown_.cursor_look = CursorLook::hidden;
  }
  const std::optional<CellLook> clearing =
      changed_cells(wanted) * 4 >= wanted.cells.size() ? clearing_look(wanted) : std::nullopt;
  if (!clearing) {
    paint_changes(wanted);
    return std::move(out_);
  }
  // A new picture: drawn over the old one and drawn on a cleared terminal, the shorter
  // of the two is sent (a picture in the same frame as the one before changes little).
  const std::string before = out_;
  const Shown shown_before = shown_;
  paint_changes(wanted);
  std::string over_old = std::move(out_);
  Shown shown_over_old = std::move(shown_);
  out_ = before;
  shown_ = shown_before;
  clear_and_paint(wanted, *clearing);
  if (over_old.size() < out_.size()) {
    out_ = std::move(over_old);
    shown_ = std::move(shown_over_old);
  }
  return std::move(out_);
}

std::string TerminalPainter::leave() {
  std::string bytes = caps_.normal_attributes;
  if (shown_.cursor_look != CursorLook::normal) {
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
  shown_.cells.assign(wanted.cells.size(), unknown_cell);
  shown_.row_marks.assign(static_cast<std::size_t>(rows_), 0);
  shown_.cursor_known = false;
  region_unknown_ = true;
}

void TerminalPainter::paint_changes(const TerminalFrame& wanted) {
  for (int row = 0; row < rows_; ++row) {
    paint_row(wanted, row);
  }
  show_cursor(wanted);
}

void TerminalPainter::clear_and_paint(const TerminalFrame& wanted, const CellLook& look) {
  set_look(look);
  out_ += caps_.clear_screen;
  std::fill(shown_.cells.begin(), shown_.cells.end(), FrameCell{U' ', look});
  std::fill(shown_.row_marks.begin(), shown_.row_marks.end(), 0);
  shown_.wrap_pending = false;
  shown_.cursor_known = true;
  shown_.cursor_row = 0;
  shown_.cursor_column = 0;
  paint_changes(wanted);
}

std::size_t TerminalPainter::changed_cells(const TerminalFrame& wanted) const {
  std::size_t changed = 0;
  for (int row = 0; row < rows_; ++row) {
    if (row_unchanged(wanted, row)) {
      continue;
    }
    for (int column = 0; column < columns_; ++column) {
      if (!shows_the_same(wanted.at(row, column), shown(row, column))) {
        ++changed;
      }
    }
  }
  return changed;
}

// The look of the commonest blank of the picture: a clear in that look leaves only the
// rest to draw. None where the terminal cannot clear in it.
std::optional<CellLook> TerminalPainter::clearing_look(const TerminalFrame& wanted) const {
  if (caps_.clear_screen.empty()) {
    return std::nullopt;
  }
  std::vector<std::pair<CellLook, std::size_t>> blanks;
  for (const FrameCell& cell : wanted.cells) {
    if (cell.character != U' ') {
      continue;
    }
    auto found = std::find_if(blanks.begin(), blanks.end(), [&](const auto& entry) {
      return shows_the_same(FrameCell{U' ', entry.first}, cell);
    });
    if (found == blanks.end()) {
      blanks.emplace_back(cell.look, 1);
    } else {
      ++found->second;
    }
  }
  if (blanks.empty()) {
    return std::nullopt;
  }
  const CellLook look =
      std::max_element(blanks.begin(), blanks.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  // Without background erase a clear leaves the terminal's own colours, which are only
  // this program's where it shows no colours at all.
  const bool erases_in_look = caps_.background_erase || (depth_ == ColorDepth::none && !look.bold);
  if (!erases_in_look || look.reverse) {
    return std::nullopt;
  }
  return look;
}

// A row whose mark is the one it had when it was drawn is shown already, without reading
// its cells.
bool TerminalPainter::row_unchanged(const TerminalFrame& wanted, int row) const {
  const auto index = static_cast<std::size_t>(row);
  if (index < wanted.row_marks.size() && index < shown_.row_marks.size() &&
      wanted.row_marks[index] != 0 && wanted.row_marks[index] == shown_.row_marks[index]) {
    return true;
  }
  return std::memcmp(&wanted.at(row, 0), &shown(row, 0),
                     static_cast<std::size_t>(columns_) * sizeof(FrameCell)) == 0;
}

void TerminalPainter::paint_row(const TerminalFrame& wanted, int row) {
  if (!row_unchanged(wanted, row)) {
    for (int column = 0; column < columns_;) {
      if (shows_the_same(shown(row, column), wanted.at(row, column))) {
        ++column;
        continue;
      }
      const Run run = changed_run(wanted, row, column);
      paint_run(wanted.at(row, column), look_to_write(wanted, run), run);
      column += run.count;
    }
  }
  const auto index = static_cast<std::size_t>(row);
  if (index < shown_.row_marks.size()) {
    shown_.row_marks[index] = index < wanted.row_marks.size() ? wanted.row_marks[index] : 0;
  }
}

// The cells from this changed one on that one character written again and again shows,
// up to the last of them that differs from what is shown.
TerminalPainter::Run TerminalPainter::changed_run(const TerminalFrame& wanted, int row,
                                                  int column) const {
  const FrameCell& cell = wanted.at(row, column);
  int end = column + 1;
  int last_changed = column;
  while (end < columns_ && shows_the_same(wanted.at(row, end), cell)) {
    if (!shows_the_same(shown(row, end), wanted.at(row, end))) {
      last_changed = end;
    }
    ++end;
  }
  int count = last_changed - column + 1;
  // Where the next cell to draw follows the run's unchanged end, the run goes on to it
  // when that costs no more than stepping over that end.
  const int gap = end - last_changed - 1;
  if (gap > 0 && end < columns_ && !shows_the_same(shown(row, end), wanted.at(row, end))) {
    const std::size_t step = std::min(written_size(cell.character, gap),
                                      horizontal_move(row, last_changed + 1, end, false).size());
    if (written_size(cell.character, end - column) <= written_size(cell.character, count) + step) {
      count = end - column;
    }
  }
  return Run{row, column, count, end == columns_};
}

// The first cell from this one on, along the rows, that differs from what is shown.
const FrameCell* TerminalPainter::next_change(const TerminalFrame& wanted, int row,
                                              int column) const {
  for (; row < rows_; ++row, column = 0) {
    if (column == 0 && row_unchanged(wanted, row)) {
      continue;
    }
    for (; column < columns_; ++column) {
      if (!shows_the_same(shown(row, column), wanted.at(row, column))) {
        return &wanted.at(row, column);
      }
    }
  }
  return nullptr;
}

// The look a run is written in: its own, except that blanks take the look in force where
// it has their background, or else the look of the next cell to draw on that background,
// so that the colours change once instead of twice.
CellLook TerminalPainter::look_to_write(const TerminalFrame& wanted, const Run& run) const {
  const FrameCell& cell = wanted.at(run.row, run.column);
  if (!plain_blank(cell)) {
    return cell.look;
  }
  if (shown_.look_known && shows_the_same(FrameCell{U' ', shown_.look}, cell)) {
    return shown_.look;
  }
  const FrameCell* next = next_change(wanted, run.row, run.column + run.count);
  if (next != nullptr && !next->look.reverse && next->look.background == cell.look.background) {
    return next->look;
  }
  if (shown_.look_known && !shown_.look.reverse) {
    CellLook look = shown_.look;  // only the background changes
    look.background = cell.look.background;
    return look;
  }
  return cell.look;
}

// The cells from the cursor up to the run, where they show the same written as the run's
// own and writing them with it costs no more than a move over them: the run starts at the
// cursor then.
int TerminalPainter::cells_to_start_with(const FrameCell& cell, const Run& run) const {
  if (!shown_.cursor_known || shown_.cursor_row != run.row || shown_.cursor_column >= run.column) {
    return 0;
  }
  for (int column = shown_.cursor_column; column < run.column; ++column) {
    if (!shows_the_same(shown(run.row, column), cell)) {
      return 0;
    }
  }
  const int gap = run.column - shown_.cursor_column;
  const std::size_t moved = shortest_move(run.row, run.column).size();
  return written_size(cell.character, run.count + gap) <=
                 written_size(cell.character, run.count) + moved
             ? gap
             : 0;
}

void TerminalPainter::paint_run(const FrameCell& wanted_cell, const CellLook& look, Run run) {
  const FrameCell cell{wanted_cell.character, look};
  const bool erases = erasable_to_row_end(cell, run);
  if (!erases && wraps_into(run)) {
    // The cursor waits past the end of the row above: the next character lands here.
    shown_.cursor_known = true;
    shown_.cursor_row = run.row;
    shown_.cursor_column = 0;
  } else if (const int gap = cells_to_start_with(cell, run); gap > 0) {
    run.column -= gap;
    run.count += gap;
  } else if (!step_over_in_look(run.row, run.column, cell.look)) {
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
  shown_.cursor_column = run.column + run.count;
  // Past the last column the cursor waits to wrap, at a place terminals disagree on: only
  // a character written next has a known place, the start of the next row.
  shown_.wrap_pending = shown_.cursor_column >= columns_;
  shown_.cursor_known = !shown_.wrap_pending;
}

bool TerminalPainter::wraps_into(const Run& run) const {
  return shown_.wrap_pending && caps_.auto_margins && caps_.late_wrap && run.column == 0 &&
         run.row == shown_.cursor_row + 1 && run.count > 0;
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
                                  ? repeat_character_.with(' ', run.count).size()
                                  : static_cast<std::size_t>(run.count);
  return caps_.clear_to_line_end.size() < written;
}

// The bytes of that many of the character written one after another.
std::size_t TerminalPainter::written_size(char32_t character, int count) const {
  if (count <= 0) {
    return 0;
  }
  const std::size_t width = utf8_bytes(character).size();
  const std::size_t plain = width * static_cast<std::size_t>(count);
  if (can_repeat_ && count > 1) {
    return std::min(plain, width + repeat_character_.with('x', count).size() - 1);
  }
  return plain;
}

void TerminalPainter::write_characters(char32_t character, int count) {
  if (count <= 0) {
    return;
  }
  const std::string bytes = utf8_bytes(character);
  if (can_repeat_ && count > 1) {
    std::string repeat = repeat_character_.with('x', count).substr(1);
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
  if (shown_.cursor_look == wanted.cursor) {
    return;
  }
  const bool shown_by_very_visible = wanted.cursor == CursorLook::big && very_visible_shows_cursor_;
  if (!shown_by_very_visible &&
      (wanted.cursor == CursorLook::normal || shown_.cursor_look != CursorLook::normal)) {
    // Some terminals' "very visible" sequence only changes the cursor's look and does not
    // show a hidden cursor: it is shown first.
    out_ += caps_.cursor_normal;
  }
  if (wanted.cursor == CursorLook::big) {
    out_ += caps_.cursor_very_visible;
  }
  shown_.cursor_look = wanted.cursor;
}

void TerminalPainter::move_to(int row, int column) {
  if (shown_.cursor_known && shown_.cursor_row == row && shown_.cursor_column == column) {
    return;
  }
  out_ += shortest_move(row, column);
  shown_.wrap_pending = false;
  shown_.cursor_known = true;
  shown_.cursor_row = row;
  shown_.cursor_column = column;
}

// A run in another look a few cells further along the row: where those cells show the
// same written in the run's look, the look is set first and they are written again, which
// costs less than a cursor move and the look after it.
bool TerminalPainter::step_over_in_look(int row, int column, const CellLook& look) {
  if (!shown_.cursor_known || shown_.cursor_row != row || shown_.cursor_column >= column ||
      (shown_.look_known && look == shown_.look)) {
    return false;
  }
  const std::string move = shortest_move(row, column);
  auto rewritten = cells_rewritten(row, shown_.cursor_column, column, move.size(), look);
  if (!rewritten) {
    return false;
  }
  set_look(look);
  out_ += *rewritten;
  shown_.cursor_column = column;
  return true;
}

std::string TerminalPainter::shortest_move(int row, int column) const {
  std::string best = cursor_address_.with(row, column);
  // A carriage return finds the start of the row even while a wrap is pending, on a
  // terminal that waits for the next character to wrap.
  const bool row_known =
      shown_.cursor_known || (shown_.wrap_pending && caps_.auto_margins && caps_.late_wrap);
  if (row_known) {
    const std::string vertical = vertical_move(shown_.cursor_row, row);
    if (shown_.cursor_known && vertical.size() < best.size()) {
      keep_shortest(
          best, vertical + horizontal_move(row, shown_.cursor_column, column, vertical.empty()));
    }
    const std::string& carriage_return = caps_.carriage_return;
    if (!carriage_return.empty() && carriage_return.size() < best.size()) {
      if (carriage_return.size() + vertical.size() < best.size()) {
        keep_shortest(best, carriage_return + vertical + horizontal_move(row, 0, column, true));
      }
      keep_shortest(best, newline_move(row, column));
    }
  }
  return best;
}

// Down to a later row by carriage return and line feeds, then along it: a line feed is the
// terminal's own one-row move down, and the carriage return first makes it land in the
// first column whether or not the line discipline adds a return of its own.
std::string TerminalPainter::newline_move(int row, int column) const {
  const std::string& none = no_move();
  if (!newline_moves_down_ || row <= shown_.cursor_row) {
    return none;
  }
  return caps_.carriage_return +
         std::string(static_cast<std::size_t>(row - shown_.cursor_row), '\n') +
         horizontal_move(row, 0, column, true);
}

// The shortest way to another row in the same column; too long a text when there is none.
std::string TerminalPainter::vertical_move(int from, int to) const {
  const std::string& none = no_move();
  if (from == to) {
    return {};
  }
  std::string best = row_address_.empty() ? none : row_address_.with(to);
  if (to < from) {
    if (!cursor_up_.empty()) {
      keep_shortest(best, cursor_up_.with(from - to));
    }
    if (!caps_.cursor_up_one.empty()) {
      keep_shortest(best, repeated(caps_.cursor_up_one, from - to));
    }
  } else if (!cursor_down_.empty()) {
    // The one-row move down is often a line feed, which the terminal may turn into a new
    // line (column 0): only the counted move is used.
    keep_shortest(best, cursor_down_.with(to - from));
  }
  return best;
}

std::string TerminalPainter::horizontal_move(int row, int from, int to, bool same_row) const {
  const std::string& none = no_move();
  if (from == to) {
    return {};
  }
  std::string best = column_address_.empty() ? none : column_address_.with(to);
  if (to > from) {
    if (!cursor_right_.empty()) {
      keep_shortest(best, cursor_right_.with(to - from));
    }
    if (to - from == 1 && !caps_.cursor_right_one.empty()) {
      keep_shortest(best, caps_.cursor_right_one);
    }
    if (same_row && shown_.look_known) {
      if (auto rewritten = cells_rewritten(row, from, to, best.size(), shown_.look)) {
        best = std::move(*rewritten);
      }
    }
  } else {
    if (!cursor_left_.empty()) {
      keep_shortest(best, cursor_left_.with(from - to));
    }
    if (!caps_.cursor_left_one.empty()) {
      keep_shortest(best, repeated(caps_.cursor_left_one, from - to));
    }
  }
  return best;
}

// The cells between, written again in that look and showing as they are: the cheapest
// step over a few cells. None where that takes the limit or more.
std::optional<std::string> TerminalPainter::cells_rewritten(int row, int from, int to,
                                                            std::size_t limit,
                                                            const CellLook& look) const {
  std::string bytes;
  for (int column = from; column < to; ++column) {
    const FrameCell& cell = shown(row, column);
    if (cell == unknown_cell || !shows_the_same(FrameCell{cell.character, look}, cell)) {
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
  if (shown_.look_known && look == shown_.look) {
    return;
  }
  const bool reset = !shown_.look_known || (shown_.look.bold && !look.bold) ||
                     (shown_.look.reverse && !look.reverse);
  std::string combined;
  std::string separate;
  std::string prefix;
  if (reset && shown_.look_known && can_combine_reset_) {
    combined = "0";
  } else if (reset) {
    prefix = caps_.normal_attributes;
  }
  const CellLook before = reset ? CellLook{-1, -1, false, false} : shown_.look;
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
  shown_.look = look;
  shown_.look_known = true;
}

FrameCell& TerminalPainter::shown(int row, int column) {
  return shown_.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(column)];
}

const FrameCell& TerminalPainter::shown(int row, int column) const {
  return shown_.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                      static_cast<std::size_t>(column)];
}

}  // namespace brantwood
