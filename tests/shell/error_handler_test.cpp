/*
 * Checks handle_error, which turns a program error code into a ProgramEnd and redraws the console,
 * and end_report_text, which adds any detail to the report. Each error case starts from a console
 * with colours set, leftover text and the display off. That shows whether the handler turns the
 * display back on and clears the screen in the current colours. It also shows whether the two-line
 * file message appears only for the codes marked as file problems.
 */
#include "shell/error_handler.h"

#include <gtest/gtest.h>

#include "screen/program_error.h"
#include "screen/virtual_console.h"

namespace brantwood::testing {
namespace {

TEST(ErrorHandler, ExplainsFileProblemsAndReportsTheStandardMessage) {
  const struct {
    int code;
    bool file_problem;
    const char* report;
  } cases[] = {
      {53, true, "File not found (error 53)"},          {57, true, "Device I/O error (error 57)"},
      {62, false, "Input past end of file (error 62)"}, {66, true, "Unprintable error (error 66)"},
      {70, false, "Permission denied (error 70)"},      {71, true, "Disk not ready (error 71)"},
      {75, true, "Path/File access error (error 75)"},  {76, true, "Path not found (error 76)"},
      {77, false, "Unprintable error (error 77)"},      {27, false, "Out of paper (error 27)"},
  };
  for (const auto& c : cases) {
    VirtualConsole console;
    // Sets the back colour to 1, so the cleared row can be checked for that background.
    console.set_colors(15, 1);
    console.write_text("left over");
    console.set_display_enabled(false);
    const ProgramEnd end = handle_error(console, c.code);
    EXPECT_EQ(end.report, c.report);
    // The status is nonzero for every code, whatever its report.
    EXPECT_NE(end.exit_status, 0);
    EXPECT_TRUE(console.display_enabled()) << c.code;
    EXPECT_EQ(console.grid().row_text(1), std::string(80, ' ')) << c.code;
    EXPECT_EQ(console.grid().cell(1, 1).background, 1) << "cleared in the current colours";
    const std::string problem =
        "There is a problem finding a file on the disk.   Error code= " + std::to_string(c.code);
    const std::string hint = "(HINT:Check disk for .SCR file)";
    // For codes that are not file problems, rows 10 and 11 must stay blank.
    EXPECT_EQ(console.grid().row_text(10).substr(0, problem.size()),
              c.file_problem ? problem : std::string(problem.size(), ' '))
        << c.code;
    EXPECT_EQ(console.grid().row_text(11).substr(0, hint.size()),
              c.file_problem ? hint : std::string(hint.size(), ' '))
        << c.code;
  }
}

TEST(ErrorHandler, TheErrorsDetailFollowsTheReportOnItsOwnLines) {
  const struct {
    const char* detail;
    const char* text;
  } cases[] = {
      {"", "Permission denied (error 70)"},
      {"cap.cfg in /home/ann cannot be created (Permission denied)",
       "Permission denied (error 70)\ncap.cfg in /home/ann cannot be created (Permission denied)"},
  };
  for (const auto& c : cases) {
    VirtualConsole console;
    // The detail is the third argument. It never changes the report itself, only the text joined
    // from it.
    const ProgramEnd end = handle_error(console, error_code::permission_denied, c.detail);
    EXPECT_EQ(end.report, "Permission denied (error 70)");
    EXPECT_EQ(end_report_text(end), c.text);
  }
  // A value-initialised ProgramEnd has an empty report and no detail.
  EXPECT_EQ(end_report_text(ProgramEnd{}), "") << "a run without an error reports nothing";
}

}  // namespace
}  // namespace brantwood::testing
