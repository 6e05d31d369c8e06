/*
 * Prints the summary page on either printer and says where it went. Both send each line with a
 * line end, then a form feed, through print_lines; the system printer then asks where its last
 * page went.
 */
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

namespace {

SystemPrinterSettings summary_settings(SystemPrinterSettings settings) {
  // Only the title and sheet file change; every other setting of the order sheet's is kept.
  settings.title = "Brantwood Handicapper race summary";
  settings.sheet_file = summary_file_name;
  return settings;
}

}  // namespace

SystemSummaryPrinter::SystemSummaryPrinter(const SystemPrinterSettings& order_sheet_settings)
    : printer_(summary_settings(order_sheet_settings)) {}

std::string SystemSummaryPrinter::print_page(const std::vector<std::string>& lines) {
  print_lines(printer_, lines);
  const std::optional<PageDestination> destination = printer_.last_page_destination();
  // Without a known destination, or with one that is not a printer, the page counts as appended to
  // the file.
  if (destination && destination->kind == PageDestination::Kind::printer) {
    return "sent to printer " + destination->name;
  }
  return std::string("added to ") + summary_file_name;
}

}  // namespace brantwood
