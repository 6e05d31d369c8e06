/*
 * Decides whether a character typed into a field is admitted, and in which letter case.
 * admit_character hands the character to the check that rules_of gives for the field's type. The
 * per-type checks share helpers for digits, signs and letter pairs. A rejection carries one of the
 * admission_message texts.
 */
#include "forms/field_admission.h"

#include <string>

#include "forms/field_type_rules.h"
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

// Where a sign or blank may stand in a "#" position or a number.
enum class SignPlace {
  anywhere,       // a text field: the picture alone decides
  before_digits,  // a number: only where nothing has been typed to its left
};

// Digits always pass. A sign or blank passes either anywhere, or only while just blanks stand left
// of the cursor.
Admission numeric_rule(std::string_view text, int cursor_pos, char character,
                       SignPlace sign_place) {
  if (is_digit(character)) {
    return admit(character);
  }
  if (is_sign_or_blank(character)) {
    // cursor_pos counts from 1, so the left part is the cursor_pos - 1 characters before it. With
    // text "  5" and the cursor at 3, left is "  " and a "-" is admitted.
    const std::string_view left = text.substr(0, static_cast<std::size_t>(cursor_pos - 1));
    if (sign_place == SignPlace::anywhere ||
        left.find_first_not_of(' ') == std::string_view::npos) {
      return admit(character);
    }
  }
  // Letters and other symbols land here, and so do signs and blanks that stand after a typed
  // character.
  return reject(admission_message::numeric_only);
}

Admission digit_or_blank(char character) {
  return is_digit(character) || character == ' ' ? admit(character)
                                                 : reject(admission_message::numeric_or_blank);
}

Admission one_of_two_letters(char character, char first, char second, std::string_view message) {
  // Only the upper-cased character is compared and returned, so 'm' is admitted as 'M'.
  const char upper = to_upper(character);
  return upper == first || upper == second ? admit(upper) : reject(message);
}

}  // namespace

Admission admit_character(const FieldDefinition& field, std::string_view text, int cursor_pos,
                          char character) {
  return rules_of(field.field_type).admit(field, text, cursor_pos, character);
}

Admission admit_number(const FieldDefinition& /*field*/, std::string_view text, int cursor_pos,
                       char character) {
  return numeric_rule(text, cursor_pos, character, SignPlace::before_digits);
}

Admission admit_by_picture(const FieldDefinition& field, std::string_view text, int cursor_pos,
                           char character) {
  const char picture_char = field.picture_at(cursor_pos);
  switch (picture_char) {
    // "U" and "L" admit any character, only changing its case, and "X" admits it as typed.
    case 'U':
      return admit(to_upper(character));
    case 'L':
      return admit(to_lower(character));
    case 'X':
      return admit(character);
    case '#':
      return numeric_rule(text, cursor_pos, character, SignPlace::anywhere);
    // "8" needs a digit; "9" also takes a blank.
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

// Each position is checked on its own; whether the digits form a valid date is not judged here.
Admission admit_date(const FieldDefinition& /*field*/, std::string_view /*text*/,
                     int /*cursor_pos*/, char character) {
  return digit_or_blank(character);
}

Admission admit_male_female(const FieldDefinition& /*field*/, std::string_view /*text*/,
                            int /*cursor_pos*/, char character) {
  return one_of_two_letters(character, 'M', 'F', admission_message::male_or_female);
}

Admission admit_yes_no(const FieldDefinition& /*field*/, std::string_view /*text*/,
                       int /*cursor_pos*/, char character) {
  return one_of_two_letters(character, 'Y', 'N', admission_message::yes_or_no);
}

}  // namespace brantwood
