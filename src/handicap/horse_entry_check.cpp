#include "handicap/horse_entry_check.h"

#include <utility>

#include "forms/field_format.h"
#include "forms/field_validation.h"
#include "forms/field_value_memory.h"
#include "forms/field_value_text.h"
#include "handicap/field_checks.h"
#include "handicap/horse_form.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

EntryRejection rejection_in(int field, std::string message) {
  return EntryRejection{field, horse_field_name(field), std::move(message)};
}

// The form's checks of one field, in the order the form runs them when the field is left:
// its type's check in the editor, then the form's own check in the after-field hook.
FieldVerdict check_one_field(const FieldTable& table, const FieldTexts& field_text, int field) {
  if (FieldVerdict verdict = check_field_text(table, field_text, field)) {
    return verdict;
  }
  return check_horse_field(field, field_text);
}

// Field by field in form order: the value typed into its field and the field left
// (type_and_leave, or its remembered outcome), then the form's own check of the field.
template <typename Typing>
std::optional<EntryRejection> check_typed_values(const HorseValues& values, FieldTexts& texts,
                                                 HorseEntry& entry, Typing typing) {
  const FieldTable& table = horse_field_table();
  FieldNumbers numbers{};
  for (int field = 1; field <= table.field_count; ++field) {
    const auto index = static_cast<std::size_t>(field - 1);
    const TypedOutcome typed = typing(table[field], field, values.at(index));
    if (typed.refusal != nullptr) {
      return rejection_in(field, typed.refusal->message);
    }
    put_text(texts[field], typed.text);
    numbers.at(index) = typed.number;
    if (FieldVerdict verdict = check_horse_field(field, texts)) {
      return rejection_in(field, std::move(verdict->message));
    }
  }
  store_values(entry, texts, numbers);
  return std::nullopt;
}

}  // namespace

HorseEntryVerdict check_horse_entry(const FieldTexts& field_text) {
  const FieldTable& table = horse_field_table();
  FieldTexts shown = field_text;
  for (int field = 1; field <= table.field_count; ++field) {
    // The editor, too, normalises only a text that is not as long as its field.
    if (static_cast<int>(shown[field].size()) != table[field].length) {
      shown[field] = normalise_field_text(table[field], shown[field]);
    }
  }
  for (int field = 1; field <= table.field_count; ++field) {
    if (FieldVerdict verdict = check_one_field(table, shown, field)) {
      return rejection_in(field, std::move(verdict->message));
    }
  }
  HorseEntry entry;
  store_values(entry, shown);
  return entry;
}

std::optional<EntryRejection> check_horse_values(const HorseValues& values, FieldTexts& texts,
                                                 HorseEntry& entry, FieldValueMemory& memory) {
  return check_typed_values(
      values, texts, entry,
      [&memory](const FieldDefinition& definition, int field, std::string_view value) {
        return memory.type_value(definition, field, value);
      });
}

std::optional<EntryRejection> check_horse_values(const HorseValues& values, FieldTexts& texts,
                                                 HorseEntry& entry) {
  TypedValue typed;
  return check_typed_values(
      values, texts, entry,
      [&typed](const FieldDefinition& definition, int field, std::string_view value) {
        type_and_leave(definition, field, value, typed);
        return outcome_of(typed);
      });
}

HorseFieldText horse_field_text(int field, std::string_view value) {
  const FieldTable& table = horse_field_table();
  FieldTextOrRejection text = field_text_from_value(table[field], field, value);
  if (auto* rejection = std::get_if<FieldRejection>(&text)) {
    return rejection_in(field, std::move(rejection->message));
  }
  return std::get<std::string>(std::move(text));
}

FieldTexts default_horse_field_texts() {
  FieldTexts texts;
  load_values(HorseEntry{}, texts);
  const FieldTable& table = horse_field_table();
  for (int field = 1; field <= table.field_count; ++field) {
    texts[field] = normalise_field_text(table[field], texts[field]);
  }
  return texts;
}

}  // namespace brantwood
