#pragma once

#include "forms/field_table.h"
#include "forms/field_texts.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// What a form's after-field hooks may use: the screen, the colours, the fields and their
// texts, and the two field numbers they read. A hook moves the cursor only by the field it
// returns.
struct FormContext {
  Console& console;
  const DisplaySettings& settings;
  const FieldTable& field_table;
  const FieldTexts& field_text;
  int current_field;  // the field the cursor goes to next
  int edited_field;   // the field just left
};

}  // namespace brantwood
