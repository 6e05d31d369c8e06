#include "forms/field_editor.h"

#include <algorithm>
#include <string>

#include "forms/edit_request.h"
#include "forms/field_admission.h"
#include "forms/field_format.h"
#include "forms/field_text_edits.h"
#include "forms/field_validation.h"
#include "screen/keys.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

constexpr char lowest_typed = 32;
constexpr char highest_typed = 126;
constexpr char decimal_point = '.';

// What carrying out a request did, for the key loop to act on.
enum class EditOutcome {
  stayed,        // still in the field, whether or not the cursor or the text changed
  check_failed,  // leaving failed the field's check: its message is up, the field starts again
  left_field,    // moved to the previous or the next field (current_field says which)
  form_ended,    // an exit key ended the form
};

class FieldEditor {
 public:
  FieldEditor(Console& console, const DisplaySettings& settings, FormEngine& engine)
      : console_(console), settings_(settings), engine_(engine), state_(engine.editor) {}

  FieldExit run() {
    // Every edit relies on the text being exactly as long as the field.
    if (static_cast<int>(text().size()) != length()) {
      text() = normalise_field_text(field(), text());
    }
    enter();
    for (;;) {
      const Key key = console_.wait_key();
      if (engine_.message.message_shown) {
        wipe_message();
      }
      switch (carry_out(edit_request_for(key, engine_.field_table.exit_keys), key)) {
        case EditOutcome::stayed:
          break;
        case EditOutcome::check_failed:
          enter();
          break;
        case EditOutcome::left_field:
          state_.field_done = true;
          return FieldExit::moved;
        case EditOutcome::form_ended:
          state_.field_done = true;
          return FieldExit::form_ended;
      }
    }
  }

 private:
  const FieldDefinition& field() const { return engine_.field_table[state_.current_field]; }
  std::string& text() { return engine_.field_text[state_.current_field]; }
  int length() const { return field().length; }
  bool editable(int position) const { return field().is_editable(position); }

  // Entering the field, also again after a failed check: a number starts in fresh entry
  // with the cursor on its units position, a text on its first editable position.
  void enter() {
    state_.edited_field = state_.current_field;
    state_.field_done = false;
    if (field().is_number()) {
      state_.fresh_entry = true;
      state_.overtype = false;
      state_.cursor_pos = std::max(field().point_pos() - 1, 1);
    } else {
      state_.cursor_pos = 1;
    }
    while (!editable(state_.cursor_pos) && state_.cursor_pos < length()) {
      ++state_.cursor_pos;
    }
    show_cursor();
  }

  void show_cursor() { console_.place_cursor(field().row, cursor_col(engine_), true); }

  // The wipe takes the cursor to the message line; it comes back into the field before
  // the key is acted on, so a key that changes nothing does not leave it hidden there.
  void wipe_message() {
    wipe_field_message(console_, settings_, engine_.message);
    show_cursor();
  }

  EditOutcome carry_out(EditRequest request, const Key& key) {
    switch (request) {
      case EditRequest::nothing:
        return EditOutcome::stayed;
      case EditRequest::type_character:
        return type(key.character().value_or('\0'));
      case EditRequest::advance:
        end_fresh_number_entry();
        return advance();
      case EditRequest::step_left:
        end_fresh_number_entry();
        return step_left();
      case EditRequest::previous_field:
        return previous_field();
      case EditRequest::next_field:
        return next_field();
      case EditRequest::home:
        return home();
      case EditRequest::end:
        return end();
      case EditRequest::insert:
        end_fresh_number_entry();
        return insert();
      case EditRequest::remove:
        return remove();
      case EditRequest::end_form:
        return EditOutcome::form_ended;
    }
    return EditOutcome::stayed;
  }

  EditOutcome type(char character) {
    if (field().is_number() && character == decimal_point) {
      end_fresh_number_entry();
      return advance();
    }
    if (character < lowest_typed || character > highest_typed) {
      return EditOutcome::stayed;
    }
    const Admission admission = admit_character(field(), text(), state_.cursor_pos, character);
    if (!admission.admitted) {
      show_field_message(console_, settings_, engine_, admission.message);
      return EditOutcome::stayed;
    }
    put_character(admission.character);
    draw_field(console_, engine_.field_table, engine_.field_text, state_.current_field);
    return advance();
  }

  // Moving and Ins in a number (and its "."), end fresh entry and switch to overtype.
  void end_fresh_number_entry() {
    if (field().is_number()) {
      state_.overtype = true;
      state_.fresh_entry = false;
    }
  }

  void put_character(char character) {
    const int k = state_.cursor_pos;
    if (field().is_number() && state_.fresh_entry) {
      text() = fresh_number_text(field(), k, character);
      state_.fresh_entry = false;
      return;
    }
    if (field().is_number() && !state_.overtype) {
      if (begins_with_blank()) {
        text() = shift_in(text(), k, character);
        return;
      }
      state_.overtype = true;  // the leftmost position is filled: no room to shift into
    }
    text() = overtype_at(text(), k, character);
  }

  bool begins_with_blank() { return !text().empty() && text().front() == ' '; }

  EditOutcome advance() {
    if (field().is_number() && !state_.overtype) {
      if (begins_with_blank()) {
        // Shift-in entry keeps the cursor on the units position.
        state_.cursor_pos = field().point_pos() - 1;
        show_cursor();
        return EditOutcome::stayed;
      }
      state_.overtype = true;
    }
    if (state_.cursor_pos >= length()) {
      return next_field();
    }
    ++state_.cursor_pos;
    while (!editable(state_.cursor_pos) && state_.cursor_pos < length()) {
      ++state_.cursor_pos;
    }
    if (!editable(state_.cursor_pos)) {
      return next_field();  // only literals were left
    }
    show_cursor();
    return EditOutcome::stayed;
  }

  EditOutcome step_left() {
    for (;;) {
      if (state_.cursor_pos == 1) {
        return previous_field();
      }
      if (field().is_number() && stands_before_number(state_.cursor_pos)) {
        return EditOutcome::stayed;  // a number's sign and leading blanks are not stepped into
      }
      --state_.cursor_pos;
      if (editable(state_.cursor_pos)) {
        show_cursor();
        return EditOutcome::stayed;
      }
    }
  }

  bool stands_before_number(int position) {
    const char character = text()[static_cast<std::size_t>(position - 1)];
    return character == ' ' || character == '+' || character == '-';
  }

  EditOutcome previous_field() {
    if (!validate_field(console_, settings_, engine_, state_.current_field)) {
      return EditOutcome::check_failed;
    }
    state_.current_field =
        state_.current_field == 1 ? engine_.field_table.field_count : state_.current_field - 1;
    return EditOutcome::left_field;
  }

  EditOutcome next_field() {
    if (!validate_field(console_, settings_, engine_, state_.current_field)) {
      return EditOutcome::check_failed;
    }
    state_.current_field =
        state_.current_field == engine_.field_table.field_count ? 1 : state_.current_field + 1;
    return EditOutcome::left_field;
  }

  // Home and End do nothing in a number.
  EditOutcome home() {
    if (field().is_number()) {
      return EditOutcome::stayed;
    }
    state_.cursor_pos = 1;
    while (!editable(state_.cursor_pos) && state_.cursor_pos < length()) {
      ++state_.cursor_pos;
    }
    show_cursor();
    return EditOutcome::stayed;
  }

  EditOutcome end() {
    if (field().is_number()) {
      return EditOutcome::stayed;
    }
    state_.cursor_pos = length();
    while (!editable(state_.cursor_pos) && state_.cursor_pos > 1) {
      --state_.cursor_pos;
    }
    show_cursor();
    return EditOutcome::stayed;
  }

  EditOutcome insert() { return edit_at_cursor(insert_at(field(), text(), state_.cursor_pos)); }

  EditOutcome remove() { return edit_at_cursor(delete_at(field(), text(), state_.cursor_pos)); }

  // After Ins or Del the cursor steps back and advances again, so it ends where it was
  // (or on the units position of a number still shifting in).
  EditOutcome edit_at_cursor(std::string edited) {
    text() = std::move(edited);
    --state_.cursor_pos;
    draw_field(console_, engine_.field_table, engine_.field_text, state_.current_field);
    return advance();
  }

  Console& console_;
  const DisplaySettings& settings_;
  FormEngine& engine_;
  EditorState& state_;
};

void check_current_field(const FormEngine& engine) {
  const int field = engine.editor.current_field;
  if (field < 1 || field > engine.field_table.field_count) {
    throw ProgramError(error_code::internal_error,
                       "Field " + std::to_string(field) + " is not a field of the form");
  }
}

}  // namespace

FieldExit edit_field(Console& console, const DisplaySettings& settings, FormEngine& engine) {
  check_current_field(engine);
  return FieldEditor(console, settings, engine).run();
}

}  // namespace brantwood
