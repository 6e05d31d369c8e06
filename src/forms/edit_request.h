#pragma once

#include <vector>

#include "screen/keys.h"

namespace brantwood {

// What a key asks of the field editor.
enum class EditRequest {
  nothing,         // F1 to F10 and every other key the editor has no use for
  type_character,  // an ordinary key: its character goes into the field
  advance,         // Right: the next editable position, or the next field from the last
  step_left,       // Left and Backspace: the previous editable position; erases nothing
  previous_field,  // Up
  next_field,      // Down and Enter
  home,            // the first editable position
  end,             // the last editable position
  insert,          // Ins: a blank (a zero in a number) enters at the cursor
  remove,          // Del: the character at the cursor goes
  end_form,        // an exit key of the screen
};

// The request a key makes: an exit key ends the form; the editing keys make their own
// requests; any other ordinary key types its character and any other extended key does
// nothing.
EditRequest edit_request_for(const Key& key, const std::vector<Key>& exit_keys);

}  // namespace brantwood
