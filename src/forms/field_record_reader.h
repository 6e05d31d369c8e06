#pragma once

#include <string_view>
#include <vector>

#include "forms/field_table.h"

namespace brantwood {

// Reads a block of field definition records, one per line: column, row, length,
// field_type, picture, minimum, maximum, field_fg, field_bg, literal_count. Quoted items are
// read without their quotes; an empty item reads as 0. Blank lines are skipped. A block of
// more than field_capacity records, a record that is not ten items of the right kind (its
// field_type exactly one of the letters N, C, D, M and Y), or a field that does not fit its
// place (off the screen, a picture not one character per position, a number without an
// editable units position) throws ProgramError (internal error).
std::vector<FieldDefinition> read_field_records(std::string_view block);

}  // namespace brantwood
