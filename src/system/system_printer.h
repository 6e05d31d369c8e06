#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "system/printer.h"

namespace brantwood {

// How long the spooler's programs may take: lpstat answers at once when the scheduler
// runs, lp has a page to take; past these the scheduler is taken to be hung.
inline constexpr std::chrono::milliseconds lpstat_time_limit = std::chrono::seconds(10);
inline constexpr std::chrono::milliseconds lp_time_limit = std::chrono::seconds(30);

// The most kept of what a spooler program writes; an lpstat that never stops writing
// cannot exhaust memory.
inline constexpr std::size_t spooler_output_limit = 4096;

// The test hook: a whole number of milliseconds in this environment variable replaces
// both time limits, so that tests of a hung spooler need not wait for the real limits.
inline constexpr const char* spooler_time_limit_variable = "BRANTWOOD_SPOOLER_TIME_LIMIT_MS";

// Where and under which name the system printer delivers its pages.
struct SystemPrinterSettings {
  std::string title = "Brantwood Handicapper order sheet";  // the spooler's job title
  std::string sheet_file = "order-sheet.txt";  // used without a printer, and to keep a page
  std::chrono::milliseconds lpstat_limit = lpstat_time_limit;
  std::chrono::milliseconds lp_limit = lp_time_limit;
};

// The default settings, with the time limits of the test hook when its variable is set.
SystemPrinterSettings system_printer_settings_from_environment();

// The program's printer: each page, once its form feed is printed, goes to the system
// spooler (lp) when a default printer exists, and is otherwise appended to the sheet
// file (see append_to_sheet_file). A page is never lost: when the spooler fails, or a
// stop request ends the wait for it, the page is appended to the sheet file. Spooler
// failures then throw ProgramError (24 when it does not answer in time, 25 when it
// refuses the page, 57 when it cannot be started) whose detail gives the spooler's reason
// and says whether the page was kept in the sheet file; a sheet file that cannot be
// written throws the file error's code, its detail saying the page was not saved.
class SystemPrinter : public TextPrinter {
 public:
  explicit SystemPrinter(SystemPrinterSettings settings = {});
  std::optional<PageDestination> last_page_destination() const override { return destination_; }

 protected:
  void emit(std::string_view text) override { page_.append(text); }
  void page_done() override;

 private:
  // Appends the page after a spooler failure; the sentence for the report says how that went.
  std::string keep_page_after_fault(const std::string& page);
  // Appends the page to the sheet file and remembers that it went there.
  void save_to_sheet_file(const std::string& page);

  SystemPrinterSettings settings_;
  std::string page_;
  std::optional<PageDestination> destination_;
};

// The default destination named in the output of "lpstat -d" in the C locale, if any.
std::optional<std::string> default_destination_in(std::string_view lpstat_output);

// The spooler's default destination: nothing when lpstat does not exist, names none, or a
// stop request ended the wait. Throws ProgramError 24 when it does not answer in time.
std::optional<std::string> spooler_default_destination(std::chrono::milliseconds time_limit);

// Sends one page to the spooler as a job with this title. True once lp has taken it;
// false when a stop request ended the wait (lp is then killed). Throws ProgramError: 24
// when lp does not finish in time, 25 when it refuses the page (its first line of error
// output in the detail), 57 when it cannot be started.
bool send_to_spooler(std::string_view page, const std::string& title,
                     std::chrono::milliseconds time_limit);

// Appends one page to the file, which is opened without following a symbolic link and
// must belong to the user; a new file is created, and an existing one set, readable and
// writable by its owner only (a page may carry card details). Throws ProgramError with
// the code of the file error (70 for a link or another user's file), the detail naming
// the file and its directory.
void append_to_sheet_file(std::string_view page, const std::string& path);

}  // namespace brantwood
