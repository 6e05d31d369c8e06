#include "forms/field_editor.h"

#include <array>
#include <string>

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

// Keys with these codes are command keys even though they are one character long.
constexpr std::string_view single_char_commands = {"\b\r\x1b", 3};
// In a number field these keys end fresh entry and switch to overtype.
constexpr std::string_view number_overtype_keys = {"RKM\b", 4};
// In a number field Home and End do nothing.
constexpr std::string_view number_ignored_keys = "GO";

bool is_function_key(char code) { return code >= scan_code::f1 && code <= scan_code::f10; }

bool is_command_key(const Key& key) {
  return key.size() == 2 ||
         (key.size() == 1 && single_char_commands.find(key[0]) != std::string_view::npos);
}

class FieldEditor {
 public:
  FieldEditor(Console& console, FormEngine& engine)
      : console_(console), engine_(engine), state_(engine.editor) {}

  FieldExit run() {
    // Every edit relies on the text being exactly as long as the field.
    if (static_cast<int>(text().size()) != length()) {
      text() = normalise_field_text(field(), text());
    }
    enter();
    while (!state_.field_done) {
      const Key key = console_.wait_key();
      if (engine_.message.message_shown) {
        wipe_message();
      }
      if (is_command_key(key)) {
        handle_command(last_char(key));
      } else if (key.size() == 1) {
        handle_character(key[0]);
      }
    }
    return state_.form_done ? FieldExit::form_ended : FieldExit::moved;
  }

  void enter() {
    const FieldDefinition& definition = field();
    if (definition.is_number()) {
      state_.fresh_entry = true;
      state_.overtype = false;
      state_.point_pos = definition.point_pos();
      state_.cursor_pos = state_.point_pos > 1 ? state_.point_pos - 1 : 1;
    } else {
      state_.cursor_pos = 1;
    }
    while (!definition.is_editable(state_.cursor_pos) && state_.cursor_pos < definition.length) {
      ++state_.cursor_pos;
    }
    place_cursor_at_position();
    state_.edited_field = state_.current_field;
    state_.field_done = false;
  }

 private:
  using Action = void (FieldEditor::*)();
  struct CommandAction {
    char code;
    Action action;
  };

  const FieldDefinition& field() const { return engine_.field_table[state_.current_field]; }
  std::string& text() { return engine_.field_text[state_.current_field]; }
  int length() const { return field().length; }

  void place_cursor_at_position() {
    state_.cursor_col = field().column + state_.cursor_pos - 1;
    console_.place_cursor(field().row, state_.cursor_col, true);
  }

  void move_cursor_by(int step) {
    state_.cursor_pos += step;
    state_.cursor_col += step;
  }

  void wipe_message() { wipe_field_message(console_, engine_.message); }

  void reenter_if_rejected() {
    if (engine_.message.message_shown) {
      enter();
    }
  }

  void handle_command(char code) {
    if (is_function_key(code)) {
      return;
    }
    if (field().is_number()) {
      if (number_ignored_keys.find(code) != std::string_view::npos) {
        return;
      }
      if (number_overtype_keys.find(code) != std::string_view::npos) {
        end_fresh_entry();
      }
    }
    if (engine_.field_table.exit_keys.find(code) != std::string::npos) {
      state_.field_done = true;
      state_.form_done = true;
      return;
    }
    run_command(code);
    reenter_if_rejected();
  }

  void run_command(char code) {
    static constexpr std::array<CommandAction, 10> commands = {{
        {scan_code::right, &FieldEditor::advance},
        {scan_code::left, &FieldEditor::step_left},
        {key_code::backspace, &FieldEditor::step_left},
        {scan_code::up, &FieldEditor::previous_field},
        {scan_code::down, &FieldEditor::next_field},
        {key_code::enter, &FieldEditor::next_field},
        {scan_code::home, &FieldEditor::home},
        {scan_code::end, &FieldEditor::end},
        {scan_code::insert, &FieldEditor::insert},
        {scan_code::del, &FieldEditor::remove},
    }};
    for (const CommandAction& command : commands) {
      if (command.code == code) {
        (this->*command.action)();
        return;
      }
    }
  }

  void handle_character(char character) {
    if (field().is_number() && character == decimal_point) {
      end_fresh_entry();
      advance();
      reenter_if_rejected();
      return;
    }
    if (character < lowest_typed || character > highest_typed) {
      return;
    }
    const Admission admission = admit_character(field(), text(), state_.cursor_pos, character);
    if (!admission.admitted) {
      show_field_message(console_, engine_, admission.message);
      return;
    }
    put_character(admission.character);
    draw_field(console_, engine_.field_table, engine_.field_text, state_.current_field);
    advance();
    reenter_if_rejected();
  }

  void end_fresh_entry() {
    state_.overtype = true;
    state_.fresh_entry = false;
  }

  void put_character(char character) {
    const int k = state_.cursor_pos;
    if (!field().is_number()) {
      text() = overtype_at(text(), k, character);
    } else if (state_.fresh_entry) {
      text() = fresh_number_text(field(), k, character);
      state_.fresh_entry = false;
    } else if (state_.overtype) {
      text() = overtype_at(text(), k, character);
    } else if (begins_with_blank()) {
      text() = shift_in(text(), k, character);
    } else {
      state_.overtype = true;
      text() = overtype_at(text(), k, character);
    }
  }

  bool begins_with_blank() { return !text().empty() && text().front() == ' '; }

  void advance() {
    if (field().is_number() && !state_.overtype) {
      if (begins_with_blank()) {
        // Shift-in entry keeps the cursor on the units position.
        state_.cursor_pos = state_.point_pos - 1;
        place_cursor_at_position();
        return;
      }
      state_.overtype = true;
    }
    if (state_.cursor_pos >= length()) {
      next_field();
      return;
    }
    move_cursor_by(1);
    while (!field().is_editable(state_.cursor_pos) && state_.cursor_pos < length()) {
      move_cursor_by(1);
    }
    if (field().is_editable(state_.cursor_pos)) {
      console_.place_cursor(field().row, state_.cursor_col, true);
    } else {
      next_field();  // only literals were left
    }
  }

  void step_left() {
    for (;;) {
      if (state_.cursor_col == field().column) {
        previous_field();
        return;
      }
      if (field().is_number() && stands_before_number(state_.cursor_pos)) {
        return;  // a number's sign and leading blanks are not stepped into
      }
      move_cursor_by(-1);
      if (field().is_editable(state_.cursor_pos)) {
        console_.place_cursor(field().row, state_.cursor_col, true);
        return;
      }
    }
  }

  bool stands_before_number(int position) {
    const char character = text()[static_cast<std::size_t>(position - 1)];
    return character == ' ' || character == '+' || character == '-';
  }

  void previous_field() {
    if (!validate_field(console_, engine_, state_.current_field)) {
      return;
    }
    state_.field_done = true;
    state_.current_field =
        state_.current_field == 1 ? engine_.field_table.field_count : state_.current_field - 1;
  }

  void next_field() {
    if (!validate_field(console_, engine_, state_.current_field)) {
      return;
    }
    state_.field_done = true;
    state_.current_field =
        state_.current_field == engine_.field_table.field_count ? 1 : state_.current_field + 1;
  }

  void home() {
    state_.cursor_pos = 1;
    while (!field().is_editable(state_.cursor_pos) && state_.cursor_pos < length()) {
      ++state_.cursor_pos;
    }
    place_cursor_at_position();
  }

  void end() {
    state_.cursor_pos = length();
    while (!field().is_editable(state_.cursor_pos) && state_.cursor_pos > 1) {
      --state_.cursor_pos;
    }
    place_cursor_at_position();
  }

  void insert() { edit_at_cursor(insert_at(field(), text(), state_.cursor_pos)); }

  void remove() { edit_at_cursor(delete_at(field(), text(), state_.cursor_pos)); }

  // After Ins or Del the cursor steps back and advances again, so it ends where it was
  // (or on the units position of a number still shifting in).
  void edit_at_cursor(std::string edited) {
    text() = std::move(edited);
    move_cursor_by(-1);
    draw_field(console_, engine_.field_table, engine_.field_text, state_.current_field);
    advance();
  }

  Console& console_;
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

FieldExit edit_field(Console& console, FormEngine& engine) {
  check_current_field(engine);
  return FieldEditor(console, engine).run();
}

}  // namespace brantwood
