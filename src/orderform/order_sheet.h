#pragma once

#include <string>

#include "orderform/order_form.h"
#include "system/printer.h"

namespace brantwood {

// The card's name for the payment line: "MasterCard" for M, "VISA" for V, else empty.
std::string card_name(const OrderValues& order);

// How many of the three product fields hold "Y".
int product_count(const OrderValues& order);

// The total fee for the products ordered: 0, 30, 50 or 70 dollars.
double order_fee(const OrderValues& order);

// The payment text of the sheet: "Check/Money Order", or the card's name, number and
// expiry as stored.
std::string payment_text(const OrderValues& order);

// Prints the order sheet for these values as one page, line by line, ending with a form
// feed. Printer failures propagate as ProgramError.
void print_order_sheet(Printer& printer, const OrderValues& order);

}  // namespace brantwood
