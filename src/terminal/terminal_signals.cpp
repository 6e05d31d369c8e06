#include "terminal/terminal_signals.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "system/stop_request.h"
#include "terminal/signal_safe_text.h"
#include "terminal/terminal_events.h"

namespace brantwood {
namespace {

// Every signal whose default would end the program without giving the terminal back,
// other than a crash: the user's Ctrl-C and Ctrl-\, the system's SIGTERM and SIGHUP, and
// the signals a user or script may send (SIGUSR1, SIGUSR2, SIGALRM).
constexpr std::array stop_signals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM};
constexpr std::array crash_signals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
constexpr int signal_status_base = 128;

// A signal handler can reach nothing but static storage, so what the handlers need lives
// here (the stop request in the system layer, where every wait can see it), written only
// while no handler of ours is installed or before a crash can use it.
struct CrashRestore {
  int terminal_fd = -1;
  int output_fd = -1;
  bool have_settings = false;
  termios settings{};
  SignalSafeText reset;
};
CrashRestore crash_restore;
std::array<struct sigaction, NSIG> previous_actions{};

struct sigaction& previous_action(int signal_number) {
  return previous_actions[static_cast<std::size_t>(signal_number)];
}

extern "C" void record_stop(int signal_number) {
  record_stop_request(signal_number);
  wake_terminal_wait();
}

// Only async-signal-safe calls: tcsetattr, write, raise.
extern "C" void restore_terminal_and_crash(int signal_number) {
  if (crash_restore.have_settings) {
    tcsetattr(crash_restore.terminal_fd, TCSANOW, &crash_restore.settings);
  }
  crash_restore.reset.write_to(crash_restore.output_fd);
  // The handler was installed to reset itself, so this raise takes the usual course
  // (a core dump for a crash, the end of the program for an abort).
  raise(signal_number);
}

void install(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal_number, &action, &previous_action(signal_number));
}

}  // namespace

Interrupted::Interrupted(int signal_number)
    : signal_number_(signal_number),
      message_(std::string("stopped by signal ") + strsignal(signal_number)) {}

int Interrupted::exit_status() const { return signal_status_base + signal_number_; }

SignalGuard::SignalGuard(int terminal_fd, int output_fd) {
  clear_stop_request();
  crash_restore = CrashRestore{};
  crash_restore.terminal_fd = terminal_fd;
  crash_restore.output_fd = output_fd;
  crash_restore.have_settings = tcgetattr(terminal_fd, &crash_restore.settings) == 0;
  // No SA_RESTART: a blocked terminal read returns at once and the wait sees the request.
  for (const int signal_number : stop_signals) {
    install(signal_number, record_stop, 0);
  }
  for (const int signal_number : crash_signals) {
    install(signal_number, restore_terminal_and_crash, static_cast<int>(SA_RESETHAND | SA_NODEFER));
  }
}

SignalGuard::~SignalGuard() {
  for (const int signal_number : stop_signals) {
    sigaction(signal_number, &previous_action(signal_number), nullptr);
  }
  for (const int signal_number : crash_signals) {
    sigaction(signal_number, &previous_action(signal_number), nullptr);
  }
  crash_restore.have_settings = false;
  crash_restore.reset.clear();
}

void SignalGuard::set_crash_reset_sequence(std::string_view sequence) {
  crash_restore.reset.assign(sequence);
}

std::optional<int> SignalGuard::pending_stop() { return pending_stop_request(); }

void SignalGuard::request_stop(int signal_number) { record_stop_request(signal_number); }

void SignalGuard::throw_if_stop_requested() {
  if (const auto signal_number = pending_stop()) {
    throw Interrupted(*signal_number);
  }
}

}  // namespace brantwood
