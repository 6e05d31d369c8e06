#include "system/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "screen/program_error.h"
#include "system/descriptor_io.h"
#include "system/file_naming.h"

namespace brantwood {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int symlink_hops_limit = 40;
constexpr mode_t permission_bits = 07777;
constexpr mode_t ordinary_permissions = 0666;  // before the umask takes its part

[[noreturn]] void fail(const fs::path& file, const std::string& what, int error_number) {
  throw ProgramError(error_code_for_errno(error_number), file_failure(file, what, error_number));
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
  return static_cast<mode_t>(ordinary_permissions & ~mask);
}

// The file the path finally names once symbolic links are followed; a link whose target
// does not exist yet names that target, which writing then creates.
fs::path final_target(const fs::path& file) {
  fs::path target = file;
  for (int hop = 0; hop < symlink_hops_limit; ++hop) {
    std::error_code failed;
    if (!fs::is_symlink(fs::symlink_status(target, failed))) {
      return target;
    }
    const fs::path next = fs::read_symlink(target, failed);
    if (failed) {
      fail(target, "cannot be followed", failed.value());
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  fail(file, "cannot be followed", ELOOP);
}

// Writes the content over the start of the open file and cuts it there. The new text is
// written before the file is cut, so a crash in between leaves the right first line.
void rewrite_in_place(const FileDescriptor& file, const fs::path& path,
                      const std::string& content) {
  if (::lseek(file.get(), 0, SEEK_SET) != 0 || !write_all(file.get(), content) ||
      ::ftruncate(file.get(), static_cast<off_t>(content.size())) != 0 ||
      ::fsync(file.get()) != 0) {
    fail(path, "cannot be written", errno);
  }
}

// What the user set up for an existing file and a replacement must carry over.
struct KeptAttributes {
  mode_t mode;
  uid_t owner;
  gid_t group;
};

// Why a replacement written beside the file was given up before it touched anything.
enum class Replacement { done, directory_not_writable, attributes_not_kept };

// Gives the new file the kept mode and owner (or the ordinary mode of a new file); false,
// errno set, when the system refuses.
bool give_attributes(int fd, const std::optional<KeptAttributes>& kept) {
  if (!kept) {
    return ::fchmod(fd, ordinary_file_mode()) == 0;
  }
  struct stat created {};
  if (::fstat(fd, &created) != 0) {
    return false;
  }
  if ((created.st_uid != kept->owner || created.st_gid != kept->group) &&
      ::fchown(fd, kept->owner, kept->group) != 0) {
    return false;
  }
  return ::fchmod(fd, kept->mode) == 0;  // after fchown, which may clear set-id bits
}

// Writes the content to a new file beside the target and renames it over the target.
Replacement replace_beside(const fs::path& target, const std::string& content,
                           const std::optional<KeptAttributes>& kept) {
  std::string temporary = target.string() + ".XXXXXX";
  FileDescriptor file(::mkstemp(temporary.data()));
  if (!file.valid()) {
    const int error_number = errno;
    if (kept && (error_number == EACCES || error_number == EPERM)) {
      return Replacement::directory_not_writable;
    }
    fail(target, kept ? "cannot be replaced" : "cannot be created", error_number);
  }
  const auto give_up = [&temporary] { ::unlink(temporary.c_str()); };
  if (!give_attributes(file.get(), kept)) {
    const int error_number = errno;
    give_up();
    if (kept && error_number == EPERM) {
      return Replacement::attributes_not_kept;
    }
    fail(target, "cannot be written", error_number);
  }
  if (!write_all(file.get(), content) || ::fsync(file.get()) != 0 ||
      file.close_reporting_error() != 0) {
    const int error_number = errno;
    give_up();
    fail(target, "cannot be written", error_number);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error_number = errno;
    give_up();
    fail(target, "cannot be replaced", error_number);
  }
  return Replacement::done;
}

// Writes an existing file: opening it for writing first asks the system whether the user
// may write it at all, so a read-only file is refused before anything changes.
void write_existing(const fs::path& target, const struct stat& status, const std::string& content) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) {
    fail(target, "cannot be written", errno);
  }
  if (!S_ISREG(status.st_mode)) {
    // A device or pipe takes the text as it comes; renaming a file over it would replace
    // the device itself.
    if (!write_all(file.get(), content)) {
      fail(target, "cannot be written", errno);
    }
    return;
  }
  // A rename would cut a second hard link off from the new content.
  if (status.st_nlink == 1) {
    const KeptAttributes kept{status.st_mode & permission_bits, status.st_uid, status.st_gid};
    if (replace_beside(target, content, kept) == Replacement::done) {
      return;
    }
  }
  rewrite_in_place(file, target, content);
}

}  // namespace

std::string read_config_item(const fs::path& file) {
  // O_NONBLOCK: a named pipe without a writer must not hold up the start.
  FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!descriptor.valid()) {
    fail(file, "cannot be opened", errno);
  }
  const std::optional<std::string> content =
      read_bounded(descriptor.get(), config_read_limit, ReadEnd::after_a_line_end);
  if (!content) {
    fail(file, "cannot be read", errno);
  }
  if (content->empty()) {
    throw ProgramError(error_code::input_past_end, file_and_directory(file) + " is empty");
  }
  return first_item(first_line(*content));
}

void write_config_letter(const fs::path& file, char letter) {
  const std::string content{letter, '\r', '\n'};
  const fs::path target = final_target(file);
  struct stat status {};
  if (::lstat(target.c_str(), &status) == 0) {
    write_existing(target, status, content);
    return;
  }
  if (errno != ENOENT) {
    fail(target, "cannot be examined", errno);
  }
  replace_beside(target, content, std::nullopt);
}

}  // namespace brantwood
