#include "forms/field_type_rules.h"

#include <array>

#include "forms/field_format.h"

namespace brantwood {
namespace {

// Text, one-letter fields and anything without limits pass on leaving; the forms' own field
// checks judge them.
CheckFailure always_passes(const FieldDefinition& /*field*/, std::string_view /*text*/) {
  return std::nullopt;
}

constexpr std::array<FieldTypeRules, 5> field_type_rules = {{
    {FieldType::number, 'N', admit_number, check_number, normalise_number},
    {FieldType::text, 'C', admit_by_picture, always_passes, normalise_masked_text},
    {FieldType::date, 'D', admit_date, check_date, normalise_masked_text},
    {FieldType::male_female, 'M', admit_male_female, always_passes, normalise_plain_text},
    {FieldType::yes_no, 'Y', admit_yes_no, always_passes, normalise_plain_text},
}};

// rules_of finds a type's row by the type's value.
constexpr bool rows_in_type_order() {
  for (std::size_t row = 0; row < field_type_rules.size(); ++row) {
    if (static_cast<std::size_t>(field_type_rules[row].type) != row) {
      return false;
    }
  }
  return true;
}
static_assert(rows_in_type_order(), "the rows of field_type_rules follow FieldType");

}  // namespace

const FieldTypeRules& rules_of(FieldType type) {
  return field_type_rules.at(static_cast<std::size_t>(type));
}

std::optional<FieldType> field_type_named(std::string_view letter) {
  for (const FieldTypeRules& rules : field_type_rules) {
    if (letter.size() == 1 && letter.front() == rules.letter) {
      return rules.type;
    }
  }
  return std::nullopt;
}

}  // namespace brantwood
