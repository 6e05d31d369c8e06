#pragma once

#include "forms/field_table.h"
#include "forms/field_texts.h"
#include "forms/screen_catalogue.h"

namespace brantwood {

// Which screen is up and which one the caller wants next.
struct DisplayState {
  int current_screen = 0;      // the screen whose picture is up and whose table is loaded
  int requested_screen = 0;    // set by the caller before show_screen
  bool load_defaults = false;  // true when a form is shown fresh
};

// The field editor's state between keys and between fields.
struct EditorState {
  int current_field = 1;     // the field to be edited next
  int edited_field = 1;      // the field last entered (after edit_field, the one just left)
  int cursor_pos = 1;        // 1-based position inside the field, always an editable one
  bool fresh_entry = false;  // number fields: the next character replaces the whole value
  bool overtype = false;     // number fields: false while digits shift in at the units
  bool field_done = true;    // false while the editor reads keys for current_field
};

// The field message on the message line.
struct MessageState {
  bool message_shown = false;  // wiped by the editor at the next key
};

// Everything the screen and form engine keeps for the whole run.
struct FormEngine {
  DisplayState display;
  FieldTable field_table;
  FieldTexts field_text;
  EditorState editor;
  MessageState message;
  ScreenCatalogue catalogue;
};

// The screen column of the editor's cursor: cursor_pos in the field last entered.
inline int cursor_col(const FormEngine& engine) {
  return engine.field_table[engine.editor.edited_field].column + engine.editor.cursor_pos - 1;
}

}  // namespace brantwood
