#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/printer.h"

namespace brantwood {

// Where and under which name the system printer delivers its pages.
struct SystemPrinterSettings {
  std::string title = "Brantwood Handicapper order sheet";  // the spooler's job title
  std::string sheet_file = "order-sheet.txt";               // used when no printer is set up
};

// The program's printer: each page, once its form feed is printed, goes to the system
// spooler (lp) when a default printer exists, and is otherwise appended to the sheet
// file, which a new file makes readable by its owner only (a page may carry card
// details). Failures throw ProgramError: 57 when the spooler cannot take the page, the
// file error's own code when the file cannot be written.
class SystemPrinter : public TextPrinter {
 public:
  explicit SystemPrinter(SystemPrinterSettings settings = {});

 protected:
  void emit(std::string_view text) override { page_.append(text); }
  void page_done() override;

 private:
  SystemPrinterSettings settings_;
  std::string page_;
};

// The default destination named in the output of "lpstat -d" in the C locale, if any.
std::optional<std::string> default_destination_in(std::string_view lpstat_output);

// The spooler's default destination, if lpstat exists and names one.
std::optional<std::string> spooler_default_destination();

// Sends one page to the spooler as a job with this title; throws ProgramError (device
// I/O error) when lp cannot be started, does not take the whole page or fails.
void send_to_spooler(std::string_view page, const std::string& title);

// Appends one page to the file, creating it readable and writable by its owner only;
// throws ProgramError with the code of the file error.
void append_to_sheet_file(std::string_view page, const std::string& path);

}  // namespace brantwood
