#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "handicap/horse_entry_check.h"
#include "handicap/review_doubts.h"

namespace brantwood {

// What is said about a row of a race file that was refused or questioned, one line each,
// without the line end.

// "FILE:LINE: COLUMN: MESSAGE": the column of the field whose check refused the row and
// the message the form shows for it, without the blanks that pad it on the message line.
std::string refusal_line(std::string_view file, std::size_t line, const EntryRejection& rejection);

// "FILE:LINE: warning: STATEMENT": what the review would have questioned (doubt_statement).
std::string doubt_line(std::string_view file, std::size_t line, const ReviewDoubt& doubt);

}  // namespace brantwood
