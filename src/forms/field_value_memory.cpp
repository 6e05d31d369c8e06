#include "forms/field_value_memory.h"

#include "forms/field_validation.h"
#include "forms/field_value_text.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

void type_into(const FieldDefinition& definition, int field, std::string_view value,
               TypedValue& typed) {
  typed.refusal = type_value_into(definition, field, value, typed.text);
  if (!typed.refusal) {
    typed.refusal = check_field_text(definition, field, typed.text);
  }
  typed.number = definition.is_number() && !typed.refusal ? text_to_number(typed.text) : 0;
}

}  // namespace

const TypedValue& FieldValueMemory::type_value(const FieldDefinition& definition, int field,
                                               std::string_view value) {
  Outcomes& outcomes = outcomes_.at(static_cast<std::size_t>(field - 1));
  if (outcomes.size() >= remembered_per_field) {
    type_into(definition, field, value, fresh_);
    return fresh_;
  }
  if (const auto found = outcomes.find(value); found != outcomes.end()) {
    return found->second;
  }
  TypedValue& typed = outcomes[std::string(value)];
  type_into(definition, field, value, typed);
  return typed;
}

}  // namespace brantwood
