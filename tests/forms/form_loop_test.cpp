/*
 * Drives run_form_loop through a scripted virtual console and checks what the loop does when
 * fields are left and when Esc is pressed. Most tests use a two-field number form; one uses the
 * shipped horse table. LoopSession wraps a FormSession and a StubForm, puts the same block and
 * stub in the catalogue for both forms, and reports whether the loop returned or ran out of keys.
 * The stub records each after_field call as (edited field, current field) and each store_values
 * call, so the tests can see the order of hook calls, final pass and storing, and where editing
 * resumed.
 */
#include "forms/form_loop.h"

#include <gtest/gtest.h>

#include "forms/form_session.h"
#include "forms/shipped_field_tables.h"
#include "forms/stub_form.h"
#include "screen/console_routines.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

using namespace testing;

// Screen 1 is one of the catalogue's form screens, so the loop finds this test's block and stub
// there.
constexpr int form_screen = 1;

// A form on screen 1 of a catalogue whose forms both use the given block and stub.
struct LoopSession {
  LoopSession(const std::string& block, std::vector<std::string> values)
      : session(block, values), form(values) {
    session.engine.catalogue = make_screen_catalogue(block, form, block, form);
    session.engine.display.current_screen = form_screen;
    // The message-line checks expect cells in colours 15 and 1, which come from these settings.
    session.settings = DisplaySettings{true, 15, 1, 1};
  }
  // Types the keys and runs the form loop; false when the keys ran out first.
  bool run(const std::vector<Key>& keys) {
    // ScriptExhausted means the loop was still waiting for a key in some field. True means the
    // loop itself ended.
    session.console.script_keys(keys);
    try {
      run_form_loop(session.console, session.settings, session.engine);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  FormSession session;
  StubForm form;
};

// Two 2-character number fields on row 4, at columns 10 and 20, each limited to 1 through 12.
const std::string two_numbers =
    field_record(10, 4, 2, "N", "##", "1", "12") + field_record(20, 4, 2, "N", "##", "1", "12");

// The hook calls {1, 2} and {2, 2} record leaving field 1 by Down and then leaving field 2 by Esc.
// After that, every field is checked and the values are stored once.
TEST(FormLoop, EscRunsTheHooksThenTheFinalPassThenStoresTheValues) {
  LoopSession loop(two_numbers, {" 5", " 6"});
  ASSERT_TRUE(loop.run(keys({typed("7"), {down}, typed("8"), {escape}})));
  EXPECT_EQ(loop.form.hook_calls, (std::vector<StubForm::HookCall>{{1, 2}, {2, 2}}));
  EXPECT_EQ(loop.form.values, (std::vector<std::string>{" 7", " 8"}));
  EXPECT_EQ(loop.form.calls, std::vector<std::string>{"store_values"});
  EXPECT_EQ(loop.session.console.grid().cursor_shape(), (CursorShape{0, 13}));
  EXPECT_EQ(loop.session.message_line().substr(14, 3), "...");  // the final pass's text
}

TEST(FormLoop, ClearsTheMessageLineInTheNormalColoursAfterEachField) {
  LoopSession loop(two_numbers, {" 5", " 6"});
  loop.form.hook = [&](const FormContext& form) {
    const Cell cell = form.console.grid().cell(message_row, 1);
    EXPECT_EQ(cell, (Cell{' ', 15, 1}));
    return std::nullopt;
  };
  loop.run(keys({typed("13"), typed("7"), {enter, escape}}));  // 13 is refused, 7 passes
  EXPECT_EQ(loop.form.hook_calls.size(), 2u);
}

TEST(FormLoop, AFailingHookMovesEditingToTheFieldItNames) {
  LoopSession loop(two_numbers, {" 5", " 6"});
  // The hook fails only when field 2 is left, and names field 1 as the place to resume. The
  // message it writes must still be on the message line after the move.
  loop.form.hook = [](const FormContext& form) -> std::optional<int> {
    if (form.edited_field != 2) {
      return std::nullopt;
    }
    clear_row_centered(form.console, message_row, form.settings.back_color,
                       form.settings.text_color, " Field 2 needs field 1 ");
    return 1;
  };
  // Leaving field 2 sends the cursor to field 1 with the hook's message still shown.
  EXPECT_FALSE(loop.run(keys({{down, down}})));
  EXPECT_EQ(loop.session.current_field(), 1);
  EXPECT_EQ(loop.session.cursor(), std::make_pair(4, 11));
  EXPECT_NE(loop.session.message_line().find(" Field 2 needs field 1 "), std::string::npos);
  EXPECT_EQ(loop.form.hook_calls, (std::vector<StubForm::HookCall>{{1, 2}, {2, 1}}));
}

// On Esc a failing hook does not hold the form: editing does not move, the hook's message is not
// kept, and the values are stored.
TEST(FormLoop, EscEndsTheFormEvenWhenTheHookOfItsFieldFails) {
  LoopSession loop(two_numbers, {" 5", " 6"});
  loop.form.hook = [](const FormContext& form) -> std::optional<int> {
    clear_row_centered(form.console, message_row, 1, 15, " rejected ");
    return 2;
  };
  ASSERT_TRUE(loop.run({escape}));
  EXPECT_EQ(loop.form.hook_calls.size(), 1u);
  EXPECT_EQ(loop.session.message_line().find(" rejected "), std::string::npos);
  EXPECT_EQ(loop.form.calls, std::vector<std::string>{"store_values"});
}

TEST(FormLoop, AFailingFinalPassResumesAtTheFailingField) {
  // Field 1 holds 0, below its minimum of 1, and field 2 holds 13, above its maximum of 12, so the
  // final pass fails at each of them in turn.
  LoopSession loop(two_numbers, {" 0", "13"});
  // The first Esc fails at field 1; fixing it, the next Esc fails at field 2.
  EXPECT_FALSE(loop.run({escape}));
  EXPECT_EQ(loop.session.current_field(), 1);
  // The minimum is padded to the picture's width of two, hence the two blanks before 1.
  EXPECT_EQ(loop.session.message_line().substr(17, 46),
            " The minimum value allowed in this field is  1");
  EXPECT_EQ(loop.session.cursor(), std::make_pair(4, 11));
}

TEST(FormLoop, ChecksEveryFieldAgainOnEachEscUntilAllPass) {
  LoopSession loop(two_numbers, {" 0", "13"});
  // Each Esc runs the final pass over every field. The first stops at field 1, and typing 3 fixes
  // it. The second stops at field 2, and typing 4 fixes that. The third passes and stores the
  // values.
  ASSERT_TRUE(loop.run(keys({{escape}, typed("3"), {escape}, typed("4"), {escape}})));
  EXPECT_EQ(loop.form.values, (std::vector<std::string>{" 3", " 4"}));
  EXPECT_EQ(loop.session.console.tones().size(), 2u);  // one per failed final pass
}

TEST(FormLoop, EscOnAFieldBelowItsMinimumIsCaughtByTheFinalPass) {
  // The horse form's weight of the last race (field 11) holds 80; its minimum is 90.
  std::vector<std::string> horse = {"",   " 1",  " 1",   " 0", " 0", "00:0", "0:00:0", "", "N",
                                    " 1", " 80", " 100", "N",  "N",  " 1",   "N",      ""};
  LoopSession loop(std::string(horse_form_block), horse);
  // Editing starts at field 11, so Esc leaves that field first. The single hook call {11, 11}
  // shows that the final pass caught the field without any move.
  loop.session.engine.editor.current_field = 11;
  EXPECT_FALSE(loop.run({escape}));
  EXPECT_EQ(loop.session.current_field(), 11);
  EXPECT_EQ(loop.session.cursor(), std::make_pair(10, 33));
  EXPECT_EQ(loop.session.message_line().substr(16, 47),
            " The minimum value allowed in this field is  90");
  EXPECT_EQ(loop.form.hook_calls, (std::vector<StubForm::HookCall>{{11, 11}}));
}

TEST(FormLoop, AHookNamingAFieldTheFormLacksIsAnInternalError) {
  LoopSession loop(two_numbers, {" 5", " 6"});
  // Naming a field past the form's last one makes the loop raise ProgramError with the
  // internal-error code instead of moving there.
  loop.form.hook = [](const FormContext&) -> std::optional<int> { return 3; };
  try {
    loop.run({down});
    FAIL() << "field 3 of a two-field form was accepted";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), error_code::internal_error);
  }
}

}  // namespace
}  // namespace brantwood
