/*
 * Saves content as a new file without ever replacing an existing one. write_temporary puts the
 * content into a mkstemp file in the target directory, with ordinary permissions and synced to
 * disk. save_new_file then offers that file the plain name and then numbered names through
 * take_name_if_free, which claims a name only where none exists. The temporary file is unlinked
 * when naming fails or every name is taken. race_file_name and numbered_file_name build the names
 * tried.
 */
#include "race/race_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "screen/program_error.h"
#include "system/descriptor_io.h"

namespace brantwood {
namespace {

constexpr int most_numbered_names = 99;

[[noreturn]] void fail_with_errno(int error_number, const std::string& what) {
  throw ProgramError(error_code_for_errno(error_number), what);
}

// The permissions an ordinary new file gets under the current umask.
mode_t ordinary_file_mode() {
  // The umask can only be read by setting it, so it is put straight back; a mask of 022 gives
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Writes the content into a fresh temporary file of the directory; returns its path.
std::filesystem::path write_temporary(const std::filesystem::path& directory,
                                      std::string_view content) {
  std::string path = (directory / ".race-save-XXXXXX").string();
  // mkstemp replaces the XXXXXX in place, which is why path is a mutable string rather than a
  // temporary.
  const int descriptor = ::mkstemp(path.data());
  if (descriptor < 0) {
    fail_with_errno(errno, "cannot create a file in " + directory.string());
  }
  // mkstemp creates the file 0600, so fchmod gives it the permissions of an ordinary new file;
  // fsync puts the content on disk before the file takes its name.
  const bool written = write_all(descriptor, content) &&
                       ::fchmod(descriptor, ordinary_file_mode()) == 0 && ::fsync(descriptor) == 0;
  // errno is kept now because close may overwrite it.
  const int error_number = errno;
  if (::close(descriptor) != 0 || !written) {
    // A failed write reports its own error; only when writing succeeded is the close error
    // reported.
    const int failure = written ? errno : error_number;
    ::unlink(path.c_str());
    fail_with_errno(failure, "cannot write " + path);
  }
  return path;
}

// Gives the temporary file the name unless a file has it; false when one has.
bool take_name_if_free(const std::filesystem::path& temporary, const std::filesystem::path& name) {
  // RENAME_NOREPLACE makes the check and the rename one step, so no file that appears meanwhile is
  // overwritten.
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) {
    return false;
  }
  // EINVAL or ENOSYS mean the flag is not supported here, so the link fallback is tried; any other
  // error ends the save.
  if (errno != EINVAL && errno != ENOSYS) {
    fail_with_errno(errno, "cannot name " + name.string());
  }
  // A file system that cannot rename without replacing: a second link to the file is
  // made only where no file is.
  if (::link(temporary.c_str(), name.c_str()) != 0) {
    if (errno == EEXIST) {
      return false;
    }
    fail_with_errno(errno, "cannot name " + name.string());
  }
  ::unlink(temporary.c_str());
  return true;
}

}  // namespace

std::string race_file_name(const std::tm& local_time) {
  std::array<char, 64> name{};
  std::strftime(name.data(), name.size(), "race-%Y%m%d-%H%M%S.csv", &local_time);
  return name.data();
}

std::string numbered_file_name(std::string_view name, int number) {
  // The last dot splits off the extension: "race.csv" with 3 gives "race-3.csv", and "race" with 3
  // gives "race-3".
  const std::size_t dot = name.rfind('.');
  const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
  return std::string(stem) + "-" + std::to_string(number) + std::string(extension);
}

std::string save_new_file(const std::filesystem::path& directory, std::string_view name,
                          std::string_view content) {
  const std::filesystem::path temporary = write_temporary(directory, content);
  for (int number = 1; number <= most_numbered_names; ++number) {
    // Number 1 stands for the plain name, so numbered names run from 2 to most_numbered_names.
    std::string given = number == 1 ? std::string(name) : numbered_file_name(name, number);
    try {
      if (take_name_if_free(temporary, directory / given)) {
        return given;
      }
    } catch (const ProgramError&) {
      ::unlink(temporary.c_str());
      throw;
    }
  }
  ::unlink(temporary.c_str());
  throw ProgramError(error_code_for_errno(EEXIST),
                     "every name for " + std::string(name) + " is taken in " + directory.string());
}

}  // namespace brantwood
