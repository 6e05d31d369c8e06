#include "race/summary_printer.h"

#include <optional>

namespace brantwood {
namespace {

void print_lines(Printer& printer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    printer.write_text(line, true);
  }
  printer.form_feed();
}

}  // namespace

std::string PlainSummaryPrinter::print_page(const std::vector<std::string>& lines) {
  print_lines(printer_, lines);
  return "printed";
}

SystemSummaryPrinter::SystemSummaryPrinter()
    : printer_(SystemPrinterSettings{"Brantwood Handicapper race summary", summary_file_name}) {}

std::string SystemSummaryPrinter::print_page(const std::vector<std::string>& lines) {
  // The system printer makes the same choice when the page is done.
  const std::optional<std::string> destination = spooler_default_destination();
  print_lines(printer_, lines);
  return destination ? "sent to printer " + *destination
                     : std::string("added to ") + summary_file_name;
}

}  // namespace brantwood
