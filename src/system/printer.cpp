/*
 * Turns the abstract printer operations into text for emit while tracking the print column. Every
 * operation goes through write_text, the only place position_ moves, and form_feed hands the
 * finished page to page_done.
 */
#include "system/printer.h"

#include <array>
#include <cstdio>

#include "text/plain_text.h"

namespace brantwood {
namespace {
constexpr char form_feed_character = 12;
}

void TextPrinter::write_text(std::string_view text, bool line_end) {
  emit(text);
  position_ += static_cast<int>(text.size());
  if (line_end) {
    emit("\n");
    position_ = 1;
  }
}

void TextPrinter::go_to_column(int column) {
  column = column < 1 ? 1 : column;
  if (position_ > column) {
    write_text("", true);
  }
  // Example: from position 5 to column 10 prints five blanks; from position 12 a line end first
  // resets the position to 1, then nine blanks follow.
  write_text(std::string(static_cast<std::size_t>(column - position_), ' '));
}

void TextPrinter::money_amount(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "$%5.2f", value);
  write_text(text.data());
}

void TextPrinter::form_feed() {
  write_text(std::string(1, form_feed_character), true);
  page_done();
}

std::vector<std::string> CapturePrinter::lines() const {
  std::vector<std::string> result;
  std::string line;
  for (const char character : printed_) {
    if (character == '\n') {
      result.push_back(line);
      line.clear();
    } else {
      line.push_back(character);
    }
  }
  // A last piece without a line end still counts as a line; an empty one adds nothing.
  if (!line.empty()) {
    result.push_back(line);
  }
  return result;
}

void lprint_centered(Printer& printer, std::string_view text) {
  constexpr int printer_columns = 80;
  printer.go_to_column(centred_column(printer_columns, text));
  printer.write_text(text, true);
}

}  // namespace brantwood
