#pragma once

#include <string>

#include "screen/console.h"

namespace brantwood {

// How the program ended: the exit status and, after an error, the standard report
// ("File not found (error 53)") to be written once the screen has been left.
struct ProgramEnd {
  int exit_status = 0;
  std::string report;
};

inline constexpr int error_exit_status = 1;

// Makes the screen readable after an error: clears it, turns the display back on, explains
// file problems on rows 10 and 11, and returns the end of the program with its report.
ProgramEnd handle_error(Console& console, int code);

// True for the codes explained as a problem finding a file: 53, 57, 66 and 71 to 76.
bool is_file_problem(int code);

// The standard error report for a code, e.g. "File not found (error 53)".
std::string standard_error_report(int code);

}  // namespace brantwood
