/*
 * Routes SIGWINCH, SIGCONT and SIGTSTP into state a wait can read: each handler sets an atomic
 * flag and writes one byte to a pipe whose reading end a wait polls beside the terminal, then
 * drains with drain_wake_fd() and reads with take(). Everything the handlers touch lives in one
 * static EventState. The constructor opens the pipe, records the shell's terminal settings and
 * installs the handlers. set_program_mode() must then record the program's settings and sequences
 * before a Ctrl-Z can restore them. The destructor puts back the earlier handlers and closes the
 * pipe.
 */
#include "terminal/terminal_events.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "terminal/signal_safe_text.h"

namespace brantwood {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers set these flags");

// A signal handler can reach nothing but static storage: what the handlers need lives
// here, written while their signals are blocked or before the handlers are installed.
struct EventState {
  // Both ends stay -1 when the pipe could not be made; wake_terminal_wait() then writes nothing,
  // and wake_fd() gives -1, which poll() ignores.
  int pipe_read = -1;
  int pipe_write = -1;
  int terminal_fd = -1;
  int output_fd = -1;
  bool have_shell_mode = false;
  termios shell_mode{};
  bool have_program_mode = false;
  termios program_mode{};
  SignalSafeText leave;
  SignalSafeText enter;
  // Lock-free, so a handler may set them and a wait take them in one step.
  std::atomic<bool> resized = false;
  std::atomic<bool> resumed = false;
};
EventState state;

constexpr std::array<int, 3> handled_signals = {SIGWINCH, SIGCONT, SIGTSTP};
std::array<struct sigaction, handled_signals.size()> previous_actions{};

// Only async-signal-safe calls: write, tcsetattr, sigaction, sigprocmask, raise.
void stop_and_resume() {
  state.leave.write_to(state.output_fd);
  if (state.have_shell_mode) {
    tcsetattr(state.terminal_fd, TCSADRAIN, &state.shell_mode);
  }
  // SIGTSTP's default action is what stops the process, so our handler is set aside in ours for
  // the time of the stop and reinstalled once it is over.
  struct sigaction ours {};
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t just_stop;
  sigemptyset(&just_stop);
  sigaddset(&just_stop, SIGTSTP);
  // SIGTSTP is in this handler's own mask, so it has to be unblocked here or raise() would leave
  // it pending and the process would not stop.
  sigprocmask(SIG_UNBLOCK, &just_stop, nullptr);
  raise(SIGTSTP);
  // Continued.
  sigaction(SIGTSTP, &ours, nullptr);
  // Execution reaches here only once the process is continued; the program's settings go back
  // before the enter sequence is written.
  if (state.have_program_mode) {
    tcsetattr(state.terminal_fd, TCSADRAIN, &state.program_mode);
  }
  state.enter.write_to(state.output_fd);
  state.resumed = true;
}

extern "C" void note_terminal_event(int signal_number) {
  // errno is saved and put back because write and tcsetattr here can change it under the
  // interrupted code.
  const int saved_errno = errno;
  if (signal_number == SIGTSTP) {
    stop_and_resume();
  } else if (signal_number == SIGWINCH) {
    state.resized = true;
  } else {
    // SIGCONT is the only other signal installed, so a continue after a stop this handler did not
    // see is still reported as resumed.
    state.resumed = true;
  }
  wake_terminal_wait();
  errno = saved_errno;
}

}  // namespace

void wake_terminal_wait() {
  if (state.pipe_write >= 0) {
    const int saved_errno = errno;
    const char byte = 1;
    // The pipe is non-blocking: when it is full the write fails at once, and the bytes already
    // waiting wake the poll anyway.
    [[maybe_unused]] const auto written = write(state.pipe_write, &byte, 1);
    errno = saved_errno;
  }
}

TerminalEvents::TerminalEvents(int terminal_fd) : terminal_fd_(terminal_fd) {
  std::array<int, 2> ends{-1, -1};
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    ends = {-1, -1};
  }
  state.pipe_read = ends[0];
  state.pipe_write = ends[1];
  state.terminal_fd = terminal_fd;
  // When the settings cannot be read, a Ctrl-Z stops the program without putting them back.
  state.have_shell_mode = tcgetattr(terminal_fd, &state.shell_mode) == 0;
  state.resized = false;
  state.resumed = false;
  for (std::size_t i = 0; i < handled_signals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = note_terminal_event;
    sigemptyset(&action.sa_mask);
    // Every handler of ours is kept out while one runs (they share the state above).
    for (const int blocked : handled_signals) {
      sigaddset(&action.sa_mask, blocked);
    }
    // SA_RESTART lets calls the system can restart carry on instead of failing with EINTR; a
    // sleeping poll() is woken through the pipe instead.
    action.sa_flags = SA_RESTART;
    sigaction(handled_signals[i], &action, &previous_actions[i]);
  }
}

TerminalEvents::~TerminalEvents() {
  for (std::size_t i = 0; i < handled_signals.size(); ++i) {
    sigaction(handled_signals[i], &previous_actions[i], nullptr);
  }
  // The handlers are removed before the pipe closes, so none can write to a closed or reused
  // descriptor.
  for (int* fd : {&state.pipe_read, &state.pipe_write}) {
    if (*fd >= 0) {
      close(*fd);
      *fd = -1;
    }
  }
  state.have_program_mode = false;
  state.leave.clear();
  state.enter.clear();
  state.output_fd = -1;
}

void TerminalEvents::set_program_mode(int output_fd, std::string_view leave,
                                      std::string_view enter) const {
  sigset_t ours;
  sigset_t previous;
  sigemptyset(&ours);
  for (const int blocked : handled_signals) {
    sigaddset(&ours, blocked);
  }
  // The handlers are blocked while the state changes, so a Ctrl-Z cannot find the settings and
  // sequences half written.
  sigprocmask(SIG_BLOCK, &ours, &previous);
  state.output_fd = output_fd;
  state.have_program_mode = tcgetattr(terminal_fd_, &state.program_mode) == 0;
  state.leave.assign(leave);
  state.enter.assign(enter);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

int TerminalEvents::wake_fd() { return state.pipe_read; }

void TerminalEvents::drain_wake_fd() {
  if (state.pipe_read >= 0) {
    std::array<char, 64> drained{};
    // Reads until the non-blocking pipe is empty and read fails, so one signal's byte does not
    // make later polls ready again.
    while (read(state.pipe_read, drained.data(), drained.size()) > 0) {
    }
  }
}

TerminalEventsSeen TerminalEvents::take() {
  TerminalEventsSeen seen;
  // exchange reads and clears each flag in one step, so a signal arriving between the two would
  // not be lost.
  seen.resized = state.resized.exchange(false);
  seen.resumed = state.resumed.exchange(false);
  return seen;
}

}  // namespace brantwood
