/*
 * Prints the registration and order sheet for an OrderValues as one page: heading with the
 * publisher's address, the buyer's address, payment and products with their fee, a signature block
 * and a closing, then a form feed. The helpers write through the Printer line by line, most lines
 * indented to column 5 or centered. The card name, product count, fee and payment text are all
 * derived from the stored field texts.
 */
#include "orderform/order_sheet.h"

#include <array>

#include "forms/shared_texts.h"
#include "orderform/publisher.h"
#include "screen/console_routines.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

constexpr int indent_column = 5;
constexpr int signature_line_column = 17;
// The dashed signature line starts at column 17, to the right of the indented label.
constexpr std::size_t signature_line_length = 40;
// The fee by the number of products ordered: a second and a third come cheaper.
constexpr std::array<double, 4> fee_by_count = {0, 30, 50, 70};

// The three product fields, in the order their lines are printed.
std::array<const std::string*, 3> product_fields(const OrderValues& order) {
  return {&order.order_product_1, &order.order_product_2, &order.order_product_3};
}

// Only an exact "Y" counts as ordered; any other text, a blank included, does not.
bool is_ordered(const std::string& product_field) { return product_field == "Y"; }

void empty_lines(Printer& printer, int count) {
  for (int line = 0; line < count; ++line) {
    // An empty text followed by the line ending gives one blank line.
    printer.write_text("", true);
  }
}

void indented(Printer& printer, std::string_view text) {
  printer.go_to_column(indent_column);
  printer.write_text(text, true);
}

void print_heading(Printer& printer) {
  empty_lines(printer, 3);
  indented(printer, rule_line);
  lprint_centered(printer, "The Brantwood Handicapper");
  lprint_centered(printer, "Software Registration Form");
  for (const std::string_view line : {publisher.name, publisher.street, publisher.post_office_box,
                                      publisher.town, publisher.telephone}) {
    lprint_centered(printer, line);
  }
  indented(printer, rule_line);
  empty_lines(printer, 2);
}

// The buyer's name and address; an empty second address line takes no line at all.
void print_buyer(Printer& printer, const OrderValues& order) {
  lprint_centered(printer, "Please register the following software to");
  empty_lines(printer, 1);
  indented(printer, order.buyer_name);
  indented(printer, order.address_line_1);
  // Trimming first means a second address line of padding blanks alone is skipped.
  if (const std::string second_line = trim_blanks(order.address_line_2); !second_line.empty()) {
    indented(printer, second_line);
  }
  // City and state lose their padding blanks; the zip code is printed as stored.
  indented(printer,
           trim_blanks(order.city) + ", " + trim_blanks(order.state_code) + " " + order.zip_code);
  empty_lines(printer, 1);
}

void print_products(Printer& printer, const OrderValues& order) {
  const auto fields = product_fields(order);
  for (std::size_t product = 0; product < fields.size(); ++product) {
    if (is_ordered(*fields[product])) {
      // The array index picks the matching name, so the second product field prints the harness
      // handicapper.
      indented(printer, "1 " + std::string(product_names[product]));
    }
  }
}

void print_order(Printer& printer, const OrderValues& order) {
  indented(printer, "Type of payment: " + payment_text(order));
  empty_lines(printer, 2);
  print_products(printer, order);
  empty_lines(printer, 2);
  printer.go_to_column(indent_column);
  // Label, amount and line ending are separate writes so the amount follows the label on the same
  // line.
  printer.write_text("Total registion fee: ");
  printer.money_amount(order_fee(order));
  printer.write_text("", true);
  empty_lines(printer, 2);
}

void print_signature(Printer& printer) {
  indented(printer, "Check Type of Disk Required:  (  ) 5.25 inch  (  ) 3.5 inch");
  empty_lines(printer, 2);
  indented(printer, "SIGNATURE:");
  printer.go_to_column(signature_line_column);
  printer.write_text(std::string(signature_line_length, '-'), true);
  empty_lines(printer, 3);
}

void print_closing(Printer& printer) {
  printer.write_text(rule_line, true);
  lprint_centered(printer, "Thank you for your confidence in " + std::string(publisher.name) + ".");
  lprint_centered(printer, "Send this form to us at the address at the top of the sheet");
  lprint_centered(printer, "And we'll ship your enhanced handicapper software right away.");
  printer.write_text(rule_line, true);
}

}  // namespace

std::string card_name(const OrderValues& order) {
  if (order.card_type == "M") {
    return "MasterCard";
  }
  if (order.card_type == "V") {
    return "VISA";
  }
  return "";
}

int product_count(const OrderValues& order) {
  int count = 0;
  for (const std::string* field : product_fields(order)) {
    count += is_ordered(*field) ? 1 : 0;
  }
  return count;
}

double order_fee(const OrderValues& order) {
  // The count indexes the fee table: two products ordered pick entry 2, a fee of 50, and none
  // gives 0.
  return fee_by_count.at(static_cast<std::size_t>(product_count(order)));
}

std::string payment_text(const OrderValues& order) {
  if (order.pay_by_check == "Y") {
    return "Check/Money Order";
  }
  // Any answer other than "Y" for check leads here; name, number and expiry are joined as stored,
  // padding included, and an unknown card type leaves the name empty so the text starts with a
  // blank.
  return card_name(order) + " " + order.card_number + " Exp. " + order.card_expiry;
}

void print_order_sheet(Printer& printer, const OrderValues& order) {
  print_heading(printer);
  print_buyer(printer, order);
  print_order(printer, order);
  print_signature(printer);
  print_closing(printer);
  printer.form_feed();
}

}  // namespace brantwood
