#include "race/entry_from_row.h"

#include <algorithm>
#include <array>
#include <vector>

#include "forms/field_record_reader.h"
#include "handicap/horse_form.h"
#include "race/entry_texts.h"
#include "text/number_text.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

// What the entry form does with a text typed into a field.
struct FieldShape {
  bool number = false;
  std::size_t length = 0;
  std::string upper_case;  // per position: 'U' where a letter is turned upper case
};

const std::array<FieldShape, entry_value_count>& horse_field_shapes() {
  static const std::array<FieldShape, entry_value_count> shapes = [] {
    std::array<FieldShape, entry_value_count> shaped;
    const std::vector<FieldDefinition> fields = read_field_records(horse_form_records);
    for (std::size_t index = 0; index < entry_value_count; ++index) {
      const FieldDefinition& field = fields.at(index);
      shaped[index] = {field.is_number(), static_cast<std::size_t>(field.length), field.picture};
    }
    return shaped;
  }();
  return shapes;
}

// The text as the field would hold it: upper case where its picture says so, filled with
// blanks to the field's length.
void hold_as_field_does(std::string& held, std::string_view text, const FieldShape& field) {
  held.assign(text);
  const std::size_t shaped = std::min(held.size(), field.length);
  for (std::size_t position = 0; position < shaped; ++position) {
    if (field.upper_case[position] == 'U') {
      held[position] = to_upper(held[position]);
    }
  }
  if (held.size() < field.length) {
    held.append(field.length - held.size(), ' ');
  }
}

}  // namespace

void entry_from_row(const RaceRow& row, HorseEntry& entry) {
  const std::array<FieldShape, entry_value_count>& shapes = horse_field_shapes();
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    if (shapes[index].number) {
      set_number_value(entry, index, text_to_number(row.value(index)));
    } else {
      hold_as_field_does(text_value(entry, index), row.value(index), shapes[index]);
    }
  }
}

}  // namespace brantwood
