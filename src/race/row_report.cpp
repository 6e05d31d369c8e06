/*
 * Builds the one-line reports on refused and questioned rows, each starting with the "FILE:LINE: "
 * prefix that row_place makes.
 */
#include "race/row_report.h"

#include "text/plain_text.h"

namespace brantwood {
namespace {

std::string row_place(std::string_view file, std::size_t line) {
  std::string place(file);
  // The line number is written without padding, as in "races.csv:12: ".
  place.append(":").append(std::to_string(line)).append(": ");
  return place;
}

}  // namespace

std::string refusal_line(std::string_view file, std::size_t line, const EntryRejection& rejection) {
  return row_place(file, line)
      .append(rejection.field_name)
      .append(": ")
      .append(without_end_blanks(rejection.message));
}

std::string doubt_line(std::string_view file, std::size_t line, const ReviewDoubt& doubt) {
  return row_place(file, line).append("warning: ").append(doubt_statement(doubt));
}

}  // namespace brantwood
