// Long random key streams through the field editor, on a form with a field of every type.
// After every key the form must still be sound: texts as long as their fields, literals in
// place, the cursor on an editable position, and nothing on the screen changed but the
// fields and the message line.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <sstream>

#include "forms/field_editor.h"
#include "forms/field_format.h"
#include "forms/form_session.h"
#include "screen/virtual_console.h"

namespace brantwood {
namespace {

using namespace testing;

constexpr unsigned fuzz_seed = 20240611;
constexpr int keys_per_run = 3000;
// A field whose check the random keys rarely satisfy would hold the stream for good, so
// every so often editing moves on to the next field, as a form's hook may make it do.
constexpr int keys_per_stint = 200;

// Thrown by the console to take the editor off its field.
struct MoveOn {};

// Hands out random keys whenever the editor waits, after letting the test look at the
// state the previous key left.
class FuzzConsole : public VirtualConsole {
 public:
  FuzzConsole(unsigned seed, int key_count) : random_(seed), keys_left_(key_count) {}

  Key wait_key() override {
    if (before_key) {
      before_key();
    }
    if (keys_left_-- <= 0) {
      throw ScriptExhausted();
    }
    if (keys_left_ % keys_per_stint == 0) {
      throw MoveOn{};
    }
    last_keys_.push_back(random_key());
    if (last_keys_.size() > history_length) {
      last_keys_.erase(last_keys_.begin());
    }
    return last_keys_.back();
  }

  // The last few keys, readable, for a failure report.
  std::string recent_keys() const {
    std::ostringstream out;
    for (const Key& key : last_keys_) {
      out << ::testing::PrintToString(key) << ", ";
    }
    return out.str();
  }

  std::function<void()> before_key;

 private:
  static constexpr std::size_t history_length = 12;

  Key random_key() {
    static const std::vector<Key> commands = {
        up,  down, left,  right,     home,         end,      insert,
        del, f1,   enter, backspace, Key::page_up, Key::tab, key_of('\x7f')};
    static const std::string typed_chars = "0123456789012345678901234567890.-+ :/aZmMfFyYnNx";
    const int pick = std::uniform_int_distribution<int>(0, 99)(random_);
    if (pick < 1) {
      return escape;
    }
    if (pick < 40) {
      return commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(random_)];
    }
    if (pick < 42) {
      return key_of(static_cast<char>(std::uniform_int_distribution<int>(-128, 127)(random_)));
    }
    return key_of(typed_chars[std::uniform_int_distribution<std::size_t>(
        0, typed_chars.size() - 1)(random_)]);
  }

  std::mt19937 random_;
  int keys_left_;
  std::vector<Key> last_keys_;
};

const std::string every_type_block =
    field_record(5, 3, 3, "N", "###", "0", "999") + field_record(15, 3, 2, "N", "##", "1", "12") +
    field_record(25, 3, 5, "N", "##.##", "0", "99") +
    field_record(35, 3, 3, "N", "###", "-99", "99") + field_record(5, 6, 6, "C", "UULLXX") +
    field_record(15, 6, 6, "C", "8:88:8", "", "", 2) +
    field_record(25, 6, 5, "C", "99/88", "", "", 1) + field_record(35, 6, 6, "C", "######") +
    field_record(5, 9, 8, "D", "99/99/99", "900101", "991231", 2) +
    field_record(15, 9, 1, "M", "U") + field_record(25, 9, 1, "Y", "U") +
    field_record(35, 9, 1, "C", "U") + field_record(45, 9, 4, "C", "/99/", "", "", 2);

class EditorFuzz {
 public:
  EditorFuzz(unsigned seed) : console_(seed, keys_per_run), session_(every_type_block, {}) {
    // Write something outside the fields so changes there would show.
    for (int row = 1; row < message_row; ++row) {
      session_.console.place_cursor(row, 1);
      session_.console.write_text(std::string(screen_columns, static_cast<char>('a' + row)));
    }
    format_fields(session_.console, session_.engine.field_table, session_.engine.field_text);
    console_.before_key = [this] { check(); };
    // The session's console is only the setup; the fuzz console takes over its screen.
    copy_screen();
    snapshot_ = console_.grid();
    texts_ = session_.engine.field_text;
    mark_field_cells();
  }

  void run() {
    FormEngine& engine = session_.engine;
    try {
      for (;;) {
        try {
          edit_field(console_, session_.settings, engine);
        } catch (const MoveOn&) {
          engine.editor.current_field =
              engine.editor.current_field % engine.field_table.field_count + 1;
        }
      }
    } catch (const ScriptExhausted&) {
    }
  }

 private:
  void copy_screen() {
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        const Cell& cell = session_.console.grid().cell(row, column);
        console_.set_colors(cell.foreground, cell.background);
        console_.place_cursor(row, column);
        console_.write_text(std::string(1, static_cast<char>(cell.character)));
      }
    }
  }

  void mark_field_cells() {
    const FieldTable& table = session_.engine.field_table;
    for (int field = 1; field <= table.field_count; ++field) {
      for (int offset = 0; offset < table[field].length; ++offset) {
        in_field_[cell_index(table[field].row, table[field].column + offset)] = true;
      }
    }
  }

  static std::size_t cell_index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * screen_columns + column - 1);
  }

  void fail(const std::string& what) {
    ADD_FAILURE() << what << " after keys " << console_.recent_keys();
    throw ScriptExhausted();  // one report is enough
  }

  void check() {
    const FormEngine& engine = session_.engine;
    const FieldTable& table = engine.field_table;
    for (int field = 1; field <= table.field_count; ++field) {
      check_field(field);
      if (field != field_under_key_ && engine.field_text[field] != texts_[field]) {
        fail("field " + std::to_string(field) + " changed from '" + texts_[field] + "' to '" +
             engine.field_text[field] + "' while field " + std::to_string(field_under_key_) +
             " was edited");
      }
    }
    texts_ = engine.field_text;
    field_under_key_ = engine.editor.current_field;  // the next key acts on this field
    check_cursor();
    for (int row = 1; row < message_row; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        if (!in_field_[cell_index(row, column)] &&
            !(console_.grid().cell(row, column) == snapshot_.cell(row, column))) {
          fail("the screen changed outside the fields at row " + std::to_string(row) + " column " +
               std::to_string(column));
        }
      }
    }
  }

  void check_field(int field) {
    const FieldDefinition& definition = session_.engine.field_table[field];
    const std::string& text = session_.engine.field_text[field];
    const std::string name = "field " + std::to_string(field) + " '" + text + "'";
    if (static_cast<int>(text.size()) != definition.length) {
      fail(name + " is not as long as its field");
    }
    for (int position = 1; position <= definition.length; ++position) {
      if (!definition.is_editable(position) &&
          text[static_cast<std::size_t>(position - 1)] != definition.picture_at(position)) {
        fail(name + " lost the literal at position " + std::to_string(position));
      }
    }
    const std::string shown =
        console_.grid()
            .row_text(definition.row)
            .substr(static_cast<std::size_t>(definition.column - 1), text.size());
    if (shown != text) {
      fail(name + " shows as '" + shown + "'");
    }
  }

  void check_cursor() {
    const EditorState& editor = session_.engine.editor;
    const FieldDefinition& field = session_.engine.field_table[editor.current_field];
    if (editor.cursor_pos < 1 || editor.cursor_pos > field.length ||
        !field.is_editable(editor.cursor_pos)) {
      fail("the cursor rests on position " + std::to_string(editor.cursor_pos) + " of field " +
           std::to_string(editor.current_field));
    }
    const int column = field.column + editor.cursor_pos - 1;
    if (cursor_col(session_.engine) != column) {
      fail("the cursor column does not follow its position");
    }
    const ScreenGrid& grid = console_.grid();
    if (grid.cursor_visible() &&
        (grid.cursor_row() != field.row || grid.cursor_column() != column)) {
      fail("the visible cursor is not where the editor is");
    }
  }

  FuzzConsole console_;
  FormSession session_;
  ScreenGrid snapshot_;
  FieldTexts texts_;
  int field_under_key_ = 1;
  std::array<bool, static_cast<std::size_t>(screen_rows* screen_columns)> in_field_{};
};

TEST(FieldEditorFuzz, RandomKeysKeepEveryFieldSound) {
  for (unsigned run = 0; run < 3; ++run) {
    EditorFuzz(fuzz_seed + run).run();
    if (HasFailure()) {
      break;
    }
  }
}

}  // namespace
}  // namespace brantwood
