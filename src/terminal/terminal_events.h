#pragma once

#include <termios.h>

#include <string_view>

namespace brantwood {

// What happened to the terminal while the program waited, as told by signals.
struct TerminalEventsSeen {
  bool resized = false;  // the window changed size (SIGWINCH)
  bool resumed = false;  // the program was stopped and continued (Ctrl-Z, then fg)
};

// Lets a wait sleep in poll() until a key, a signal or a resize: signal handlers write a
// byte to a pipe whose reading end every wait watches beside the terminal. While it lives
// it also handles SIGWINCH and SIGCONT (noted for the next wait) and Ctrl-Z: the terminal
// gets its shell settings and leave sequence back before the program stops, and its
// program settings and enter sequence when it continues. One at a time; set up before
// curses starts, so that curses leaves these signals alone.
class TerminalEvents {
 public:
  explicit TerminalEvents(int terminal_fd);
  ~TerminalEvents();
  TerminalEvents(const TerminalEvents&) = delete;
  TerminalEvents& operator=(const TerminalEvents&) = delete;
  TerminalEvents(TerminalEvents&&) = delete;
  TerminalEvents& operator=(TerminalEvents&&) = delete;

  // The terminal settings in force now are the program's, restored after a suspension;
  // leave and enter are written to output_fd around it (longer texts are cut).
  void set_program_mode(int output_fd, std::string_view leave, std::string_view enter) const;

  // The descriptor a wait polls for readability: a byte there means a signal came.
  static int wake_fd();
  // Empties the pipe, once poll() has found it readable.
  static void drain_wake_fd();
  // Tells what the signals since the last call were about.
  static TerminalEventsSeen take();

 private:
  int terminal_fd_;
};

// Wakes a wait sleeping in poll(); safe in a signal handler. Does nothing without a live
// TerminalEvents.
void wake_terminal_wait();

}  // namespace brantwood
