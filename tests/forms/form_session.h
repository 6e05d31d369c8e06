#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_editor.h"
#include "forms/field_format.h"
#include "forms/field_type_rules.h"
#include "forms/form_engine.h"
#include "screen/display_settings.h"
#include "screen/virtual_console.h"
#include "support/keys.h"

namespace brantwood::testing {

// A field of this type (its record letter) whose length is its picture's, for tests of one
// field's rules.
inline FieldDefinition field_of(const char* type, const char* picture, int literal_count = 0) {
  FieldDefinition field;
  field.field_type = field_type_named(type).value();
  field.picture = picture;
  field.length = static_cast<int>(field.picture.size());
  field.literal_count = literal_count;
  return field;
}

// One field definition record as a form's block holds it (column first).
inline std::string field_record(int column, int row, int length, std::string_view type,
                                std::string_view picture, std::string_view minimum = "",
                                std::string_view maximum = "", int literal_count = 0) {
  return std::to_string(column) + "," + std::to_string(row) + "," + std::to_string(length) + ",\"" +
         std::string(type) + "\",\"" + std::string(picture) + "\"," + std::string(minimum) + "," +
         std::string(maximum) + ",0,7," + std::to_string(literal_count) + "\n";
}

// A form of a few fields on a virtual console, its texts normalised and drawn, ready for
// the editor; the test then types and reads the screen back like a user.
class FormSession {
 public:
  // The block's records become fields 1 to n; texts are given per field (missing ones are
  // empty).
  explicit FormSession(std::string_view block, const std::vector<std::string>& texts = {});

  // Types the keys and runs the editor on current_field. Returns how the field was left,
  // or nothing when the keys ran out while the editor still waited in the field.
  std::optional<FieldExit> edit(const std::vector<Key>& keys);

  const std::string& text(int field) const { return engine.field_text[field]; }
  int cursor_pos() const { return engine.editor.cursor_pos; }
  int current_field() const { return engine.editor.current_field; }
  // The characters shown from the field's first column, as many as the field is long.
  std::string shown(int field) const;
  // Row 25 as shown.
  std::string message_line() const { return console.grid().row_text(message_row); }
  // The screen cursor as (row, column).
  std::pair<int, int> cursor() const {
    return {console.grid().cursor_row(), console.grid().cursor_column()};
  }

  VirtualConsole console;
  FormEngine engine;
  DisplaySettings settings;
};

inline FormSession::FormSession(std::string_view block, const std::vector<std::string>& texts) {
  const std::size_t field_count =
      static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
  load_field_table(engine.field_table, block, static_cast<int>(field_count));
  engine.field_table.exit_keys = {escape};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    engine.field_text[static_cast<int>(i + 1)] = texts[i];
  }
  format_fields(console, engine.field_table, engine.field_text);
  engine.editor.current_field = 1;
}

inline std::optional<FieldExit> FormSession::edit(const std::vector<Key>& keys) {
  console.script_keys(keys);
  try {
    return edit_field(console, settings, engine);
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

inline std::string FormSession::shown(int field) const {
  const FieldDefinition& definition = engine.field_table[field];
  return console.grid()
      .row_text(definition.row)
      .substr(static_cast<std::size_t>(definition.column - 1),
              static_cast<std::size_t>(definition.length));
}

// Joins key lists, so a script reads in the order the user presses the keys.
inline std::vector<Key> keys(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

}  // namespace brantwood::testing
