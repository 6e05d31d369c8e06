/*
 * Turns an error code into the screen message and the end-of-run report the shell leaves behind.
 * handle_error shows the file-problem explanation only when is_file_problem accepts the code, and
 * returns a ProgramEnd. end_report_text later joins that report and its detail for standard error.
 */
#include "shell/error_handler.h"

#include <utility>

#include "screen/program_error.h"

namespace brantwood {
namespace {

constexpr int problem_row = 10;
constexpr int hint_row = 11;
constexpr std::string_view problem_text =
    "There is a problem finding a file on the disk.   Error code=";
constexpr std::string_view hint_text = "(HINT:Check disk for .SCR file)";

}  // namespace

bool is_file_problem(int code) {
  // The range excludes permission_denied itself and, through the + 1, includes path_not_found.
  return code == error_code::file_not_found || code == error_code::device_io_error ||
         code == error_code::unprintable ||
         (code > error_code::permission_denied && code < error_code::path_not_found + 1);
}

std::string standard_error_report(int code) {
  return standard_error_message(code) + " (error " + std::to_string(code) + ")";
}

ProgramEnd handle_error(Console& console, int code, std::string detail) {
  console.clear_screen();
  console.set_display_enabled(true);
  if (is_file_problem(code)) {
    console.place_cursor(problem_row, 1);
    // The code follows the fixed text after one extra blank, so the line ends "Error code= " and
    // the number.
    console.write_text(std::string(problem_text) + " " + std::to_string(code), true);
    console.place_cursor(hint_row, 1);
    console.write_text(hint_text, true);
    console.write_text("", true);
  }
  // Every code, file problem or not, ends with error_exit_status and the standard report.
  return {error_exit_status, standard_error_report(code), std::move(detail)};
}

std::string end_report_text(const ProgramEnd& end) {
  // A clean end has an empty report and detail, so it yields empty text and nothing is printed.
  if (end.detail.empty()) {
    return end.report;
  }
  std::string text = end.report;
  text += '\n';
  text += end.detail;
  return text;
}

}  // namespace brantwood
