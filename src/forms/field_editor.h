#pragma once

#include "forms/form_engine.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// How the editor left a field.
enum class FieldExit {
  moved,       // to the previous or the next field (current_field says which)
  form_ended,  // an exit key ended the form; current_field is unchanged
};

// Lets the user edit current_field until a navigation key leaves it (after the field has
// passed validate_field) or an exit key ends the form, and says which; each key becomes an
// edit request through edit_request_for. Every change is drawn at once; rejected characters
// are reported on the message line. Whenever it waits for a key the cursor is visible on an
// editable position of the field. A current_field outside the table, or a broken picture
// under the cursor, throws ProgramError (internal error).
FieldExit edit_field(Console& console, const DisplaySettings& settings, FormEngine& engine);

}  // namespace brantwood
