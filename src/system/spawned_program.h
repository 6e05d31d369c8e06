#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brantwood {

// How a program started from an argument list (found on PATH, never through a shell)
// ended.
struct ProgramOutcome {
  bool started = false;       // false: the program could not be found or started
  bool input_taken = true;    // false: it stopped reading before all input was written
  std::optional<int> status;  // the exit status; empty when a signal ended it
  std::string output;         // its standard output, when asked for
};

// Runs the program with the text on its standard input and its output and error output
// discarded, and waits for it to end. A program that goes away early cannot kill the
// caller with SIGPIPE.
ProgramOutcome run_with_input(const std::vector<std::string>& arguments, std::string_view input);

// Runs the program with empty input, its error output discarded and the environment
// extended by the NAME=value settings, and returns what it wrote on standard output.
ProgramOutcome run_for_output(const std::vector<std::string>& arguments,
                              const std::vector<std::string>& environment_settings);

}  // namespace brantwood
