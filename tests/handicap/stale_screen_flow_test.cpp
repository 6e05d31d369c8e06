// Nothing on the screen outlives its moment: a question already answered, a prompt of an
// earlier step, the ends of a longer text, a cursor parked on the message line. Each flow
// goes the way a user goes and looks at what is left on the screen.
#include <gtest/gtest.h>

#include <ostream>

#include "handicap/entry_review.h"
#include "handicap/horse_session.h"

namespace brantwood::testing {
namespace {

// The colours of the forms' blank areas: bright white on blue, or on black.
Cell form_blank(bool color) { return Cell{' ', 15, static_cast<std::uint8_t>(color ? 1 : 0)}; }

// Every cell of the message line is a blank in the form's colours.
void expect_blank_message_line(const ProgramSession& session, bool color) {
  for (int column = 1; column <= 80; ++column) {
    ASSERT_EQ(session.cell(message_row, column), form_blank(color)) << "column " << column;
  }
}

void expect_blank_help_window(const HorseSession& horse) {
  for (int row = 18; row <= 21; ++row) {
    EXPECT_EQ(horse.help_row(row), std::string(59, ' ')) << "row " << row;
  }
}

// A refused character, then a key that changes nothing in the field.
struct RefusalThenIdleKey {
  const char* what;
  int field;
  Key refused;
  Key idle;
};

void PrintTo(const RefusalThenIdleKey& flow, std::ostream* out) { *out << flow.what; }

class CursorAfterARefusal : public ::testing::TestWithParam<RefusalThenIdleKey> {};

TEST_P(CursorAfterARefusal, StaysVisibleInTheField) {
  const RefusalThenIdleKey& flow = GetParam();
  SCOPED_TRACE(flow.what);
  HorseSession horse;
  horse.run(in_turn({fill_fields(example_a, 1, flow.field - 1), {flow.refused, flow.idle}}));
  EXPECT_EQ(horse.cursor(), entry_cursor(flow.field));
  EXPECT_TRUE(horse.session.console().grid().cursor_visible());
  expect_blank_message_line(horse.session, true);
}

INSTANTIATE_TEST_SUITE_P(
    IdleKeys, CursorAfterARefusal,
    ::testing::Values(RefusalThenIdleKey{"Home in a number", 2, key_of('x'), Key::home},
                      RefusalThenIdleKey{"End in a number", 4, key_of('a'), Key::end},
                      RefusalThenIdleKey{"F1 in a number", 11, key_of('/'), Key::f1},
                      RefusalThenIdleKey{"Tab in a number", 15, key_of('q'), Key::tab},
                      RefusalThenIdleKey{"F1 in a time", 6, key_of('a'), Key::f1},
                      RefusalThenIdleKey{"Tab in a time", 7, key_of(' '), Key::tab},
                      RefusalThenIdleKey{"PgUp in a yes/no field", 9, key_of('x'), Key::page_up},
                      RefusalThenIdleKey{"F10 in a yes/no field", 13, key_of('1'), Key::f10}));

TEST(CorrectionAfterTheConfirmation, BringsTheFormBackWithoutTheQuestion) {
  for (const bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    HorseSession horse(color);
    // A clean entry: finished "Y", then "N" to "Is this information correct? (Y/N)".
    horse.run(in_turn({fill_form(example_a), {escape, key_of('y'), key_of('n')}}));
    expect_blank_help_window(horse);
    expect_blank_message_line(horse.session, color);
    EXPECT_EQ(horse.cursor(), entry_cursor(1));
    EXPECT_EQ(horse.field_shown(1), " ALPHA" + std::string(23, ' ')) << "the values stay";
  }
}

TEST(ResultLine, StandsWithoutTheFinishedQuestion) {
  for (const bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    HorseSession horse(color);
    horse.run(in_turn({fill_form(example_a), {escape, key_of('y'), key_of('y')}}));
    EXPECT_EQ(horse.session.text_at(19, 12, 35), "The rating of this horse is 289-256");
    EXPECT_EQ(horse.session.text_at(21, 8, 44), "Do you want to handicap another horse? (Y/N)");
    expect_blank_message_line(horse.session, color);
  }
}

TEST(FinalPassRefusal, ReplacesTheWholeWaitText) {
  HorseSession horse;
  horse.run(in_turn({fill_fields(example_a, 1, 10), typed("80"), {escape}}));
  const std::string message = " The minimum value allowed in this field is  90";
  EXPECT_EQ(horse.message_line(),
            std::string(16, ' ') + message + std::string(80 - 16 - message.size(), ' '))
      << "no dots of \"... Please WAIT ...\" on either side";
  for (const int column : {15, 16, 64, 65}) {
    EXPECT_EQ(horse.session.cell(message_row, column), form_blank(true)) << column;
  }
  EXPECT_EQ(horse.session.cell(message_row, 17), (Cell{' ', 0, 7})) << "the message's own colours";
}

// Where a form is up with nothing on its message line.
struct QuietMessageLine {
  const char* what;
  std::vector<Key> keys;
};

void PrintTo(const QuietMessageLine& moment, std::ostream* out) { *out << moment.what; }

class MessageLineColours : public ::testing::TestWithParam<QuietMessageLine> {};

TEST_P(MessageLineColours, AreTheFormsOwn) {
  const QuietMessageLine& moment = GetParam();
  SCOPED_TRACE(moment.what);
  for (const bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "monochrome");
    ProgramSession session;
    session.dir().write("cap.cfg", color ? "C\r\n" : "M\r\n");
    session.run(moment.keys);
    expect_blank_message_line(session, color);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MessageLineColours,
    ::testing::Values(
        QuietMessageLine{"the horse form just opened", {key_of('x'), key_of('1')}},
        QuietMessageLine{"a refusal wiped by the next key",
                         {key_of('x'), key_of('1'), enter, key_of('x'), key_of('5')}},
        QuietMessageLine{"a field's range message wiped by the next key",
                         in_turn({{key_of('x'), key_of('1'), enter}, typed("13"), {Key::f1}})},
        QuietMessageLine{"the order form just opened", {key_of('x'), key_of('4')}},
        QuietMessageLine{
            "the order form after a refusal",
            in_turn({{key_of('x'), key_of('4')}, times(6, enter), {key_of('x'), Key::f1}})}));

}  // namespace
}  // namespace brantwood::testing
