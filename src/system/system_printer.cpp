/*
 * Prints pages through the system spooler, falling back on a private sheet file. At page_done,
 * SystemPrinter takes the page gathered so far, asks lpstat -d for the default destination and
 * sends the page to lp when there is one, recording where it went. With no destination, or when a
 * stop request ends lp, the page is appended to the sheet file instead. A spooler fault is
 * rethrown with the fate of the saved page added to its detail, so the user learns both.
 */
#include "system/system_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "screen/program_error.h"
#include "system/descriptor_io.h"
#include "system/file_naming.h"
#include "system/spawned_program.h"

namespace brantwood {
namespace {

using std::chrono::milliseconds;

// lpstat's wording in the C locale, which is why it is run with LC_ALL=C.
constexpr std::string_view destination_label = "system default destination: ";
// The form feed and line end that form_feed prints at a page's end.
constexpr std::string_view page_end_on_file = "\f\n";
constexpr mode_t owner_only = S_IRUSR | S_IWUSR;
constexpr mode_t permission_bits = 07777;
constexpr long long ms_per_second = 1000;
constexpr long long ms_per_tenth = 100;
constexpr unsigned char delete_character = 0x7f;

[[noreturn]] void throw_file_error(int error_number, const std::string& path,
                                   const std::string& what) {
  // The error code comes from the errno; the detail names the file, its directory and the system's
  // reason.
  throw ProgramError(error_code_for_errno(error_number), file_failure(path, what, error_number));
}

[[noreturn]] void refuse_file(const std::string& path, const std::string& why) {
  // Always permission_denied, whatever errno holds, with the reason in words.
  throw ProgramError(error_code::permission_denied, file_and_directory(path) + " " + why);
}

// "10 seconds", or "0.5 seconds" for a limit the test hook shortened.
std::string seconds_text(milliseconds limit) {
  // Example: 10000 ms gives "10 seconds" and 500 ms "0.5 seconds"; hundredths are dropped, so 1250
  // ms gives "1.2 seconds".
  const long long whole = limit.count() / ms_per_second;
  const long long tenths = limit.count() % ms_per_second / ms_per_tenth;
  return std::to_string(whole) + (tenths != 0 ? "." + std::to_string(tenths) : "") +
         (limit == std::chrono::seconds(1) ? " second" : " seconds");
}

// The first line of a program's error output that says something, with control
// characters made harmless for the terminal the report is printed on.
std::string first_said_line(std::string_view output) {
  // Each pass takes the text up to the next line feed, so blank lines are passed over rather than
  // reported.
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    std::string line(output.substr(0, end));
    for (char& character : line) {
      const auto code = static_cast<unsigned char>(character);
      // Tabs, carriage returns, escapes and DEL become blanks, which the trimming below then
      // removes at the line's ends.
      if (code < ' ' || code == delete_character) {
        character = ' ';
      }
    }
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      // Example: "  lp: error\r" becomes "  lp: error " and then "lp: error".
      return line.substr(first, line.find_last_not_of(' ') + 1 - first);
    }
    output = end == std::string_view::npos ? std::string_view{} : output.substr(end + 1);
  }
  return {};
}

// Why lp did not take the page, in its own words when it gave any.
std::string refusal_reason(const ProgramOutcome& lp) {
  // lp's own words come first; otherwise the reason is derived from how it ended.
  if (std::string said = first_said_line(lp.error_output); !said.empty()) {
    return said;
  }
  if (!lp.status) {
    return "lp was ended by a signal";
  }
  if (*lp.status != 0) {
    return "lp ended with status " + std::to_string(*lp.status);
  }
  // Reached when lp exited with 0 but did not take all of its input.
  return "lp did not read the whole page";
}

// The page as the spooler gets it: without the line end after the final form feed, which
// a queue with a driver would print as a second, blank page.
std::string_view spooler_page(std::string_view page) {
  if (page.ends_with(page_end_on_file)) {
    // Only the line feed goes; the form feed stays.
    page.remove_suffix(1);
  }
  return page;
}

}  // namespace

SystemPrinterSettings system_printer_settings_from_environment() {
  SystemPrinterSettings settings;
  // A positive whole number of milliseconds sets both limits; "12ms", "0", "-5" or an empty value
  // leave the defaults.
  const char* value = std::getenv(spooler_time_limit_variable);
  if (value == nullptr) {
    return settings;
  }
  const std::string_view text(value);
  long long limit_ms = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit_ms);
  if (error == std::errc{} && end == text.data() + text.size() && limit_ms > 0) {
    settings.lpstat_limit = milliseconds(limit_ms);
    settings.lp_limit = milliseconds(limit_ms);
  }
  return settings;
}

SystemPrinter::SystemPrinter(SystemPrinterSettings settings) : settings_(std::move(settings)) {}

void SystemPrinter::page_done() {
  // Emptied first, so the next page starts fresh even when this one throws.
  const std::string page = std::exchange(page_, {});
  // Reset so that a failure leaves no earlier page's destination behind.
  destination_.reset();
  try {
    if (const auto printer = spooler_default_destination(settings_.lpstat_limit)) {
      // send_to_spooler returns false only after a stop request; the page then falls through to
      // the sheet file.
      if (send_to_spooler(spooler_page(page), settings_.title, settings_.lp_limit)) {
        destination_ = PageDestination{PageDestination::Kind::printer, *printer};
        return;
      }
    }
  } catch (const ProgramError& fault) {
    // A timeout or refusal from lpstat or lp: the page is saved to the sheet file, its code is
    // kept, and the detail tells whether saving worked.
    throw ProgramError(fault.code(),
                       std::string(fault.what()) + "\n" + keep_page_after_fault(page));
  }
  try {
    // Reached when there is no default destination, lpstat could not start or was stopped, or lp
    // was stopped.
    save_to_sheet_file(page);
  } catch (const ProgramError& failure) {
    throw ProgramError(failure.code(), std::string(failure.what()) + "\nThe page was not saved.");
  }
}

std::string SystemPrinter::keep_page_after_fault(const std::string& page) {
  try {
    save_to_sheet_file(page);
  } catch (const ProgramError& failure) {
    return std::string(failure.what()) + "\nThe page was not saved.";
  }
  return "The page was saved to " + file_and_directory(settings_.sheet_file) + ".";
}

void SystemPrinter::save_to_sheet_file(const std::string& page) {
  append_to_sheet_file(page, settings_.sheet_file);
  // Only the file's name is reported, not its directory.
  destination_ = PageDestination{PageDestination::Kind::file,
                                 std::filesystem::path(settings_.sheet_file).filename().string()};
}

std::optional<std::string> default_destination_in(std::string_view lpstat_output) {
  const std::size_t label = lpstat_output.find(destination_label);
  if (label == std::string_view::npos ||
      (label > 0 && lpstat_output[label - 1] != '\n')) {  // not "no system default ..."
    return std::nullopt;
  }
  // Example: "system default destination: office\n" gives "office".
  std::string_view name = lpstat_output.substr(label + destination_label.size());
  name = name.substr(0, name.find('\n'));
  // Trailing blanks and a carriage return are trimmed; a name left empty counts as no destination.
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) {
    name.remove_suffix(1);
  }
  if (name.empty()) {
    return std::nullopt;
  }
  return std::string(name);
}

std::optional<std::string> spooler_default_destination(milliseconds time_limit) {
  ProgramRequest request;
  request.arguments = {"lpstat", "-d"};
  request.environment_settings = {"LC_ALL=C"};  // the answer's wording is the C locale's
  request.time_limit = time_limit;
  request.output_limit = spooler_output_limit;
  const ProgramOutcome lpstat = run_to_end(request);
  // A timeout is thrown rather than treated as no destination, so page_done reports it and saves
  // the page.
  if (lpstat.timed_out) {
    throw ProgramError(error_code::device_timeout,
                       "The print spooler did not answer: lpstat gave no answer within " +
                           seconds_text(time_limit) + ".");
  }
  // lpstat missing or a stop request: no destination, so the page goes to the sheet file.
  if (!lpstat.started || lpstat.stopped_for) {
    return std::nullopt;
  }
  return default_destination_in(lpstat.output);
}

bool send_to_spooler(std::string_view page, const std::string& title, milliseconds time_limit) {
  ProgramRequest request;
  // -s keeps lp from reporting the job it created; -t gives the job its title.
  request.arguments = {"lp", "-s", "-t", title};
  request.input = page;
  request.time_limit = time_limit;
  request.output_limit = spooler_output_limit;
  const ProgramOutcome lp = run_to_end(request);
  if (!lp.started) {
    throw ProgramError(error_code::device_io_error,
                       "The print spooler cannot be started: lp was not found or would not run.");
  }
  if (lp.stopped_for) {
    return false;
  }
  if (lp.timed_out) {
    throw ProgramError(error_code::device_timeout,
                       "The print spooler did not answer: lp did not take the page within " +
                           seconds_text(time_limit) + ".");
  }
  // A status that is empty because a signal ended lp also differs from 0 and counts as refused.
  if (!lp.input_taken || lp.status != 0) {
    throw ProgramError(error_code::device_fault,
                       "The print spooler refused the page: " + refusal_reason(lp));
  }
  return true;
}

void append_to_sheet_file(std::string_view page, const std::string& path) {
  // No symbolic link is followed: one planted where the sheet goes would send card
  // details wherever it points. O_NONBLOCK: a named pipe without a reader fails at once.
  FileDescriptor file(::open(path.c_str(),
                             O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                             owner_only));
  // With O_NOFOLLOW, a symbolic link as the last part of the path makes open fail with ELOOP.
  if (file.get() < 0) {
    if (errno == ELOOP) {
      refuse_file(path, "is a symbolic link, which is not followed");
    }
    throw_file_error(errno, path, "cannot be opened");
  }
  struct stat status {};
  // fstat on the open descriptor, so the checks below concern the file actually opened, not
  // whatever the path names later.
  if (::fstat(file.get(), &status) != 0) {
    throw_file_error(errno, path, "cannot be examined");
  }
  // A named pipe or device has no owner or mode checked; only the write follows.
  if (S_ISREG(status.st_mode)) {
    if (status.st_uid != ::geteuid()) {
      refuse_file(path, "belongs to another user");
    }
    // A file that others could read would show them the card details.
    if ((status.st_mode & permission_bits) != owner_only && ::fchmod(file.get(), owner_only) != 0) {
      throw_file_error(errno, path, "cannot be made private");
    }
  }
  // O_APPEND adds each page after those already saved.
  if (!write_all(file.get(), page)) {
    throw_file_error(errno, path, "cannot be written");
  }
  // A delayed write error that only close reports still fails the save.
  if (const int error_number = file.close_reporting_error(); error_number != 0) {
    throw_file_error(error_number, path, "cannot be written");
  }
}

}  // namespace brantwood
