#pragma once

#include <string>
#include <string_view>

#include "forms/field_table.h"

namespace brantwood {

// The text edits of the field editor. Each takes the field's text (as long as the field) and
// a 1-based position k on an editable position, and returns the new text, of the same length.

// Del at k: a number's integer part closes up from the left, its decimals from the right;
// a text closes up within the run of editable positions that holds k.
std::string delete_at(const FieldDefinition& field, std::string_view text, int k);

// Ins at k: a zero enters a number (its first character, or its last decimal, is lost); a
// blank enters a text and the run of editable positions that holds k moves right.
std::string insert_at(const FieldDefinition& field, std::string_view text, int k);

// The first character typed into a number field: blanks to the left of k, the character at
// k and zeros after it, cut to the field's length.
std::string fresh_number_text(const FieldDefinition& field, int k, char character);

// A number field's shift-in entry: positions 2 to k move one place left (using up the
// leading blank) and the character takes position k.
std::string shift_in(std::string_view text, int k, char character);

// The character replaces the one at position k.
std::string overtype_at(std::string_view text, int k, char character);

// The last position of the run of editable positions that starts at k: the position before
// the next literal, or the end of the field.
int run_end(const FieldDefinition& field, int k);

}  // namespace brantwood
