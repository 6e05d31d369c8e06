#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "screen/console.h"
#include "terminal/terminal_colors.h"
#include "terminal/terminal_events.h"
#include "terminal/terminal_frame.h"
#include "terminal/terminal_painter.h"
#include "terminal/terminal_signals.h"

struct screen;  // curses' SCREEN, kept out of this header

namespace brantwood {

// Where the terminal is: the descriptors it is read from and written to, and its type
// (empty: the TERM environment variable).
struct TerminalConnection {
  int input_fd = STDIN_FILENO;
  int output_fd = STDOUT_FILENO;
  std::string terminal_type;
};

// The real console: the 80x25 grid shown on a terminal, centred in a larger one with the
// margin in the border colour, or without its first row in a terminal of 24 rows. Curses
// reads the keys; the screen is written by a TerminalPainter straight from the terminal's
// description, in one write per update, just before every key wait and pause (a poll
// for a key draws nothing) and only when something changed; a blanked display is not brought up to
// date until it is enabled again. Waits sleep in poll() until a key, a signal or a resize. Keys
// arrive as the classic codes; while the terminal is too small for the screen they are refused with
// a bell.
//
// Ctrl-C, Ctrl-\ and the signals that would end the program (SIGTERM, SIGHUP, SIGUSR1 ...)
// make the waits throw Interrupted; the top level then calls close_keeping_screen() and
// ends with Interrupted::exit_status(). In main():
//
//   if (auto reason = TerminalConsole::unusable_reason()) {
//     std::cerr << "brantwood: " << *reason << '\n';
//     return 1;
//   }
//   TerminalConsole console;
//   try {
//     ... run the program ...
//     console.close_keeping_screen();
//   } catch (const Interrupted& stop) {
//     console.close_keeping_screen();
//     return stop.exit_status();
//   }
class TerminalConsole : public GridConsole {
 public:
  // Why the program cannot run on this connection (not a terminal, an unknown terminal
  // type, a terminal that cannot place the cursor), as a short phrase for one line of
  // standard error after the program's name; nothing when it can. Writes nothing to the
  // terminal.
  static std::optional<std::string> unusable_reason(const TerminalConnection& connection = {});

  // Takes over the terminal (check unusable_reason first); throws std::runtime_error when
  // curses cannot start on it.
  explicit TerminalConsole(const TerminalConnection& connection = {});
  // Gives the terminal back if close_keeping_screen() has not.
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;
  TerminalConsole(TerminalConsole&&) = delete;
  TerminalConsole& operator=(TerminalConsole&&) = delete;

  Key poll_key() override;
  Key wait_key() override;
  void tone(int hertz, int ticks) override;
  void bell() override;
  std::string time_of_day() override;
  void pause_briefly() override;
  void wait_for_next_second(bool key_ends_wait) override;

  // Gives the terminal back and prints the last 80x25 picture on it in plain colour
  // sequences (without blank bottom rows below the cursor), so the closing picture or an error
  // report stays readable after the program ends; whatever the caller then writes to standard error
  // follows below it. Only the first call does anything.
  void close_keeping_screen();

  ColorDepth color_depth() const { return depth_; }
  bool unicode() const { return unicode_; }

 private:
  // What was last put on the terminal, to tell whether the grid needs showing again.
  struct Shown {
    std::uint64_t version = 0;
    bool cursor_visible = false;
    CursorShape cursor_shape{};
    bool valid = false;
  };

  void start_curses(const TerminalConnection& connection);
  void set_up_output();
  void release_terminal();

  // Key reading (terminal_input.cpp).
  std::optional<Key> next_waiting_key(int reads);
  std::optional<Key> read_ready_key();
  void set_curses_timeout(int timeout_ms);
  std::optional<Key> translate_input(int status, unsigned int input);
  bool refused_under_notice();
  bool sleep_until_input(int timeout_ms, bool watch_keys);

  // Rendering (terminal_render.cpp).
  void take_terminal_events();
  void measure_terminal();
  void redraw_everything();
  void render_if_changed();
  void write_to_terminal(const std::string& bytes) const;
  void dump_screen() const;

  screen* screen_ = nullptr;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  int input_fd_ = STDIN_FILENO;
  int output_fd_ = STDOUT_FILENO;
  std::unique_ptr<SignalGuard> signals_;
  std::unique_ptr<TerminalEvents> events_;
  std::unique_ptr<TerminalPainter> painter_;
  TerminalCapabilities capabilities_;
  FrameComposer composer_;
  ColorDepth depth_ = ColorDepth::none;
  bool unicode_ = false;
  int rows_ = screen_rows;
  int columns_ = screen_columns;
  Shown shown_;
  int idle_wakes_ = 0;
  // Curses may have read bytes ahead that no look at the terminal would show.
  bool curses_may_hold_input_ = true;
  // The time curses waits for a key (wtimeout); none set yet.
  static constexpr int timeout_unset = -2;
  int curses_timeout_ = timeout_unset;
  std::string screen_dump_path_;
  bool closed_ = false;
};

}  // namespace brantwood
