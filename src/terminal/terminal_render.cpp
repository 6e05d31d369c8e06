#include <sys/ioctl.h>

#include <cstdio>

#include "system/descriptor_io.h"
#include "terminal/curses_include.h"
#include "terminal/terminal_console.h"

namespace brantwood {

void TerminalConsole::measure_terminal() {
  winsize size{};
  if (ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  }
}

void TerminalConsole::take_terminal_events() {
  const TerminalEventsSeen seen = TerminalEvents::take();
  if (seen.resized) {
    const bool was_too_small = screen_fit(rows_, columns_) == ScreenFit::too_small;
    measure_terminal();
    if (was_too_small && screen_fit(rows_, columns_) != ScreenFit::too_small) {
      // Keys typed while only the notice showed were typed blind: none of them counts.
      flushinp();
    }
  }
  if (seen.resized || seen.resumed) {
    // The margin and the screen's place may change, and a terminal we were away from
    // may show anything.
    redraw_everything();
  }
}

// The next update draws every cell afresh, whatever the terminal was thought to show.
void TerminalConsole::redraw_everything() {
  painter_->forget();
  shown_.valid = false;
}

void TerminalConsole::render_if_changed() {
  const ScreenGrid& screen_grid = grid();
  if (!painter_ || !display_enabled()) {
    return;
  }
  if (shown_.valid && shown_.version == screen_grid.version() &&
      shown_.cursor_visible == screen_grid.cursor_visible() &&
      shown_.cursor_shape == screen_grid.cursor_shape()) {
    return;
  }
  write_to_terminal(
      painter_->update(composer_.compose(screen_grid, rows_, columns_, depth_, unicode_)));
  if (!screen_dump_path_.empty()) {
    dump_screen();
  }
  shown_ = {screen_grid.version(), screen_grid.cursor_visible(), screen_grid.cursor_shape(), true};
}

// The test hook: BRANTWOOD_SCREEN_DUMP names a file that holds, after every update, the
// frame just sent (frame_as_text), so a test can check what a terminal made of the bytes.
void TerminalConsole::dump_screen() const {
  const std::string temporary = screen_dump_path_ + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "w");
  if (file == nullptr) {
    return;
  }
  const std::string text = frame_as_text(composer_.frame());
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) == 0 && written) {
    std::rename(temporary.c_str(), screen_dump_path_.c_str());
  }
}

void TerminalConsole::write_to_terminal(const std::string& bytes) const {
  if (!bytes.empty()) {
    // A terminal that is gone is noticed by the next key wait.
    static_cast<void>(write_all(output_fd_, bytes));
  }
}

}  // namespace brantwood
