/*
 * Runs one form from its first field until its values are stored. edit_until_exit_key calls
 * edit_field over and over, clears the message line after each field and runs the form behaviour's
 * after-field hooks. run_form_loop then runs check_all_fields and sends editing back to the
 * failing field until no field fails. A field named by a hook or by the final check becomes
 * editor.current_field, so the next edit_field starts there. store_values receives the field texts
 * only once every field passes.
 */
#include "forms/form_loop.h"

#include <string>

#include "forms/field_editor.h"
#include "forms/field_validation.h"
#include "forms/form_context.h"
#include "screen/console_routines.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

constexpr CursorShape form_cursor_shape{0, 13};
constexpr std::string_view two_blanks = "  ";

FormBehaviour* current_behaviour(const FormEngine& engine) {
  return engine.catalogue.entry(engine.display.current_screen).behaviour;
}

// A hook naming a field outside 1 to field_count is a program error, not a user error; throwing
// keeps current_field on a field the table really has.
void resume_at(FormEngine& engine, int field) {
  if (field < 1 || field > engine.field_table.field_count) {
    throw ProgramError(
        error_code::internal_error,
        "A form check named field " + std::to_string(field) + ", which the form does not have");
  }
  engine.editor.current_field = field;
}

void run_after_field_hooks(Console& console, const DisplaySettings& settings, FormEngine& engine) {
  FormBehaviour* behaviour = current_behaviour(engine);
  if (behaviour == nullptr) {
    return;
  }
  // The context refers to the engine's own table and texts but copies the two field numbers, so a
  // hook can move editing only through the field it returns.
  const FormContext form{console,
                         settings,
                         engine.field_table,
                         engine.field_text,
                         engine.editor.current_field,
                         engine.editor.edited_field};
  if (const std::optional<int> resume = behaviour->after_field(form)) {
    resume_at(engine, *resume);
  }
}

// Edits field after field until an exit key; a failing hook only moves editing to the
// field it names. The hooks of the field the exit key left run too.
void edit_until_exit_key(Console& console, const DisplaySettings& settings, FormEngine& engine) {
  for (;;) {
    const FieldExit exit = edit_field(console, settings, engine);
    clear_row_centered(console, message_row, settings.text_color, settings.back_color, two_blanks);
    run_after_field_hooks(console, settings, engine);
    // The hooks of the field that the exit key left have already run by this point.
    if (exit == FieldExit::form_ended) {
      return;
    }
  }
}

}  // namespace

void run_form_loop(Console& console, const DisplaySettings& settings, FormEngine& engine) {
  // The cursor shape is set once for the whole form, before any field is edited.
  console.place_cursor({}, {}, {}, form_cursor_shape);
  for (;;) {
    edit_until_exit_key(console, settings, engine);
    const std::optional<int> failing_field = check_all_fields(console, settings, engine);
    if (!failing_field) {
      break;
    }
    // The final check failed, so editing resumes at that field and the user must press an exit key
    // again.
    engine.editor.current_field = *failing_field;
  }
  // A screen without a behaviour has nothing to store.
  if (FormBehaviour* behaviour = current_behaviour(engine)) {
    behaviour->store_values(engine.field_text);
  }
}

}  // namespace brantwood
