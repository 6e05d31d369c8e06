#include "system/system_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "screen/program_error.h"
#include "system/descriptor_io.h"
#include "system/spawned_program.h"

namespace brantwood {
namespace {

constexpr std::string_view destination_label = "system default destination: ";
constexpr mode_t owner_only = S_IRUSR | S_IWUSR;

[[noreturn]] void throw_file_error(int error_number, const std::string& path) {
  throw ProgramError(error_code_for_errno(error_number), path + ": " + std::strerror(error_number));
}

// Closes the file when the page is written or when writing fails.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }
  // Closes now and reports the error a delayed write may only show here.
  int close_reporting_error() {
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

SystemPrinter::SystemPrinter(SystemPrinterSettings settings) : settings_(std::move(settings)) {}

void SystemPrinter::page_done() {
  const std::string page = std::exchange(page_, {});
  if (spooler_default_destination()) {
    send_to_spooler(page, settings_.title);
  } else {
    append_to_sheet_file(page, settings_.sheet_file);
  }
}

std::optional<std::string> default_destination_in(std::string_view lpstat_output) {
  const std::size_t label = lpstat_output.find(destination_label);
  if (label == std::string_view::npos ||
      (label > 0 && lpstat_output[label - 1] != '\n')) {  // not "no system default ..."
    return std::nullopt;
  }
  std::string_view name = lpstat_output.substr(label + destination_label.size());
  name = name.substr(0, name.find('\n'));
  while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) {
    name.remove_suffix(1);
  }
  if (name.empty()) {
    return std::nullopt;
  }
  return std::string(name);
}

std::optional<std::string> spooler_default_destination() {
  const ProgramOutcome lpstat = run_for_output({"lpstat", "-d"}, {"LC_ALL=C"});
  if (!lpstat.started) {
    return std::nullopt;
  }
  return default_destination_in(lpstat.output);
}

void send_to_spooler(std::string_view page, const std::string& title) {
  const ProgramOutcome lp = run_with_input({"lp", "-s", "-t", title}, page);
  if (!lp.started) {
    throw ProgramError(error_code::device_io_error, "the print spooler (lp) cannot be started");
  }
  if (!lp.input_taken || lp.status != 0) {
    throw ProgramError(error_code::device_io_error, "the print spooler (lp) refused the page");
  }
}

void append_to_sheet_file(std::string_view page, const std::string& path) {
  // A new file is its owner's alone; the mode of an existing one is the user's choice.
  OpenFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, owner_only));
  if (file.fd() < 0) {
    throw_file_error(errno, path);
  }
  if (!write_all(file.fd(), page)) {
    throw_file_error(errno, path);
  }
  if (const int error_number = file.close_reporting_error(); error_number != 0) {
    throw_file_error(error_number, path);
  }
}

}  // namespace brantwood
