/*
 * Calls check_order_field and expiry_month directly, without a session or key loop. Payment holds
 * the texts of the five payment fields in the padded form the loop keeps them in. texts_of turns
 * these into a FieldTexts with only those fields set, and each case compares the whole verdict:
 * std::nullopt when the field is accepted, or a FieldRejection holding the field to resume on, the
 * message and the tone. The case tables spell out which earlier answers make a check apply at all.
 */
#include "orderform/order_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace brantwood {
namespace {

// The field texts of the payment fields as the form loop holds them (normalised).
struct Payment {
  // The values of a fresh form: pay by check, no card, blank type, 19 blank places for the number
  // and an empty expiry.
  std::string check = "Y";
  std::string card = "N";
  std::string type = " ";
  std::string number = std::string(19, ' ');
  std::string expiry = "  /  ";
};

FieldTexts texts_of(const Payment& payment) {
  FieldTexts text;
  text[order_field::pay_by_check] = payment.check;
  text[order_field::pay_by_card] = payment.card;
  text[order_field::card_type] = payment.type;
  text[order_field::card_number] = payment.number;
  text[order_field::card_expiry] = payment.expiry;
  return text;
}

// Pads to the 19-character number field, so "5500000000000004" gets three blanks. The digits must
// be no more than 19 characters long.
std::string digits_then_blanks(const std::string& digits) {
  return digits + std::string(19 - digits.size(), ' ');
}

const Payment by_card{"N", "Y", "V", digits_then_blanks("4111111111111111"), "12/95"};

// The lambdas in the table capture nothing, so they convert to this plain function pointer.
Payment by_card_with(void (*change)(Payment&)) {
  Payment payment = by_card;
  change(payment);
  return payment;
}

// A refusal as the order checks give it: the usual warning tone, editing resumes on the
// field named.
FieldVerdict warning(std::string_view message, int resume_field) {
  // The tone matches warning_tone in the flow tests; the message is stored as an owned copy.
  return FieldRejection{resume_field, std::string(message), {1200, 2}};
}

// The card type is checked only when check is N and card is Y. The number is checked whenever card
// is not N, and the expiry whenever check is not Y. Leaving field 7, or a field without a rule,
// never warns.
TEST(OrderChecks, WarnOnlyWhenTheirRuleIsBroken) {
  using order_message::card_expiry;
  using order_message::card_number;
  using order_message::card_type;
  using order_message::either_payment;
  const struct {
    const char* why;
    int edited_field;
    Payment payment;
    FieldVerdict expected;
  } cases[] = {
      {"defaults: check, no card", 8, Payment{}, std::nullopt},
      {"card instead of check", 8, by_card, std::nullopt},
      {"both Y", 8, Payment{"Y", "Y"}, warning(either_payment, 7)},
      {"both N", 8, Payment{"N", "N"}, warning(either_payment, 7)},
      {"leaving field 7 checks nothing", 7, Payment{"Y", "Y"}, std::nullopt},
      {"fields without a check", 12, Payment{"N", "N"}, std::nullopt},

      {"card type V", 9, by_card, std::nullopt},
      {"card type M", 9, by_card_with([](Payment& p) { p.type = "M"; }), std::nullopt},
      {"card type blank", 9, by_card_with([](Payment& p) { p.type = " "; }), warning(card_type, 9)},
      {"card type X", 9, by_card_with([](Payment& p) { p.type = "X"; }), warning(card_type, 9)},
      {"card type unasked when paying by check", 9, Payment{"Y", "N", "X"}, std::nullopt},
      {"card type unasked while check is also Y", 9, Payment{"Y", "Y", "X"}, std::nullopt},
      {"card type unasked while card is N", 9, Payment{"N", "N", "X"}, std::nullopt},

      {"number starting with 5", 10,
       by_card_with([](Payment& p) { p.number = digits_then_blanks("5500000000000004"); }),
       std::nullopt},
      {"number of blanks only", 10,
       by_card_with([](Payment& p) { p.number = std::string(19, ' '); }), std::nullopt},
      {"number after two blanks", 10,
       by_card_with([](Payment& p) { p.number = "  " + digits_then_blanks("41111111"); }),
       std::nullopt},
      {"number starting with 3", 10,
       by_card_with([](Payment& p) { p.number = digits_then_blanks("378282246310005"); }),
       warning(card_number, 10)},
      {"number starting with a sign", 10,
       by_card_with([](Payment& p) { p.number = digits_then_blanks("-4111"); }),
       warning(card_number, 10)},
      {"only the first digit counts, not the card type", 10, by_card_with([](Payment& p) {
         // Only the first non-blank character of the number counts, so "4-x" passes whatever the
         // card type is.
         p.type = "M";
         p.number = digits_then_blanks("4-x");
       }),
       std::nullopt},
      {"number unasked when card is N", 10, Payment{"Y", "N", " ", digits_then_blanks("3000")},
       std::nullopt},
      {"number checked whenever card is not N", 10,
       Payment{"Y", "Y", " ", digits_then_blanks("3000")}, warning(card_number, 10)},

      {"expiry 12/95", 11, by_card, std::nullopt},
      {"expiry 01/99", 11, by_card_with([](Payment& p) { p.expiry = "01/99"; }), std::nullopt},
      {"expiry with a blank for the tens", 11, by_card_with([](Payment& p) { p.expiry = " 9/99"; }),
       std::nullopt},
      {"expiry 13/95", 11, by_card_with([](Payment& p) { p.expiry = "13/95"; }),
       warning(card_expiry, 11)},
      {"expiry 00/95", 11, by_card_with([](Payment& p) { p.expiry = "00/95"; }),
       warning(card_expiry, 11)},
      {"expiry left blank", 11, by_card_with([](Payment& p) { p.expiry = "  /  "; }),
       warning(card_expiry, 11)},
      {"expiry unasked when paying by check", 11, Payment{"Y", "N", " ", "", "13/95"},
       std::nullopt},
      {"expiry checked whenever check is not Y", 11, Payment{"N", "N", " ", "", "  /  "},
       warning(card_expiry, 11)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_order_field(c.edited_field, texts_of(c.payment)), c.expected) << c.why;
  }
}

// Blanks among the digits before the slash are skipped, so "1 2/95" reads 12. No digits gives 0,
// and a text without a slash is read whole ("07" reads 7).
TEST(OrderChecks, ExpiryMonthReadsTheDigitsBeforeTheSlash) {
  const struct {
    const char* expiry;
    int month;
  } cases[] = {
      {"12/95", 12}, {"1/95", 1}, {"1 /95", 1}, {"1 2/95", 12},       {"/", 0},
      {"/95", 0},    {"", 0},     {"07", 7},    {"99999999/1", 1000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expiry_month(c.expiry), c.month) << '"' << c.expiry << '"';
  }
}

}  // namespace
}  // namespace brantwood
