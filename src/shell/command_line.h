#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "race/rate_command.h"

namespace brantwood {

// A command line the program does not understand ends with this status, as the shell's
// own commands do.
inline constexpr int usage_exit_status = 2;
// Help or version text that cannot be written (a closed or full standard output).
inline constexpr int output_failed_exit_status = 1;

// What the command line can start; main() supplies each one.
struct ProgramCommands {
  // The full-screen program on the terminal; returns its exit status.
  std::function<int()> interactive;
  // `brantwood rate`: rates the race files asked for; returns the exit status.
  std::function<int(const RateRequest&)> rate;
};

// Reads the program's arguments (argv, the program's own name first), runs what they ask
// for and returns the exit status: no arguments run commands.interactive; "rate" with its
// options and files runs commands.rate; --help (of the program or of "rate") and --version
// write to out and return 0 without touching the terminal or any file; any other argument
// writes one line naming it and "Try 'brantwood --help'." (or "brantwood rate --help") to
// err and returns 2.
int run_command_line(std::span<const char* const> argv, const ProgramCommands& commands,
                     std::ostream& out, std::ostream& err);

// What --version prints: "brantwood " and the version of this build.
std::string version_line();

}  // namespace brantwood
