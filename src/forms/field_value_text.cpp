#include "forms/field_value_text.h"

#include <algorithm>
#include <utility>

#include "forms/field_admission.h"
#include "forms/field_format.h"
#include "forms/field_type_rules.h"
#include "forms/field_validation.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

// The characters a key of the keyboard types; the editor ignores every other one.
constexpr char lowest_typed = 32;
constexpr char highest_typed = 126;
constexpr char decimal_point = '.';

bool is_typable(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char character) {
    return character >= lowest_typed && character <= highest_typed;
  });
}

FieldRejection refuse(int field, std::string_view message) {
  return FieldRejection{field, std::string(message), field_beep};
}

std::string_view without_trailing_blanks(std::string_view value) {
  const std::size_t last = value.find_last_not_of(' ');
  return value.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// The position of the number's decimal point, or its length when it has none. std::find
// rather than find(): a value is a few characters long, too short to gain from memchr.
std::size_t point_of(std::string_view number) {
  return static_cast<std::size_t>(std::find(number.begin(), number.end(), decimal_point) -
                                  number.begin());
}

// The check of each typed character (admit_character), looked up once per value rather
// than once per character.
auto admission_of(const FieldDefinition& definition) {
  return rules_of(definition.field_type).admit;
}

// True when the number's digits fit the picture's room before and after its point.
bool fits_number_picture(const NumberShape& shape, std::string_view number, std::size_t point) {
  if (point == number.size()) {
    return number.size() <= shape.width;
  }
  return point <= shape.width && number.size() - point - 1 <= shape.decimals;
}

// A number is judged as if typed from its first character on: a sign or blank only before
// any digit, digits everywhere, and the point (which moves the cursor) once.
FieldVerdict number_text(const FieldDefinition& definition, int field, std::string_view value,
                         std::string& text) {
  const std::string_view number = without_end_blanks(value);
  const NumberShape shape = number_shape(definition);
  const std::size_t point = point_of(number);
  if (!fits_number_picture(shape, number, point)) {
    return refuse(field, value_message::too_long);
  }
  const auto admit = admission_of(definition);
  for (std::size_t index = 0; index < number.size(); ++index) {
    if (index == point) {
      continue;
    }
    const Admission admission =
        admit(definition, number, static_cast<int>(index) + 1, number[index]);
    if (!admission.admitted) {
      return refuse(field, admission.message);
    }
  }
  align_number(shape, number, text);
  return std::nullopt;
}

// A text is typed position by position; the cursor steps over the picture's literals, and
// a value may write them or leave them out.
FieldVerdict picture_text(const FieldDefinition& definition, int field, std::string_view value,
                          std::string& text) {
  value = without_trailing_blanks(value);
  // The text is filled in place; what admission sees left of the cursor is what has been
  // typed there, as when the text grows a character at a time.
  text.assign(static_cast<std::size_t>(std::max(definition.length, 0)), ' ');
  const auto admit = admission_of(definition);
  std::size_t next = 0;
  for (int position = 1; position <= definition.length; ++position) {
    char& typed = text[static_cast<std::size_t>(position - 1)];
    if (!definition.is_editable(position)) {
      typed = definition.picture_at(position);
      if (next < value.size() && value[next] == typed) {
        ++next;
      }
      continue;
    }
    if (next == value.size()) {
      if (definition.literal_count == 0) {
        break;  // the rest is left blank, and no literal is left to put in place
      }
      continue;  // left blank
    }
    const Admission admission = admit(definition, text, position, value[next]);
    if (!admission.admitted) {
      return refuse(field, admission.message);
    }
    typed = admission.character;
    ++next;
  }
  if (next < value.size()) {
    return refuse(field, value_message::too_long);
  }
  // As long as the field with every literal in place: already as the form shows it.
  return std::nullopt;
}

}  // namespace

FieldVerdict type_value_into(const FieldDefinition& definition, int field, std::string_view value,
                             std::string& text) {
  if (!is_typable(value)) {
    return refuse(field, value_message::untypable);
  }
  if (definition.is_number()) {
    return number_text(definition, field, value, text);
  }
  return picture_text(definition, field, value, text);
}

FieldTextOrRejection field_text_from_value(const FieldDefinition& definition, int field,
                                           std::string_view value) {
  std::string text;
  if (FieldVerdict refusal = type_value_into(definition, field, value, text)) {
    return std::move(*refusal);
  }
  return text;
}

}  // namespace brantwood
