#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/field_admission.h"
#include "forms/field_table.h"
#include "forms/field_type.h"
#include "forms/field_validation.h"

namespace brantwood {

// Everything a field type decides, kept together: the letter a field definition record names
// it by, the check of each character typed (the editor's admission), the check of the whole
// field on leaving it, and the form its text is normalised to.
struct FieldTypeRules {
  FieldType type;
  char letter;
  Admission (*admit)(const FieldDefinition& field, std::string_view text, int cursor_pos,
                     char character);
  CheckFailure (*check)(const FieldDefinition& field, std::string_view text);
  std::string (*normalise)(const FieldDefinition& field, std::string_view text);
};

// The rules of the type.
const FieldTypeRules& rules_of(FieldType type);

// The type a record's field_type item names: exactly one of the letters N, C, D, M and Y;
// nothing for any other text.
std::optional<FieldType> field_type_named(std::string_view letter);

}  // namespace brantwood
