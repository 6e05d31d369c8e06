#pragma once

#include <string>

#include "screen/console.h"

namespace brantwood {

// How the program ended: the exit status and, after an error, the standard report
// ("File not found (error 53)") and what failed (the file and directory concerned, the
// spooler's reason, whether a page was kept), to be written once the screen has been left.
struct ProgramEnd {
  int exit_status = 0;
  std::string report;
  std::string detail;  // lines after the report; may be empty
};

inline constexpr int error_exit_status = 1;

// Makes the screen readable after an error: clears it, turns the display back on, explains
// file problems on rows 10 and 11, and returns the end of the program with its report and
// the error's detail.
ProgramEnd handle_error(Console& console, int code, std::string detail = {});

// The text written on standard error after the program has ended: the report, then the
// detail on the lines below it; empty when the program ended without an error.
std::string end_report_text(const ProgramEnd& end);

// True for the codes explained as a problem finding a file: 53, 57, 66 and 71 to 76.
bool is_file_problem(int code);

// The standard error report for a code, e.g. "File not found (error 53)".
std::string standard_error_report(int code);

}  // namespace brantwood
