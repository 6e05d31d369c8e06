#pragma once

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "screen/console.h"
#include "terminal/terminal_colors.h"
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

// The real console: the 80x25 grid shown on a curses terminal, centred in a larger one
// with the margin in the border colour. The screen is brought up to date just before
// every key read and pause, and only when something changed; a blanked display is not
// brought up to date until it is enabled again. Keys arrive as the classic codes.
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

  Key poll_key() override;
  Key wait_key() override;
  void tone(int hertz, int ticks) override;
  void bell() override;
  std::string time_of_day() override;
  void pause_briefly() override;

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
  static constexpr int color_slots = 16 * 16;

  void start_curses(const TerminalConnection& connection);
  void set_up_input();
  void set_up_colors();
  void release_terminal();

  // Key reading (terminal_input.cpp).
  std::optional<Key> read_key(int timeout_ms);
  std::optional<Key> translate_input(int status, unsigned int input);
  void note_hangup_if_input_is_gone(int status, int timeout_ms, long long waited_ms);

  // Rendering (terminal_render.cpp).
  void render_if_changed();
  void render();
  bool terminal_too_small() const;
  void show_enlarge_notice();
  void draw_margin(int top, int left);
  void draw_cells(int top, int left);
  void place_terminal_cursor(int top, int left);
  short color_pair(int foreground, int background);
  void put_cell(int y, int x, char32_t character, int pc_foreground, int pc_background);

  screen* screen_ = nullptr;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  int output_fd_ = STDOUT_FILENO;
  std::unique_ptr<SignalGuard> signals_;
  ColorDepth depth_ = ColorDepth::none;
  bool unicode_ = false;
  std::array<short, color_slots> pairs_{};
  short next_pair_ = 1;
  Shown shown_;
  int cursor_mode_ = -1;
  int quick_failures_ = 0;
  bool closed_ = false;
};

}  // namespace brantwood
