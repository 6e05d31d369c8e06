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

// Judges the character typed at cursor_pos of a field holding text, by the rules of the
// field's type. A picture character under the cursor that marks no editable position throws
// ProgramError (internal error) with "EDIT PICTURE TYPE " + that character + " NOT FOUND".
Admission admit_character(const FieldDefinition& field, std::string_view text, int cursor_pos,
                          char character);

// The character checks of the field types, each judging a character typed at cursor_pos.

// "N": a digit; a sign or blank only where nothing but blanks stands left of the cursor.
Admission admit_number(const FieldDefinition& field, std::string_view text, int cursor_pos,
                       char character);
// "C": decided by the picture character under the cursor ("U", "L", "X", "#", "8", "9").
Admission admit_by_picture(const FieldDefinition& field, std::string_view text, int cursor_pos,
                           char character);
// "D": a digit or a blank.
Admission admit_date(const FieldDefinition& field, std::string_view text, int cursor_pos,
                     char character);
// "M": M or F in either case, raised to upper case.
Admission admit_male_female(const FieldDefinition& field, std::string_view text, int cursor_pos,
                            char character);
// "Y": Y or N in either case, raised to upper case.
Admission admit_yes_no(const FieldDefinition& field, std::string_view text, int cursor_pos,
                       char character);

}  // namespace brantwood
