/*
 * Out-of-line members of the field types, and load_field_table, which reads a whole record block
 * and copies its first field_count definitions into the table.
 */
#include "forms/field_table.h"

#include <string>

#include "forms/field_record_reader.h"
#include "screen/program_error.h"

namespace brantwood {

int FieldDefinition::point_pos() const {
  const auto point = picture.find('.');
  // Positions are 1-based: picture "999.99" gives 4, and a picture without a point gives length +
  // 1, one past the last position.
  return point == std::string::npos ? length + 1 : static_cast<int>(point) + 1;
}

void FieldTable::throw_outside_table(int field) {
  throw ProgramError(error_code::internal_error,
                     "Field number " + std::to_string(field) + " is outside the field table");
}

void load_field_table(FieldTable& table, std::string_view block, int field_count) {
  const std::vector<FieldDefinition> records = read_field_records(block);
  if (field_count < 0 || field_count > static_cast<int>(records.size())) {
    throw ProgramError(error_code::internal_error, "The screen has " + std::to_string(field_count) +
                                                       " fields but its block holds " +
                                                       std::to_string(records.size()) +
                                                       " field definition records");
  }
  // Records past field_count are read and checked but not copied, and entries above field_count
  // keep whatever they held before.
  for (int field = 1; field <= field_count; ++field) {
    table[field] = records[static_cast<std::size_t>(field - 1)];
  }
  table.field_count = field_count;
}

}  // namespace brantwood
