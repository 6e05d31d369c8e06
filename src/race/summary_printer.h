#pragma once

#include <string>
#include <vector>

#include "system/printer.h"
#include "system/system_printer.h"

namespace brantwood {

// Prints the race summary and says where the page went.
class SummaryPrinter {
 public:
  virtual ~SummaryPrinter() = default;
  // Prints the lines as one page ended by a form feed; returns what became of it in words
  // for the message row ("printed", "sent to printer LASER"). Throws ProgramError when the
  // page cannot be printed.
  virtual std::string print_page(const std::vector<std::string>& lines) = 0;
};

// Prints on a printer of the program's (the order sheet's, or a capturing one in tests).
class PlainSummaryPrinter : public SummaryPrinter {
 public:
  explicit PlainSummaryPrinter(Printer& printer) : printer_(printer) {}
  std::string print_page(const std::vector<std::string>& lines) override;

 private:
  Printer& printer_;
};

// The file a summary is added to when no printer is set up, in the current directory.
inline constexpr const char* summary_file_name = "race-summary.txt";

// Prints as the order sheet is printed: through the spooler (lp) when a default printer
// is set up, else appended to race-summary.txt.
class SystemSummaryPrinter : public SummaryPrinter {
 public:
  // The spooler's time limits come from the order sheet's settings.
  explicit SystemSummaryPrinter(const SystemPrinterSettings& order_sheet_settings);
  std::string print_page(const std::vector<std::string>& lines) override;

 private:
  SystemPrinter printer_;
};

}  // namespace brantwood
