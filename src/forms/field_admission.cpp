#include "forms/field_admission.h"

#include <string>

#include "screen/program_error.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

bool is_digit(char character) { return character >= '0' && character <= '9'; }

bool is_sign_or_blank(char character) {
  return character == '+' || character == '-' || character == ' ';
}

Admission admit(char character) { return {true, character, {}}; }

Admission reject(std::string_view message) { return {false, '\0', message}; }

// A sign or blank starts a number, so outside text fields it may only stand where
// nothing has been typed to its left.
Admission numeric_rule(const FieldDefinition& field, std::string_view text, int cursor_pos,
                       char character) {
  if (is_digit(character)) {
    return admit(character);
  }
  if (is_sign_or_blank(character)) {
    const std::string_view left = text.substr(0, static_cast<std::size_t>(cursor_pos - 1));
    if (field.field_type == "C" || left.find_first_not_of(' ') == std::string_view::npos) {
      return admit(character);
    }
  }
  return reject(admission_message::numeric_only);
}

Admission digit_or_blank(char character) {
  return is_digit(character) || character == ' ' ? admit(character)
                                                 : reject(admission_message::numeric_or_blank);
}

Admission one_of_two_letters(char character, char first, char second, std::string_view message) {
  const char upper = to_upper(character);
  return upper == first || upper == second ? admit(upper) : reject(message);
}

Admission by_picture(const FieldDefinition& field, std::string_view text, int cursor_pos,
                     char character) {
  const char picture_char = field.picture_at(cursor_pos);
  switch (picture_char) {
    case 'U':
      return admit(to_upper(character));
    case 'L':
      return admit(to_lower(character));
    case 'X':
      return admit(character);
    case '#':
      return numeric_rule(field, text, cursor_pos, character);
    case '8':
      return is_digit(character) ? admit(character) : reject(admission_message::numeric_only);
    case '9':
      return digit_or_blank(character);
    default:
      // The cursor only rests on editable positions, so this is a broken field table.
      throw ProgramError(error_code::internal_error,
                         std::string("EDIT PICTURE TYPE ") + picture_char + " NOT FOUND");
  }
}

}  // namespace

Admission admit_character(const FieldDefinition& field, std::string_view text, int cursor_pos,
                          char character) {
  if (field.field_type == "N") {
    return numeric_rule(field, text, cursor_pos, character);
  }
  if (field.field_type == "D") {
    return digit_or_blank(character);
  }
  if (field.field_type == "M") {
    return one_of_two_letters(character, 'M', 'F', admission_message::male_or_female);
  }
  if (field.field_type == "Y") {
    return one_of_two_letters(character, 'Y', 'N', admission_message::yes_or_no);
  }
  return by_picture(field, text, cursor_pos, character);
}

}  // namespace brantwood
