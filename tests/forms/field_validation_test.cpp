/*
 * field_check_failure judges a field's text against its type and limits and returns either nothing
 * or the message to show; only number and date fields can fail. check_field_text and
 * check_every_field turn this into a FieldVerdict for one field, or the first failing field,
 * without touching the console. validate_field, show_field_rejection, check_all_fields and
 * wipe_field_message draw the outcome on message_row, sound the tone and put the cursor back in
 * the field. The engine's message.message_shown flag records that a message is on the line, and
 * the editor's next key wipes it before acting.
 */
#include "forms/field_validation.h"

#include <gtest/gtest.h>

#include "forms/field_type_rules.h"
#include "forms/form_session.h"

namespace brantwood {
namespace {

using namespace testing;

// Only the type and the limits are set on the definition. value() throws std::bad_optional_access
// if the name is not a type letter.
FieldDefinition field_of(const char* type, float minimum, float maximum) {
  FieldDefinition field;
  field.field_type = field_type_named(type).value();
  field.minimum = minimum;
  field.maximum = maximum;
  return field;
}

constexpr const char* month_message = "Invalid MONTH in date entered. Please re-enter.";
constexpr const char* day_message = "Invalid DAY in date entered.  Please re-enter.";
constexpr const char* nineties = "The date should be between 01/01/90 and 12/31/99";

// The limit is printed with a place for its sign: 12 appears as " 12" after "is ", giving two
// blanks, while -5 appears as "-5" after one blank.
TEST(FieldCheckFailure, NumbersStayWithinTheirInclusiveLimits) {
  const struct {
    float minimum;
    float maximum;
    const char* text;
    const char* failure;  // nullptr when the value passes
  } cases[] = {
      {1, 12, "13", " The maximum value allowed in this field is  12"},
      {1, 12, "  ", " The minimum value allowed in this field is  1"},  // blanks are 0
      {1, 12, " 1", nullptr},
      {1, 12, "12", nullptr},
      {90, 150, " 90", nullptr},
      {90, 150, "150", nullptr},
      {90, 150, " 89", " The minimum value allowed in this field is  90"},
      {90, 150, "151", " The maximum value allowed in this field is  150"},
      {0, 0, "  1", " The maximum value allowed in this field is  0"},  // always applied
      {-5, 5, " -5", nullptr},
      {-5, 5, " -6", " The minimum value allowed in this field is -5"},
      {0, 99, "7.5", nullptr},
  };
  for (const auto& c : cases) {
    const CheckFailure failure = field_check_failure(field_of("N", c.minimum, c.maximum), c.text);
    if (c.failure == nullptr) {
      EXPECT_FALSE(failure) << "'" << c.text << "' in " << c.minimum << ".." << c.maximum;
    } else {
      EXPECT_EQ(failure, c.failure) << "'" << c.text << "' in " << c.minimum << ".." << c.maximum;
    }
  }
}

// Date limits are YYMMDD numbers, so 900101 is 01/01/90. The text is checked as MM/DD/YY, with
// month 01 to 12 and day 01 to 31, each as two digits, before the limits are applied. Year 00
// counts as below 90.
TEST(FieldCheckFailure, DatesNeedAValidMonthAndDayWithinTheirLimits) {
  const struct {
    float minimum;
    float maximum;
    const char* text;
    const char* failure;
  } cases[] = {
      {0, 0, "  /  /  ", nullptr},
      {900101, 991231, "  /  /  ", nullptr},  // an empty date passes whatever the limits
      {0, 0, "13/01/95", month_message},
      {0, 0, "00/10/95", month_message},
      {0, 0, " 1/10/95", month_message},  // month 1 written without its leading zero
      {0, 0, "01/00/95", day_message},
      {0, 0, "01/32/95", day_message},
      {0, 0, "01/ 5/95", day_message},
      {0, 0, "02/31/95", nullptr},  // the day is not compared with the month's length
      {0, 0, "12/31/00", nullptr},
      {900101, 991231, "12/31/99", nullptr},
      {900101, 991231, "01/01/90", nullptr},
      {900101, 991231, "12/31/89", nineties},
      {900101, 991231, "01/01/00", nineties},
      {900101, 991231, "13/31/89", month_message},  // month and day come first
      // Reversed limits accept the same range and name the maximum first.
      {991231, 900101, "06/15/95", nullptr},
      {991231, 900101, "01/01/89", nineties},
      // Years below 10 keep their leading zero in the message.
      {50101, 91231, "01/01/04", "The date should be between 01/01/05 and 12/31/09"},
  };
  for (const auto& c : cases) {
    const CheckFailure failure = field_check_failure(field_of("D", c.minimum, c.maximum), c.text);
    if (c.failure == nullptr) {
      EXPECT_FALSE(failure) << c.text;
    } else {
      EXPECT_EQ(failure, c.failure) << c.text;
    }
  }
}

TEST(FieldCheckFailure, TextSexAndYesNoFieldsAlwaysPass) {
  for (const char* type : {"C", "M", "Y"}) {
    EXPECT_FALSE(field_check_failure(field_of(type, 1, 2), "999")) << type;
    EXPECT_FALSE(field_check_failure(field_of(type, 1, 2), "x")) << type;
  }
}

// A limit in YYMMDD form is written as MM/DD/YY with two digits per part: 50115 is year 05, month
// 01, day 15, giving "01/15/05".
TEST(DateLimitText, WritesMonthDayYear) {
  EXPECT_EQ(date_limit_text(991231), "12/31/99");
  EXPECT_EQ(date_limit_text(100101), "01/01/10");
  EXPECT_EQ(date_limit_text(50115), "01/15/05");
  EXPECT_EQ(date_limit_text(101), "01/01/00");
}

// Each case checks where the message starts, that everything before it is blank in the form's
// colours, that a single 500/1 tone sounds, and that the cursor returns to the field.
TEST(ValidateField, CentresTheMessageOnRow25InBlackOnWhite) {
  const struct {
    const char* minimum;
    const char* maximum;
    const char* text;
    int column;
    std::string_view message;
  } cases[] = {
      {"1", "12", "13", 17, " The maximum value allowed in this field is  12"},
      {"0", "200", "201", 16, " The maximum value allowed in this field is  200"},
      {"1", "12", " 0", 18, " The minimum value allowed in this field is  1"},
  };
  for (const auto& c : cases) {
    FormSession session(field_record(30, 8, 3, "N", "###", c.minimum, c.maximum), {c.text});
    // The field starts at column 30, so position 3 is column 32, where the cursor must be once the
    // message is up.
    session.engine.editor.cursor_pos = 3;  // column 32
    EXPECT_FALSE(validate_field(session.console, session.settings, session.engine, 1));
    const std::size_t start = static_cast<std::size_t>(c.column - 1);
    EXPECT_EQ(session.message_line().substr(start, c.message.size()), c.message);
    EXPECT_EQ(session.message_line().substr(0, start), std::string(start, ' '));
    EXPECT_EQ(session.console.grid().cell(message_row, c.column), (Cell{' ', 0, 7}));
    EXPECT_EQ(session.console.grid().cell(message_row, c.column - 1), (Cell{' ', 15, 0}))
        << "the rest of the line blank in the form's colours";
    EXPECT_EQ(session.console.tones(), (std::vector<VirtualConsole::Tone>{{500, 1}}));
    EXPECT_EQ(session.cursor(), std::make_pair(8, 32));  // back in the field
    EXPECT_TRUE(session.console.grid().cursor_visible());
    EXPECT_TRUE(session.engine.message.message_shown);
  }
}

// A passing field returns true, sounds no tone and leaves message_shown false.
TEST(ValidateField, APassingFieldShowsNothing) {
  FormSession session(field_record(30, 8, 2, "N", "##", "1", "12"), {" 5"});
  EXPECT_TRUE(validate_field(session.console, session.settings, session.engine, 1));
  EXPECT_TRUE(session.console.tones().empty());
  EXPECT_FALSE(session.engine.message.message_shown);
}

// Fields 1 and 3 pass, 2 and 4 fail.
FormSession form_failing_at_2_and_4() {
  return FormSession(
      field_record(10, 4, 2, "N", "##", "1", "12") + field_record(20, 4, 2, "N", "##", "1", "12") +
          field_record(30, 4, 1, "C", "U") + field_record(40, 4, 3, "N", "###", "90", "150"),
      {" 5", "13", "", " 80"});
}

// The verdicts alone, with no console: the field, the message the form shows and the beep.
TEST(CheckFieldText, RefusesWithTheMessageTheBeepAndTheFieldItself) {
  FormSession session = form_failing_at_2_and_4();
  const FieldTable& table = session.engine.field_table;
  const FieldTexts& texts = session.engine.field_text;
  const struct {
    int field;
    FieldVerdict expected;
  } cases[] = {
      {1, std::nullopt},
      {2, FieldRejection{2, " The maximum value allowed in this field is  12", {500, 1}}},
      {3, std::nullopt},
      {4, FieldRejection{4, " The minimum value allowed in this field is  90", {500, 1}}},
  };
  for (const auto& c : cases) {
    // A FieldVerdict is empty for a passing field, or else a FieldRejection holding the field
    // number, the message and the tone {500, 1}.
    EXPECT_EQ(check_field_text(table, texts, c.field), c.expected) << "field " << c.field;
  }
  // The console is never passed to check_field_text, so no tone can have sounded.
  EXPECT_TRUE(session.console.tones().empty()) << "a verdict sounds nothing";
}

TEST(CheckEveryField, GivesTheFirstRefusalInFieldOrder) {
  FormSession session = form_failing_at_2_and_4();
  FieldTexts& texts = session.engine.field_text;
  const FieldTable& table = session.engine.field_table;
  // Field 4 also fails, but fields are taken in order, so field 2's refusal is the one returned.
  EXPECT_EQ(check_every_field(table, texts),
            (FieldRejection{2, " The maximum value allowed in this field is  12", {500, 1}}));
  // Correcting field 2 lets the scan reach field 4, and correcting both yields no rejection.
  texts[2] = "12";
  EXPECT_EQ(check_every_field(table, texts),
            (FieldRejection{4, " The minimum value allowed in this field is  90", {500, 1}}));
  texts[4] = "150";
  EXPECT_EQ(check_every_field(table, texts), std::nullopt);
}

TEST(ShowFieldRejection, ResumesInTheRefusedFieldWithItsTone) {
  FormSession session = form_failing_at_2_and_4();
  session.engine.editor.edited_field = 2;
  session.engine.editor.cursor_pos = 2;  // column 21
  // The tone played is the one carried by the rejection, here 700 for 3, not the 500 for 1 the
  // checks produce.
  show_field_rejection(session.console, session.settings, session.engine,
                       FieldRejection{2, " No ", {700, 3}});
  EXPECT_EQ(session.current_field(), 2);
  EXPECT_EQ(session.console.tones(), (std::vector<VirtualConsole::Tone>{{700, 3}}));
  EXPECT_EQ(session.message_line().substr(37, 4), " No ") << "centred from column 38";
  // Field 2 starts at column 20, so cursor position 2 is column 21.
  EXPECT_EQ(session.cursor(), std::make_pair(4, 21));
  EXPECT_TRUE(session.engine.message.message_shown);
}

TEST(WipeFieldMessage, BlanksTheWholeLineInTheFormsColours) {
  FormSession session(field_record(10, 4, 2, "N", "##", "1", "12"));
  // With these settings the wiped cells must carry foreground 15 and background 1, the colours
  // passed in.
  session.settings = DisplaySettings{true, 15, 1, 1};
  // The line is first filled with x so the test can see that every column from 1 to 80 is
  // overwritten.
  session.console.place_cursor(message_row, 1);
  session.console.write_text(std::string(80, 'x'));
  session.engine.message.message_shown = true;
  wipe_field_message(session.console, session.settings, session.engine.message);
  EXPECT_EQ(session.message_line(), std::string(80, ' '));
  for (const int column : {1, 40, 79, 80}) {
    EXPECT_EQ(session.console.grid().cell(message_row, column), (Cell{' ', 15, 1})) << column;
  }
  EXPECT_FALSE(session.engine.message.message_shown);
  // Wiping leaves the cursor hidden.
  EXPECT_FALSE(session.console.grid().cursor_visible());
}

TEST(CheckAllFields, StopsAtTheFirstFailingFieldWithItsMessageAloneOnTheLine) {
  FormSession session = form_failing_at_2_and_4();
  session.settings = DisplaySettings{true, 15, 1, 1};
  // The result is the number of the first failing field, and the editor is moved to that field.
  EXPECT_EQ(check_all_fields(session.console, session.settings, session.engine), 2);
  EXPECT_EQ(session.current_field(), 2);
  // The shorter message replaces the whole wait text, its dots included.
  const std::string message = " The maximum value allowed in this field is  12";
  EXPECT_EQ(session.message_line(),
            std::string(16, ' ') + message + std::string(80 - 16 - message.size(), ' '));
  // Column 15 held the first dot of the wait text and must now be a blank in the form's colours,
  // while column 17 starts the message in black on white.
  EXPECT_EQ(session.console.grid().cell(message_row, 15), (Cell{' ', 15, 1}));
  EXPECT_EQ(session.console.grid().cell(message_row, 17), (Cell{' ', 0, 7}));
  // Only one tone sounds, because the scan stopped at field 2.
  EXPECT_EQ(session.console.tones().size(), 1u);  // field 4 was not examined
}

TEST(CheckAllFields, ShowsTheWaitTextWhileAllFieldsPass) {
  FormSession session = form_failing_at_2_and_4();
  session.engine.field_text[2] = "12";
  session.engine.field_text[4] = "150";
  // With no failure the result is nullopt, and the wait text stays on the line from column 15 in
  // foreground 7 on background 0.
  EXPECT_EQ(check_all_fields(session.console, session.settings, session.engine), std::nullopt);
  const std::string wait_text = "... Please WAIT A Moment While Checking Fields ...";
  EXPECT_EQ(session.message_line(),
            std::string(14, ' ') + wait_text + std::string(80 - 14 - wait_text.size(), ' '));
  EXPECT_EQ(session.console.grid().cell(message_row, 15), (Cell{'.', 7, 0}));
  // The editor ends on field 4, the last field examined.
  EXPECT_EQ(session.current_field(), 4);
  EXPECT_TRUE(session.console.tones().empty());
}

TEST(ValidateField, LeavingAFailingFieldKeepsTheCursorThereUntilTheNextKey) {
  FormSession session(
      field_record(10, 4, 2, "N", "##", "1", "12") + field_record(20, 4, 2, "N", "##", "1", "12"),
      {" 5", " 5"});
  // Typing 1 starts a fresh number " 1" and the 3 shifts in to make "13", which fills the field.
  // Since 13 is above 12, edit reports no exit and the cursor stays on position 2.
  EXPECT_FALSE(session.edit(typed("13")));
  EXPECT_EQ(session.current_field(), 1);
  EXPECT_EQ(session.cursor_pos(), 2);
  // fresh_entry is set again, so the next digit starts a new number instead of shifting into "13".
  EXPECT_TRUE(session.engine.editor.fresh_entry);
  EXPECT_EQ(session.message_line().substr(16, 47),
            " The maximum value allowed in this field is  12");
  // The 9 wipes the message and replaces the text with " 9", and the field is not left.
  EXPECT_EQ(session.edit(typed("9")), std::nullopt);
  EXPECT_EQ(session.message_line(), std::string(80, ' '));
  // Down leaves the field holding " 9", which lies within 1 to 12, so the move succeeds.
  EXPECT_EQ(session.edit({down}), FieldExit::moved);
  EXPECT_EQ(session.text(1), " 9");
  EXPECT_EQ(session.current_field(), 2);
}

}  // namespace
}  // namespace brantwood
