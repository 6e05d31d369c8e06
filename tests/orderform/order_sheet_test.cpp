/*
 * Tests print_order_sheet and its helpers against fixed expectations. jane_public builds an order
 * padded the way the form leaves it. sheet_cases derives four orders from it: a check payment, a
 * VISA payment, a MasterCard payment with two products, and one with nothing ordered. Each is
 * compared with a golden file and, line by line, with the lines that differ between orders. Other
 * tests pin the fixed lines, the fee per product count, the card name lookup, and where a page
 * stops when the printer throws.
 */
#include "orderform/order_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/program_error.h"
#include "support/golden.h"

namespace brantwood {
namespace {

using testing::expect_matches_golden;

// A text filled with blanks to its field's length, as the form loop leaves it.
std::string field(const std::string& text, std::size_t length) {
  // resize pads with blanks, or cuts a longer text to the length. For example, field("IL", 3)
  // gives "IL ".
  std::string filled = text;
  filled.resize(length, ' ');
  return filled;
}

// An order as the form leaves it: Jane Public of Springfield, paying by check, product 1.
OrderValues jane_public() {
  // Members not set here keep OrderValues' defaults. The expected sheets for this order show a
  // check payment and product 1, so the tests depend on those defaults.
  OrderValues order;
  order.buyer_name = field("JANE Q. PUBLIC", 35);
  order.address_line_1 = field("12 ELM STREET", 35);
  // The leading blanks reach the sheet, giving "    APARTMENT 4B", while the trailing ones are
  // expected to be dropped from this line.
  order.address_line_2 = field("  APARTMENT 4B", 35);
  order.city = field("SPRINGFIELD", 28);
  order.state_code = field("IL", 3);
  order.zip_code = field("62704", 7);
  order.card_number = field("", 19);
  order.card_expiry = "  /  ";
  return order;
}

struct SheetCase {
  const char* golden;
  OrderValues order;
};

std::vector<SheetCase> sheet_cases() {
  std::vector<SheetCase> cases;
  // The card fields hold something but a check pays: they stay off the sheet.
  OrderValues by_check = jane_public();
  // The card fields are filled, but the payment line is still expected to read "Check/Money
  // Order".
  by_check.card_type = "V";
  by_check.card_number = field("4111111111111111", 19);
  by_check.card_expiry = "12/95";
  cases.push_back({"order_sheet_check.txt", by_check});

  OrderValues by_visa = jane_public();
  // With a blank second address line, the expected sheet has no line for it, so its block is one
  // line shorter.
  by_visa.address_line_2 = field("", 35);
  by_visa.pay_by_check = "N";
  by_visa.pay_by_card = "Y";
  by_visa.card_type = "V";
  by_visa.card_number = field("4111111111111111", 19);
  by_visa.card_expiry = "12/95";
  cases.push_back({"order_sheet_visa.txt", by_visa});

  OrderValues two_products = jane_public();
  two_products.pay_by_check = "N";
  two_products.pay_by_card = "Y";
  two_products.card_type = "M";
  // The number fills all 19 places, so one blank separates it from "Exp.". VISA's 16 digits are
  // padded to 19, which leaves four blanks.
  two_products.card_number = field("5500 0000 0000 0004", 19);
  two_products.card_expiry = " 7/99";
  // A third product adds a second product line and raises the fee to $50.00.
  two_products.order_product_3 = "Y";
  cases.push_back({"order_sheet_products_1_and_3.txt", two_products});

  OrderValues nothing = jane_public();
  // With nothing ordered, the product line becomes blank but is still printed, and the fee reads
  // "$ 0.00".
  nothing.order_product_1 = "N";
  cases.push_back({"order_sheet_nothing_ordered.txt", nothing});
  return cases;
}

TEST(OrderSheet, MatchesTheCheckedInSheets) {
  for (const SheetCase& c : sheet_cases()) {
    CapturePrinter printer;
    print_order_sheet(printer, c.order);
    EXPECT_EQ(printer.pages(), 1) << c.golden;
    // The whole printed text must equal the named golden file.
    expect_matches_golden(printer.printed(), c.golden);
  }
}

// The lines that differ between orders, spelled out apart from the sheets on file.
TEST(OrderSheet, PrintsTheOrdersOwnLinesInTheirColumns) {
  const std::vector<SheetCase> cases = sheet_cases();
  const struct {
    std::size_t sheet;
    std::vector<std::string> lines;  // from "Please register ..." to the total
  } expected[] = {
      {0,
       {"                  Please register the following software to", "",
        "    JANE Q. PUBLIC                     ", "    12 ELM STREET                      ",
        "    APARTMENT 4B", "    SPRINGFIELD, IL 62704  ", "",
        "    Type of payment: Check/Money Order", "", "",
        "    1 The Brantwood Handicapper, enhanced edition", "", "",
        "    Total registion fee: $30.00"}},
      {1,
       {"                  Please register the following software to", "",
        "    JANE Q. PUBLIC                     ", "    12 ELM STREET                      ",
        "    SPRINGFIELD, IL 62704  ", "",
        "    Type of payment: VISA 4111111111111111    Exp. 12/95", "", "",
        "    1 The Brantwood Handicapper, enhanced edition", "", "",
        "    Total registion fee: $30.00"}},
      {2,
       {"                  Please register the following software to", "",
        "    JANE Q. PUBLIC                     ", "    12 ELM STREET                      ",
        "    APARTMENT 4B", "    SPRINGFIELD, IL 62704  ", "",
        "    Type of payment: MasterCard 5500 0000 0000 0004 Exp.  7/99", "", "",
        "    1 The Brantwood Handicapper, enhanced edition",
        "    1 Brantwood Greyhound Handicapper", "", "", "    Total registion fee: $50.00"}},
      {3,
       {"                  Please register the following software to", "",
        "    JANE Q. PUBLIC                     ", "    12 ELM STREET                      ",
        "    APARTMENT 4B", "    SPRINGFIELD, IL 62704  ", "",
        "    Type of payment: Check/Money Order", "", "", "", "",
        "    Total registion fee: $ 0.00"}},
  };
  constexpr std::size_t first_varying_line = 14;  // "Please register ..." is line 15
  for (const auto& e : expected) {
    CapturePrinter printer;
    print_order_sheet(printer, cases[e.sheet].order);
    const std::vector<std::string> lines = printer.lines();
    SCOPED_TRACE(cases[e.sheet].golden);
    // This is an assertion so that the indexing below cannot run past the end. For sheet 0, 14 +
    // 14 lines, plus 16 after the total, gives the 44 asserted in the fixed-lines test.
    ASSERT_GE(lines.size(), first_varying_line + e.lines.size());
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
      EXPECT_EQ(lines[first_varying_line + i], e.lines[i]) << "line " << first_varying_line + i + 1;
    }
    // The sixteen lines after the total are the same on every sheet, the form feed last.
    EXPECT_EQ(lines.size(), first_varying_line + e.lines.size() + 16);
    EXPECT_EQ(lines.back(), "\f");
  }
}

TEST(OrderSheet, FixedLinesStandInTheirColumns) {
  CapturePrinter printer;
  print_order_sheet(printer, jane_public());
  const std::vector<std::string> lines = printer.lines();
  const std::string rule(75, '=');
  // jane_public's sheet has both address lines and one product, giving 44 lines with the form feed
  // as the last.
  ASSERT_EQ(lines.size(), 44U);
  const struct {
    std::size_t line;  // counted from 1
    std::string text;
  } cases[] = {
      {1, ""},
      {3, ""},
      {4, "    " + rule},
      {5, std::string(26, ' ') + "The Brantwood Handicapper"},
      {6, std::string(26, ' ') + "Software Registration Form"},
      {7, std::string(30, ' ') + "Brantwood Software"},
      {11, std::string(32, ' ') + "(555) 555-0142"},
      {12, "    " + rule},
      {31, "    Check Type of Disk Required:  (  ) 5.25 inch  (  ) 3.5 inch"},
      {34, "    SIGNATURE:"},
      {35, std::string(16, ' ') + std::string(40, '-')},
      {39, rule},
      {40, std::string(13, ' ') + "Thank you for your confidence in Brantwood Software."},
      {41, std::string(9, ' ') + "Send this form to us at the address at the top of the sheet"},
      {42, std::string(8, ' ') + "And we'll ship your enhanced handicapper software right away."},
      {43, rule},
      {44, "\f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
  }
}

TEST(OrderSheet, FeeFollowsTheNumberOfProductsOrdered) {
  const struct {
    const char* products;  // the three product fields
    int count;
    double fee;
  } cases[] = {
      {"NNN", 0, 0},  {"YNN", 1, 30}, {"NNY", 1, 30}, {"YNY", 2, 50},
      {"NYY", 2, 50}, {"YYY", 3, 70}, {"y N", 0, 0},
  };
  for (const auto& c : cases) {
    OrderValues order;
    order.order_product_1 = std::string(1, c.products[0]);
    order.order_product_2 = std::string(1, c.products[1]);
    order.order_product_3 = std::string(1, c.products[2]);
    EXPECT_EQ(product_count(order), c.count) << c.products;
    // Compared exactly as doubles, since every expected fee is a whole number.
    EXPECT_EQ(order_fee(order), c.fee) << c.products;
  }
}

TEST(OrderSheet, CardNameComesFromTheCardType) {
  const struct {
    const char* type;
    const char* name;
  } cases[] = {{"M", "MasterCard"}, {"V", "VISA"}, {" ", ""}, {"X", ""}, {"m", ""}, {"", ""}};
  for (const auto& c : cases) {
    OrderValues order;
    order.card_type = c.type;
    EXPECT_EQ(card_name(order), c.name) << '"' << c.type << '"';
  }
}

// A printer that gives up after a number of lines, as one out of paper would.
class FailingPrinter : public TextPrinter {
 public:
  explicit FailingPrinter(int lines_before_failure) : lines_left_(lines_before_failure) {}
  const std::string& printed() const { return printed_; }

 protected:
  // A line is counted only when the text is exactly "\n". The final count therefore expects
  // print_order_sheet to send each line end as a call of its own.
  void emit(std::string_view text) override {
    // The check runs before appending, so the text of the failing call is never recorded.
    if (lines_left_ == 0) {
      throw ProgramError(error_code::out_of_paper, "out of paper");
    }
    printed_.append(text);
    if (text == "\n") {
      --lines_left_;
    }
  }

 private:
  int lines_left_;
  std::string printed_;
};

TEST(OrderSheet, APrinterFaultStopsThePageWhereItStood) {
  // The printer fails after 20 line ends, well short of the 44 lines a full sheet has.
  FailingPrinter printer(20);
  try {
    print_order_sheet(printer, jane_public());
    // Reaching this line means print_order_sheet returned without the printer's error.
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), error_code::out_of_paper);
  }
  // Exactly 20 line ends means nothing was printed after the fault.
  EXPECT_EQ(std::count(printer.printed().begin(), printer.printed().end(), '\n'), 20);
}

}  // namespace
}  // namespace brantwood
