#pragma once

#include <string>
#include <string_view>

#include "forms/field_table.h"

namespace brantwood {

// The field messages that report a rejected character.
namespace admission_message {
inline constexpr std::string_view numeric_only =
    " Only numeric values can be entered here. Please re-enter. ";
inline constexpr std::string_view numeric_or_blank =
    " Only numeric values or blanks can be entered here. Please re-enter. ";
inline constexpr std::string_view male_or_female =
    " Only 'M' or 'F' can be entered here. Please re-enter. ";
inline constexpr std::string_view yes_or_no =
    " Only 'Y' or 'N' can be entered here. Please re-enter. ";
}  // namespace admission_message

// What becomes of a typed character: admitted (perhaps with its letter case changed), or
// rejected with the message that says why.
struct Admission {
  bool admitted = false;
  char character = '\0';     // the character to put in, when admitted
  std::string_view message;  // the field message, when rejected
};

// Judges the character typed at cursor_pos of a field holding text. The field type decides
// for "N", "D", "M" and "Y" fields, the picture character at the cursor for the others.
// A picture character that marks no editable position throws ProgramError (internal error)
// with "EDIT PICTURE TYPE " + that character + " NOT FOUND".
Admission admit_character(const FieldDefinition& field, std::string_view text, int cursor_pos,
                          char character);

}  // namespace brantwood
