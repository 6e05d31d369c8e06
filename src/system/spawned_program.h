#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brantwood {

// What a run keeps of each output stream unless asked otherwise.
inline constexpr std::size_t default_output_limit = 4096;

// A program to start from an argument list (found on PATH, never through a shell) and
// how long and how much of it to wait for.
struct ProgramRequest {
  std::vector<std::string> arguments;
  std::string_view input;                           // written to its standard input
  std::vector<std::string> environment_settings;    // NAME=value, each replacing its name
  std::chrono::milliseconds time_limit{0};          // it is stopped when this has passed
  std::size_t output_limit = default_output_limit;  // bytes kept of each output stream
};

// How a started program ended.
struct ProgramOutcome {
  bool started = false;            // false: the program could not be found or started
  bool input_taken = true;         // false: it stopped reading before all input was written
  bool timed_out = false;          // it was still running at the time limit and was stopped
  std::optional<int> stopped_for;  // the signal of a stop request that ended the wait
  std::optional<int> status;       // the exit status; empty when a signal ended it
  std::string output;              // the start of its standard output
  std::string error_output;        // the start of its error output
};

// Runs the program in a session of its own (nothing it does reaches the terminal) with
// the input on its standard input, collects the first output_limit bytes of each output
// stream (a stream that goes on is closed there), and waits for its end. The wait ends
// early, with the program and everything it started killed, when the time limit passes
// or a stop request arrives (checked at least every tenth of a second). A program that
// goes away early cannot kill the caller with SIGPIPE.
ProgramOutcome run_to_end(const ProgramRequest& request);

}  // namespace brantwood
