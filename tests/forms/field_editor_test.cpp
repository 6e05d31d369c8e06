// The field editor on text, date, sex and yes/no fields: navigation, literals, Ins and Del,
// rejected characters and the message line.
#include "forms/field_editor.h"

#include <gtest/gtest.h>

#include "forms/form_session.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

using namespace testing;

// Every field in these tests sits on this row, so each cursor check pairs it with the field's
// start column plus the position less one.
constexpr int form_row = 5;

// Field 1: a name, field 2: a number 0 to 99, field 3: a time with two colons.
FormSession three_field_form() {
  // field_record takes column, row, length, type letter and picture, then optional minimum,
  // maximum and literal count. Records joined with + number the fields from 1 in order, and the
  // list of initial texts pairs with them in the same order.
  return FormSession(field_record(10, form_row, 3, "C", "UUU") +
                         field_record(20, form_row, 2, "N", "##", "0", "99") +
                         field_record(30, form_row, 6, "C", "8:88:8", "", "", 2),
                     {"ABC", " 5", "1:23:4"});
}

// Each case starts a fresh form on its start field. The four Rights on field 3 go from position 1
// to 3, then 4, then 6, and the fourth leaves, wrapping to field 1. Typing "xyz" into the
// three-position field 1 leaves it on the third character.
TEST(FieldEditor, NavigationKeysWrapAroundTheForm) {
  const struct {
    const char* why;
    int start_field;
    std::vector<Key> keys;
    int next_field;
  } cases[] = {
      {"Up on the first field goes to the last", 1, {up}, 3},
      {"Up goes to the previous field", 3, {up}, 2},
      {"Down on the last field goes to the first", 3, {down}, 1},
      {"Enter on the last field goes to the first", 3, {enter}, 1},
      {"Enter goes to the next field", 2, {enter}, 3},
      {"Left on the first position goes to the previous field", 1, {left}, 3},
      {"Backspace on the first position goes to the previous field", 3, {backspace}, 2},
      {"Right steps over the colons and leaves at the end", 3, {right, right, right, right}, 1},
      {"Left steps back over a colon to the first position", 3, {right, left, left}, 2},
      {"typing fills the field and leaves it", 1, typed("xyz"), 2},
  };
  for (const auto& c : cases) {
    FormSession session = three_field_form();
    // Setting current_field directly puts the editor in that field without any key, so edit begins
    // there.
    session.engine.editor.current_field = c.start_field;
    EXPECT_EQ(session.edit(c.keys), FieldExit::moved) << c.why;
    EXPECT_EQ(session.current_field(), c.next_field) << c.why;
    // edited_field keeps the field the keys were applied to, so it still names the start field
    // after the move.
    EXPECT_EQ(session.engine.editor.edited_field, c.start_field) << c.why;
  }
}

// The typed 7 replaces the old " 5" rather than joining it, so the number field holds " 7". Esc
// then ends the form without moving to another field.
TEST(FieldEditor, EscEndsTheFormOnTheSameField) {
  FormSession session = three_field_form();
  session.engine.editor.current_field = 2;
  EXPECT_EQ(session.edit(keys({typed("7"), {escape}})), FieldExit::form_ended);
  EXPECT_EQ(session.current_field(), 2);
  EXPECT_EQ(session.engine.editor.edited_field, 2);
  EXPECT_EQ(session.text(2), " 7");
}

// Field 3's picture "8:88:8" has literals at positions 2 and 5, so the editable positions are 1,
// 3, 4 and 6, and every case below must land on one of them.
TEST(FieldEditor, TheCursorNeverRestsOnALiteral) {
  const struct {
    const char* why;
    std::vector<Key> keys;
    int cursor_pos;
  } cases[] = {
      {"Right from position 1 goes to position 3", {right}, 3},
      {"Right twice goes to position 4", {right, right}, 4},
      {"Right three times skips the second colon", {right, right, right}, 6},
      {"End goes to the last position", {end}, 6},
      {"Left from the end skips a colon", {end, left}, 4},
      {"Left from position 3 skips to position 1", {end, left, left, left}, 1},
      {"Home goes to the first position", {end, home}, 1},
      {"typing a digit at position 1 skips the colon", typed("9"), 3},
  };
  for (const auto& c : cases) {
    FormSession session = three_field_form();
    session.engine.editor.current_field = 3;
    // A false result means edit returned no exit and the cursor is still inside field 3.
    EXPECT_FALSE(session.edit(c.keys)) << c.why;
    EXPECT_EQ(session.cursor_pos(), c.cursor_pos) << c.why;
    // The screen column is the field's start column plus the position less one, so position 4 is
    // column 33.
    EXPECT_EQ(cursor_col(session.engine), 30 + c.cursor_pos - 1) << c.why;
    EXPECT_EQ(session.cursor(), std::make_pair(form_row, 30 + c.cursor_pos - 1)) << c.why;
    // The cursor is shown while a field is being edited. Drawing the form alone leaves it hidden.
    EXPECT_TRUE(session.console.grid().cursor_visible()) << c.why;
  }
}

// Del at 3 in "1:23:4" pulls the 3 left into position 3 and blanks position 4, stopping at the
// colon. Ins at 3 shifts the 2 into position 4 and drops the 3 rather than pushing it over the
// colon.
TEST(FieldEditor, InsAndDelKeepTheLiteralsInPlace) {
  const struct {
    const char* why;
    const char* picture;
    int literal_count;
    const char* initial;
    std::vector<Key> keys;
    const char* text;
    int cursor_pos;
  } cases[] = {
      {"Del at 3 changes only positions 3 and 4", "8:88:8", 2, "1:23:4", {right, del}, "1:3 :4", 3},
      {"Ins at 3 moves the run up to the colon",
       "8:88:8",
       2,
       "1:23:4",
       {right, insert},
       "1: 2:4",
       3},
      {"Del at the last position", "8:88:8", 2, "1:23:4", {end, del}, "1:23: ", 6},
      {"Del in a text without literals closes up", "UUUUU", 0, "ABCDE", {right, del}, "ACDE ", 2},
      {"Ins in a text without literals opens a blank",
       "UUUUU",
       0,
       "ABCDE",
       {right, insert},
       "A BCD",
       2},
      {"Ins then typing puts the character in the gap", "UUUUU", 0, "ABCDE",
       keys({{right, insert}, typed("z")}), "AZBCD", 3},
  };
  for (const auto& c : cases) {
    // The field's length is taken from the picture, so the two always agree.
    const int length = static_cast<int>(std::string(c.picture).size());
    // The one-position field at column 50 gives the editor a second field to move to. Only field 1
    // gets an initial text.
    FormSession session(
        field_record(30, form_row, length, "C", c.picture, "", "", c.literal_count) +
            field_record(50, form_row, 1, "C", "X"),
        {c.initial});
    EXPECT_FALSE(session.edit(c.keys)) << c.why;
    EXPECT_EQ(session.text(1), c.text) << c.why;
    // shown(1) reads the screen, so this checks that the edit was redrawn as well as stored.
    EXPECT_EQ(session.shown(1), c.text) << c.why;
    EXPECT_EQ(session.cursor_pos(), c.cursor_pos) << c.why;
  }
}

TEST(FieldEditor, LiteralsAtTheEdgesOfAField) {
  // A leading literal is skipped on entry and on Home; Left from the first editable
  // position leaves the field. A literal at the end is where typing leaves the field.
  FormSession session(field_record(30, form_row, 4, "C", "/99/", "", "", 2) +
                          field_record(50, form_row, 1, "C", "X"),
                      {""});
  // The empty initial text becomes "/  /": the literals are written in and the editable positions
  // 2 and 3 are blank.
  EXPECT_EQ(session.text(1), "/  /");
  EXPECT_FALSE(session.edit({home}));
  EXPECT_EQ(session.cursor_pos(), 2);
  EXPECT_EQ(session.edit({left}), FieldExit::moved);
  EXPECT_EQ(session.current_field(), 2);

  // The Left above moved the editor to field 2, so it is put back in field 1 before typing.
  session.engine.editor.current_field = 1;
  // The 1 and the 2 fill positions 2 and 3. The next position is the closing slash, so the field
  // is left after the second character.
  EXPECT_EQ(session.edit(typed("12")), FieldExit::moved);
  EXPECT_EQ(session.text(1), "/12/");
  EXPECT_EQ(session.current_field(), 2);
}

// Each key is pressed after Right puts the cursor on position 2 of "ABC", and then x is typed. A
// key that did nothing lets x replace B, upper-cased by the U picture, and sounds no tone.
TEST(FieldEditor, KeysThatDoNothing) {
  const std::vector<Key> idle_keys = {
      Key::f1,
      Key::f10,
      Key::extended(';' + 4),
      Key::tab,
      Key::page_up,
      Key::page_down,
      key_of('\x7f'),
      key_of(static_cast<char>(0xe9)),
      // Keys the PC gives only with a modifier, or never had, and Ctrl+letters.
      Key::extended(15),
      Key::extended(116),
      Key::extended(134),
      Key::extended(255),
      Key::extended(3),
      key_of('\x01'),
      key_of('\x13'),
      key_of('\x1f'),
  };
  for (const Key& key : idle_keys) {
    FormSession session = three_field_form();
    EXPECT_FALSE(session.edit(keys({{right, key}, typed("x")})));
    // PrintToString names the key in the failure message, since the loop has no other case label.
    EXPECT_EQ(session.text(1), "AXC") << ::testing::PrintToString(key);
    EXPECT_EQ(session.cursor_pos(), 3);
    EXPECT_TRUE(session.console.tones().empty());
  }
}

// The picture decides the case of each position: U upper-cases, L lower-cases and X keeps what was
// typed, so "aBcd" is stored as "AbcD".
TEST(FieldEditor, LettersAreStoredInTheCaseThePictureAsks) {
  FormSession session(field_record(10, form_row, 4, "C", "ULXU") +
                          field_record(20, form_row, 1, "Y", "U") +
                          field_record(30, form_row, 1, "M", "U"),
                      {});
  EXPECT_EQ(session.edit(typed("aBcd")), FieldExit::moved);
  EXPECT_EQ(session.text(1), "AbcD");
  EXPECT_EQ(session.edit(typed("y")), FieldExit::moved);  // one position: straight on
  EXPECT_EQ(session.text(2), "Y");
  EXPECT_EQ(session.current_field(), 3);
  // Field 3 is the last, so leaving it on its one typed character wraps back to field 1.
  EXPECT_EQ(session.edit(typed("f")), FieldExit::moved);
  EXPECT_EQ(session.text(3), "F");
  EXPECT_EQ(session.current_field(), 1);
}

// The Y field rejects x. The test expects one 500/1 tone, the stored "N" left untouched, and the y
// and n typed behind it discarded rather than applied.
TEST(FieldEditor, ARejectedCharacterIsReportedAndTypedAheadKeysAreDropped) {
  FormSession session(
      field_record(10, form_row, 1, "Y", "U") + field_record(20, form_row, 1, "C", "X"), {"N"});
  // The user typed "x", then "y" and "n" before the message appeared.
  session.console.type_ahead(typed("xyn"));
  // edit with no keys of its own takes the type-ahead keys queued on the console.
  EXPECT_FALSE(session.edit({}));
  const std::string message = " Only 'Y' or 'N' can be entered here. Please re-enter. ";
  EXPECT_EQ(session.text(1), "N");
  EXPECT_EQ(session.console.keys_left(), 0u);
  EXPECT_EQ(session.console.tones(), (std::vector<VirtualConsole::Tone>{{500, 1}}));
  EXPECT_EQ(session.message_line().substr(12, message.size()), message);  // column 13
  // The message's first cell is drawn black on white, the same colours a field is drawn in.
  EXPECT_EQ(session.console.grid().cell(message_row, 13), (Cell{' ', 0, 7}));
  // Once the message is up, the cursor returns to field 1's only position, column 10.
  EXPECT_EQ(session.cursor(), std::make_pair(form_row, 10));
  EXPECT_TRUE(session.console.grid().cursor_visible());
  EXPECT_TRUE(session.engine.message.message_shown);

  // The next key wipes the message line, then is acted on.
  EXPECT_EQ(session.edit(typed("y")), FieldExit::moved);
  EXPECT_EQ(session.text(1), "Y");
  EXPECT_FALSE(session.engine.message.message_shown);
  EXPECT_EQ(session.message_line(), std::string(80, ' '));
  EXPECT_EQ(session.console.grid().cell(message_row, 13), (Cell{' ', 15, 0}))
      << "blank in the form's colours";
}

TEST(FieldEditor, ABrokenPictureEndsTheProgramThroughTheErrorPath) {
  // A picture of literals only leaves the cursor on a literal.
  FormSession session(field_record(10, form_row, 2, "C", "::"), {});
  // try/catch is used instead of EXPECT_THROW so the error's code and text can also be checked.
  try {
    session.edit(typed("1"));
    // Reaching this line means typing onto the literal did not throw.
    FAIL() << "typing on a literal was accepted";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), error_code::internal_error);
    EXPECT_STREQ(error.what(), "EDIT PICTURE TYPE : NOT FOUND");
  }
}

// The form has three fields, so 4 is one past the last, and edit must throw ProgramError rather
// than use it.
TEST(FieldEditor, RefusesAFieldOutsideTheForm) {
  FormSession session = three_field_form();
  session.engine.editor.current_field = 4;
  EXPECT_THROW(session.edit(typed("1")), ProgramError);
}

}  // namespace
}  // namespace brantwood
