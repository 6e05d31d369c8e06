#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_texts.h"
#include "forms/field_type.h"
#include "screen/keys.h"

namespace brantwood {

// One input field of a form: where it sits, how long it is, what may be typed into it and
// the limits its value is checked against.
struct FieldDefinition {
  int row = 1;
  int column = 1;
  int length = 0;
  FieldType field_type = FieldType::text;
  std::string picture;  // one edit-mask character per position
  float minimum = 0;
  float maximum = 0;
  int field_fg = 0;
  int field_bg = 0;
  int literal_count = 0;

  // True for a number field, which the editor treats like a calculator display.
  bool is_number() const { return field_type == FieldType::number; }
  // The picture character at position 1 to length. Inline, as are the two below: a value
  // typed from a file passes through them for every position of every field.
  char picture_at(int position) const {
    if (position < 1 || position > static_cast<int>(picture.size())) {
      return ' ';  // outside the picture nothing is editable
    }
    return picture[static_cast<std::size_t>(position - 1)];
  }
  // True when the picture lets the user type at that position.
  bool is_editable(int position) const;
  // The position of the first "." in the picture, or length + 1 when there is none.
  int point_pos() const;
};

// True for the picture characters that mark a position the user types into.
inline bool is_editable_picture_char(char picture_char) {
  switch (picture_char) {
    case 'U':
    case 'L':
    case 'X':
    case '#':
    case '8':
    case '9':
      return true;
    default:
      return false;
  }
}

inline bool FieldDefinition::is_editable(int position) const {
  return is_editable_picture_char(picture_at(position));
}

// The field definitions of the screen on display; entries 1 to field_count are in use.
struct FieldTable {
  std::array<FieldDefinition, field_capacity> fields;
  int field_count = 0;
  std::vector<Key> exit_keys;  // each of these keys ends the form loop

  // Field 1 to field_capacity; any other number throws ProgramError (internal error).
  // Inline: the checks of a race file's rows look fields up a dozen times a row.
  FieldDefinition& operator[](int field) { return fields[index_of(field)]; }
  const FieldDefinition& operator[](int field) const { return fields[index_of(field)]; }

 private:
  static std::size_t index_of(int field) {
    if (field < 1 || field > field_capacity) {
      throw_outside_table(field);
    }
    return static_cast<std::size_t>(field - 1);
  }
  [[noreturn]] static void throw_outside_table(int field);
};

// Reads field_count records from the block into entries 1 to field_count. A block that
// holds more records than a table can, fewer than field_count, or a malformed record
// throws ProgramError (internal error).
void load_field_table(FieldTable& table, std::string_view block, int field_count);

}  // namespace brantwood
