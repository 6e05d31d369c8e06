#include "system/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "screen/program_error.h"
#include "system/descriptor_io.h"

namespace brantwood {
namespace {

[[noreturn]] void fail_with_errno(const std::filesystem::path& file, const char* what) {
  const int error_number = errno;
  throw ProgramError(error_code_for_errno(error_number), std::string(what) + " " + file.string());
}

std::string first_line(const std::string& content) {
  return content.substr(0, content.find_first_of("\r\n"));
}

std::string first_item(const std::string& line) {
  const auto start = line.find_first_not_of(' ');
  if (start == std::string::npos) {
    return {};
  }
  if (line[start] == '"') {
    const auto close = line.find('"', start + 1);
    return line.substr(start + 1,
                       close == std::string::npos ? std::string::npos : close - start - 1);
  }
  std::string item = line.substr(start, line.find(',', start) - start);
  // Trailing blanks are not part of an unquoted item.
  item.erase(item.find_last_not_of(' ') + 1);
  return item;
}

// The permissions an ordinary new file gets under the current umask.
mode_t ordinary_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string read_config_item(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY);
  if (descriptor < 0) {
    fail_with_errno(file, "cannot open");
  }
  const std::optional<std::string> content = read_all(descriptor);
  const int error_number = errno;
  ::close(descriptor);
  if (!content) {
    errno = error_number;
    fail_with_errno(file, "cannot read");
  }
  if (content->empty()) {
    throw ProgramError(error_code::input_past_end, "nothing to read in " + file.string());
  }
  return first_item(first_line(*content));
}

void write_config_letter(const std::filesystem::path& file, char letter) {
  std::string temporary = file.string() + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    fail_with_errno(file, "cannot create");
  }
  try {
    if (!write_all(descriptor, std::string{letter} + "\r\n")) {
      fail_with_errno(file, "cannot write");
    }
    if (::fchmod(descriptor, ordinary_file_mode()) != 0 || ::fsync(descriptor) != 0) {
      fail_with_errno(file, "cannot write");
    }
  } catch (...) {
    ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(descriptor) != 0) {
    ::unlink(temporary.c_str());
    fail_with_errno(file, "cannot write");
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error_number = errno;
    ::unlink(temporary.c_str());
    errno = error_number;
    fail_with_errno(file, "cannot replace");
  }
}

}  // namespace brantwood
