#pragma once

#include <csignal>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace brantwood {

// Thrown out of a key wait when the user (Ctrl-C, Ctrl-\) or the system (SIGTERM, SIGHUP,
// SIGUSR1, SIGUSR2, SIGALRM) asked the program to stop; the top level leaves cleanly
// through the console's close.
class Interrupted : public std::exception {
 public:
  explicit Interrupted(int signal_number);
  int signal_number() const { return signal_number_; }
  // The exit status a shell expects after this signal: 128 + the signal (130 for Ctrl-C).
  int exit_status() const;
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  int signal_number_;
  std::string message_;
};

// While it lives, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2 and SIGALRM only
// record a stop request, and a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE) first gives the
// terminal back its saved settings and reset sequence, then takes its usual course. One guard at a
// time; it restores the previous handlers when it goes.
class SignalGuard {
 public:
  // Saves the terminal settings of terminal_fd; the reset sequence goes to output_fd.
  SignalGuard(int terminal_fd, int output_fd);
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;
  SignalGuard(SignalGuard&&) = delete;
  SignalGuard& operator=(SignalGuard&&) = delete;

  // Sets what a crash writes to the terminal (leave the alternate screen, show the
  // cursor, normal attributes); longer texts are cut.
  static void set_crash_reset_sequence(std::string_view sequence);

  // The signal of a pending stop request, if any.
  static std::optional<int> pending_stop();
  // Records a stop request as if the signal had arrived (Ctrl-C read as a character).
  static void request_stop(int signal_number);
  // Throws Interrupted when a stop request is pending.
  static void throw_if_stop_requested();
};

}  // namespace brantwood
