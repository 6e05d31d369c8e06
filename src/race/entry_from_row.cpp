#include "race/entry_from_row.h"

#include <vector>

#include "forms/field_record_reader.h"
#include "forms/field_texts.h"
#include "handicap/horse_form.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

const std::vector<FieldDefinition>& horse_fields() {
  static const std::vector<FieldDefinition> fields = read_field_records(horse_form_records);
  return fields;
}

// The text as the field would hold it: upper case where its picture says so, filled with
// blanks to the field's length.
std::string as_field_holds_it(std::string text, const FieldDefinition& field) {
  const auto length = static_cast<std::size_t>(field.length);
  for (std::size_t position = 0; position < text.size() && position < length; ++position) {
    if (field.picture_at(static_cast<int>(position) + 1) == 'U') {
      text[position] = to_upper(text[position]);
    }
  }
  if (text.size() < length) {
    text.append(length - text.size(), ' ');
  }
  return text;
}

}  // namespace

HorseEntry entry_from_row(const RaceRow& row) {
  FieldTexts field_text;
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    const FieldDefinition& field = horse_fields()[index];
    const int number = static_cast<int>(index) + 1;
    field_text[number] =
        field.is_number() ? row.values[index] : as_field_holds_it(row.values[index], field);
  }
  HorseEntry entry;
  store_values(entry, field_text);
  return entry;
}

}  // namespace brantwood
