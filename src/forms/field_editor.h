#pragma once

#include "console/console.h"
#include "forms/form_engine.h"

namespace brantwood {

// How the editor left a field.
enum class FieldExit {
  moved,       // to the previous or the next field (current_field says which)
  form_ended,  // an exit key: form_done is set and current_field is unchanged
};

// Puts the cursor on the first editable position of current_field (the units position of
// a number, which starts in fresh entry with digits shifting in) and marks the field as
// the one being edited. Used on entering a field and after a failed check.
void enter_field(Console& console, FormEngine& engine);

// Lets the user edit current_field until a navigation key leaves it (after the field has
// passed validate_field) or an exit key ends the form. Every change is drawn at once;
// rejected characters are reported on the message line. A current_field outside the
// table, or a broken picture under the cursor, throws ProgramError (internal error).
FieldExit edit_field(Console& console, FormEngine& engine);

}  // namespace brantwood
