/*
 * Drives the order form through its closing questions with scripted keys and checks what is left
 * afterwards on the screen, in the tone log, the video log, the printer and the program's order
 * state. Each check builds a fresh ProgramSession, and run_on plays it under one order variant,
 * the keys usually being to_order_form(), some typing, Esc and the answers. Most tests loop over
 * every entry of order_variants, whose text and back colours, colour flag and screen number set
 * the expected values. The constants below are matched character for character against the message
 * line and the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orderform/order_session.h"

namespace brantwood::testing {
namespace {

using Tone = VirtualConsole::Tone;
// Compared as a whole against the console's tone log; the confirmation question is the only thing
// in these flows that sounds it.
constexpr Tone confirm_tone{1200, 3};

constexpr char confirm_question[] = "Is this information correct? (Y/N)";
constexpr char print_question[] = "Print the registration form now? (Y/N)";
constexpr char prepare_printer[] = "Prepare printer and strike any key to continue";
constexpr char return_question[] = "Return to Main Menu? (Y/N)";
// Checked at row 8, column 28, over its 22 characters, to tell that the main menu is back on
// screen.
constexpr char menu_title[] = " THE HANDICAPPER MENU ";

// Name and address typed on a fresh form, leaving the cursor on field 7.
std::vector<Key> name_and_address() {
  // Fills fields 1 to 6: name, first address line, an empty second line (the bare Enter), city,
  // state and zip. The state is typed in lower case so that the printout can show it in upper
  // case.
  return keys_of({typed("Jane Q. Public"),
                  {enter},
                  typed("12 Elm Street"),
                  {enter},
                  {enter},
                  typed("Springfield"),
                  {enter},
                  typed("il"),
                  {enter},
                  typed("62704"),
                  {enter}});
}

// How often a text occurs in another.
int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  // Searching again from at + 1 counts overlapping occurrences, so "aaa" holds "aa" twice.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(OrderActivity, EachPromptStandsAloneOnTheMessageLineInTheNormalColours) {
  // Each prompt is centred: column = (80 - length) / 2. The 34-character confirmation gives (80 -
  // 34) / 2 = 23, and the 46-character printer prompt gives 17.
  const struct {
    std::vector<Key> answers;  // after Esc on the form
    const char* prompt;
    int column;
  } cases[] = {
      {{}, confirm_question, 23},
      {{key_of('y')}, print_question, 21},
      {{key_of('Y'), key_of('y')}, prepare_printer, 17},
      {{key_of('y'), key_of('n')}, return_question, 27},
  };
  for (const OrderVariant& variant : order_variants) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(variant.name) + ": " + c.prompt);
      ProgramSession session;
      run_on(session, variant, keys_of({to_order_form(), {escape}, c.answers}));
      const std::string prompt = c.prompt;
      EXPECT_EQ(session.text_at(message_row, c.column, prompt.size()), prompt);
      EXPECT_EQ(message_line(session), centred_on_message_line(prompt));
      EXPECT_EQ(session.cell(message_row, c.column).foreground, variant.text_color);
      EXPECT_EQ(session.cell(message_row, c.column).background, variant.back_color);
      // Later prompts sound nothing, and no answer here gets as far as the key after the printer
      // prompt, so the printer stays empty.
      EXPECT_EQ(session.console().tones(), std::vector<Tone>{confirm_tone})
          << "only the confirmation has a tone";
      EXPECT_TRUE(session.printer().printed().empty());
    }
  }
}

// Enter, Esc, Up and keys other than Y or N are all ignored while the confirmation waits, and none
// of them rings the bell.
TEST(OrderActivity, OtherKeysDoNotAnswerTheQuestions) {
  ProgramSession session;
  run_on(session, order_variants[0],
         keys_of({to_order_form(), {escape}, {enter, escape, up, key_of('x'), key_of('1')}}));
  EXPECT_EQ(session.text_at(message_row, 23, 34), confirm_question);
  EXPECT_EQ(session.console().bells(), 0);
}

// Typing "yy" answers the confirmation and the print question. The form is printed only after one
// more key.
TEST(OrderActivity, DefaultOrderIsPrintedAfterAnyKeyAndTheMenuComesBack) {
  const std::vector<Key> to_prepare_printer =
      keys_of({to_order_form(), name_and_address(), {escape}, typed("yy")});
  ProgramSession waiting;
  run_on(waiting, order_variants[1], to_prepare_printer);
  EXPECT_TRUE(waiting.printer().printed().empty()) << "nothing before the key";

  // Function keys, cursor keys and Enter all count as the key that starts printing.
  for (const Key& any_key : {key_of('q'), f1, down, enter}) {
    ProgramSession session;
    run_on(session, order_variants[1], keys_of({to_prepare_printer, {any_key}}));
    EXPECT_EQ(session.printer().pages(), 1);
    const std::vector<std::string> lines = session.printer().lines();
    // Stops the test here, before lines[16] to lines[26] are read, if the printout is too short.
    ASSERT_GE(lines.size(), 28U);
    // The name is printed in upper case and padded to 39 characters (4 + 14 + 21).
    EXPECT_EQ(lines[16], "    JANE Q. PUBLIC" + std::string(21, ' '));
    EXPECT_EQ(lines[18], "    SPRINGFIELD, IL 62704  ");
    // The payment line shows the form's default, check, because nothing was typed in the payment
    // fields.
    EXPECT_EQ(lines[20], "    Type of payment: Check/Money Order");
    EXPECT_EQ(lines[23], "    1 The Brantwood Handicapper, enhanced edition");
    EXPECT_EQ(lines[26], "    Total registion fee: $30.00");
    EXPECT_EQ(session.text_at(8, 28, 22), menu_title);
    EXPECT_EQ(session.console().tones(), std::vector<Tone>{confirm_tone})
        << "no warning on the way";
  }
}

// Answering N to the confirmation puts the cursor back on field 1 (row 11, column 15) with the
// typed values still there. The form's picture command occurs only once in the video log, so the
// form is not drawn again.
TEST(OrderActivity, CorrectionBringsTheFormBackAsTypedAndAsksAgainWithTheTone) {
  for (const OrderVariant& variant : order_variants) {
    SCOPED_TRACE(variant.name);
    ProgramSession session;
    run_on(session, variant,
           keys_of({to_order_form(), name_and_address(), {escape}, {key_of('n')}}));
    // The colour and monochrome variants send different picture commands.
    const std::string command = variant.color ? "~X:S=REGIS2/" : "~X:S=REGIS1/";
    EXPECT_EQ(occurrences(session.console().video_log(), command), 1)
        << "the picture is not sent again";
    EXPECT_EQ(session.program().forms.editor.current_field, 1);
    EXPECT_EQ(session.console().grid().cursor_row(), 11);
    EXPECT_EQ(session.console().grid().cursor_column(), 15);
    EXPECT_EQ(session.text_at(11, 15, 14), "JANE Q. PUBLIC");
    EXPECT_EQ(session.text_at(14, 15, 11), "SPRINGFIELD");
    EXPECT_EQ(session.text_at(16, 45, 1), "Y");
    EXPECT_EQ(message_line(session), std::string(78, ' '));

    // A change made now is kept, and the question comes back with its tone.
    ProgramSession changed;
    run_on(changed, variant,
           keys_of({to_order_form(),
                    name_and_address(),
                    {escape},
                    {key_of('n')},
                    typed("John"),
                    {escape}}));
    // "John" replaces only the first four characters of the kept name, and the stored name is in
    // upper case.
    EXPECT_EQ(changed.program().order.buyer_name.substr(0, 14), "JOHN Q. PUBLIC");
    EXPECT_EQ(changed.text_at(message_row, 23, 34), confirm_question);
    EXPECT_EQ(changed.console().tones(), (std::vector<Tone>{confirm_tone, confirm_tone}));
  }
}

// "yny" means correct, do not print, return: the menu comes back with nothing printed and the
// order kept. "ynn" goes back to field 1 instead, and Esc from there asks again with a second
// tone.
TEST(OrderActivity, NotPrintingReturnsToTheMenuOrCorrectsTheForm) {
  for (const OrderVariant& variant : order_variants) {
    SCOPED_TRACE(variant.name);
    ProgramSession back;
    run_on(back, variant, keys_of({to_order_form(), name_and_address(), {escape}, typed("yny")}));
    EXPECT_EQ(back.text_at(8, 28, 22), menu_title);
    EXPECT_TRUE(back.printer().printed().empty());
    EXPECT_EQ(back.program().order.buyer_name.substr(0, 4), "JANE") << "kept until next visit";

    ProgramSession correcting;
    run_on(correcting, variant,
           keys_of({to_order_form(), name_and_address(), {escape}, typed("ynn")}));
    EXPECT_EQ(correcting.program().forms.editor.current_field, 1);
    EXPECT_EQ(correcting.text_at(11, 15, 14), "JANE Q. PUBLIC");

    ProgramSession again;
    run_on(again, variant,
           keys_of({to_order_form(), name_and_address(), {escape}, typed("ynn"), {escape}}));
    EXPECT_EQ(again.text_at(message_row, 23, 34), confirm_question);
    EXPECT_EQ(again.console().tones(), (std::vector<Tone>{confirm_tone, confirm_tone}));
    EXPECT_TRUE(again.printer().printed().empty());
  }
}

// The first visit chooses card payment ("ny" on fields 7 and 8) and goes back to the menu; '4'
// opens the form again. A second picture command and the defaults in every field show that the
// order was started anew.
TEST(OrderActivity, EveryVisitStartsANewOrderWithItsPictureSentAgain) {
  for (const OrderVariant& variant : order_variants) {
    SCOPED_TRACE(variant.name);
    ProgramSession session;
    run_on(session, variant,
           keys_of({to_order_form(),
                    name_and_address(),
                    typed("ny"),
                    {escape},
                    typed("yny"),
                    {key_of('4')}}));
    const std::string command = variant.color ? "~X:S=REGIS2/" : "~X:S=REGIS1/";
    EXPECT_EQ(occurrences(session.console().video_log(), command), 2);
    EXPECT_EQ(session.program().forms.display.current_screen, variant.screen);
    EXPECT_EQ(session.text_at(11, 15, 35), std::string(35, ' '));
    EXPECT_EQ(session.text_at(16, 45, 1), "Y");
    EXPECT_EQ(session.text_at(16, 70, 1), "N");
    EXPECT_EQ(session.text_at(18, 70, 5), "  /  ");
    EXPECT_EQ(session.text_at(21, 20, 1), "Y");
    EXPECT_EQ(session.text_at(22, 20, 1), "N");
    EXPECT_EQ(session.text_at(23, 20, 1), "N");
    // Field colours do not depend on the variant: black on light grey in both.
    EXPECT_EQ(session.cell(11, 15).foreground, 0);
    EXPECT_EQ(session.cell(11, 15).background, 7);
  }
}

}  // namespace
}  // namespace brantwood::testing
