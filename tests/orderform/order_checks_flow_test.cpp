/*
 * Plays the order form's payment checks through the real key loop, on every order variant, and
 * checks where editing resumes, what the message line shows, which tones sounded and in which
 * colours. Each CheckCase is typed on a fresh form from field 1. An empty message means the check
 * passes, so the line must be blank and silent; otherwise the warning must stand centred, in the
 * exchanged colours, with one warning tone. The later tests pin the exact column and cursor
 * position of one warning, the wiping of a warning by the next field, and how a warning raised by
 * Esc still lets the form end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orderform/order_checks.h"
#include "orderform/order_session.h"

namespace brantwood::testing {
namespace {

using Tone = VirtualConsole::Tone;
// The checks' warning tone. It differs from the confirmation's {1200, 3}, which is how the Esc
// flow below tells the two apart.
constexpr Tone warning_tone{1200, 2};

// Keys from field 1 that choose payment by VISA and leave the cursor on field 10.
std::vector<Key> pay_by_visa() { return keys_of({enters_to_field(7), typed("nyv")}); }

// Keys from field 1 that pay by VISA with a good number and reach the expiry, field 11.
std::vector<Key> to_expiry_by_visa() { return keys_of({pay_by_visa(), {enter}}); }

struct CheckCase {
  const char* why;
  // The keys start on field 1 of a form already open; to_order_form() is added by the test.
  std::vector<Key> keys;     // typed on the fresh form, from field 1
  std::string_view message;  // empty: no warning
  // For a warning this is the field named by the rejection; for an accepted case it is where the
  // keys themselves leave the cursor.
  int resume_field;          // the field the cursor is on afterwards
};

// The checks follow the rules tested on check_order_field. Field 8 warns when check and card are
// both Y or both N. The card type must be M or V. A card number may not start with 3, while
// leading blanks and an all-blank number pass. The expiry month must be 1 to 12. The card checks
// are skipped when paying by check.
std::vector<CheckCase> check_cases() {
  using namespace order_message;
  return {
      {"defaults untouched, moving through the payment fields", enters_to_field(12), "", 12},
      {"both payment fields Y", keys_of({enters_to_field(7), typed("yy")}), either_payment, 7},
      {"both payment fields N", keys_of({enters_to_field(7), typed("nn")}), either_payment, 7},
      {"leaving field 7 alone checks nothing", keys_of({enters_to_field(7), typed("n")}), "", 8},
      {"card type left blank", keys_of({enters_to_field(7), typed("ny"), {enter}}), card_type, 9},
      {"card type other than M or V", keys_of({enters_to_field(7), typed("nyx")}), card_type, 9},
      {"card type M", keys_of({enters_to_field(7), typed("nym")}), "", 10},
      {"card number of blanks only", keys_of({pay_by_visa(), {enter}}), "", 11},
      {"card number starting with 3", keys_of({pay_by_visa(), typed("3782"), {enter}}), card_number,
       10},
      {"card number after two blanks starting with 4",
       keys_of({pay_by_visa(), typed("  4111"), {enter}}), "", 11},
      {"expiry 12/95", keys_of({to_expiry_by_visa(), typed("1295")}), "", 12},
      {"expiry 13/95", keys_of({to_expiry_by_visa(), typed("1395")}), card_expiry, 11},
      {"expiry 00/95", keys_of({to_expiry_by_visa(), typed("0095")}), card_expiry, 11},
      {"expiry left blank while paying by card", keys_of({to_expiry_by_visa(), {enter}}),
       card_expiry, 11},
      {"expiry 13/95 while paying by check", keys_of({enters_to_field(11), typed("1395")}), "", 12},
      {"card number starting with 3 while paying by check",
       keys_of({enters_to_field(10), typed("3782"), {enter}}), "", 11},
  };
}

TEST(OrderFormChecks, WarnAndSendTheCursorBackOnBothScreens) {
  for (const OrderVariant& variant : order_variants) {
    for (const CheckCase& c : check_cases()) {
      SCOPED_TRACE(std::string(variant.name) + ": " + c.why);
      ProgramSession session;
      run_on(session, variant, keys_of({to_order_form(), c.keys}));
      EXPECT_EQ(session.program().forms.display.current_screen, variant.screen);
      EXPECT_EQ(session.program().forms.editor.current_field, c.resume_field);

      // An accepted case leaves a 78-blank message line and no tone at all.
      if (c.message.empty()) {
        EXPECT_EQ(message_line(session), std::string(78, ' '));
        EXPECT_TRUE(session.console().tones().empty());
        // Wiped in the normal colours once the cursor is past field 5.
        EXPECT_EQ(session.cell(message_row, 1).background, variant.back_color);
        continue;
      }
      const std::string message(c.message);
      EXPECT_EQ(message_line(session), centred_on_message_line(message));
      EXPECT_EQ(session.console().tones(), std::vector<Tone>{warning_tone});
      // Warnings stand out in the exchanged colours, blanks at their ends included.
      const int start = static_cast<int>(80 - message.size()) / 2;
      // Both end columns are checked, so the blank that pads each end of the warning also carries
      // the warning's colours.
      for (const int column : {start, start + static_cast<int>(message.size()) - 1}) {
        EXPECT_EQ(session.cell(message_row, column).foreground, variant.back_color);
        EXPECT_EQ(session.cell(message_row, column).background, variant.text_color);
      }
      EXPECT_EQ(session.cell(message_row, 1).foreground, variant.back_color)
          << "the whole row is cleared in the warning's colours";
    }
  }
}

TEST(OrderFormChecks, PaymentWarningStartsInColumn18AndPutsTheCursorOnField7) {
  ProgramSession session;
  run_on(session, order_variants[0], keys_of({to_order_form(), enters_to_field(7), typed("yy")}));
  EXPECT_EQ(session.text_at(message_row, 18, 44), " You may choose either check OR credit card ");
  EXPECT_EQ(session.text_at(message_row, 17, 1), " ");
  // Row 16, column 45 is field 7, the check-payment field, where the warning sends editing back.
  EXPECT_EQ(session.console().grid().cursor_row(), 16);
  EXPECT_EQ(session.console().grid().cursor_column(), 45);
}

// After the "yy" warning, "n" changes field 7 and moves to field 8. Leaving field 7 runs no check,
// so only the wipe remains, and it is in the normal colours.
TEST(OrderFormChecks, MovingOnWipesTheWarningInTheNormalColours) {
  for (const OrderVariant& variant : order_variants) {
    SCOPED_TRACE(variant.name);
    ProgramSession session;
    run_on(session, variant,
           keys_of({to_order_form(), enters_to_field(7), typed("yy"), typed("n")}));
    EXPECT_EQ(session.program().forms.editor.current_field, 8);
    EXPECT_EQ(message_line(session), std::string(78, ' '));
    for (const int column : {1, 18, 40, 78}) {
      EXPECT_EQ(session.cell(message_row, column).foreground, variant.text_color);
      EXPECT_EQ(session.cell(message_row, column).background, variant.back_color);
    }
  }
}

// Esc runs the warning check on field 8 (check and card both N), and the form still ends: the
// warning tone comes first, then the confirmation's tone and question, and both N values are
// stored.
TEST(OrderFormChecks, AWarningOnTheFieldEscLeavesDoesNotHoldTheFormBack) {
  ProgramSession session;
  // Field 7 becomes N; Esc on field 8, still N, runs its check and still ends the form.
  run_on(session, order_variants[1],
         keys_of({to_order_form(), enters_to_field(7), typed("n"), {escape}}));
  EXPECT_EQ(session.console().tones(), (std::vector<Tone>{warning_tone, {1200, 3}}));
  EXPECT_EQ(session.program().order.pay_by_check, "N");
  EXPECT_EQ(session.program().order.pay_by_card, "N");
  EXPECT_EQ(session.text_at(message_row, 23, 34), "Is this information correct? (Y/N)");
}

}  // namespace
}  // namespace brantwood::testing
