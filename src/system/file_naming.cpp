#include "system/file_naming.h"

#include <cstring>
#include <system_error>

namespace brantwood {

std::string file_and_directory(const std::filesystem::path& file) {
  std::error_code failed;
  std::filesystem::path full = std::filesystem::absolute(file, failed);
  if (failed) {
    full = file;  // the current directory is gone: the path as given is all we know
  }
  full = full.lexically_normal();
  std::string directory = full.parent_path().string();
  if (directory.empty()) {
    directory = ".";
  }
  return full.filename().string() + " in " + directory;
}

std::string file_failure(const std::filesystem::path& file, const std::string& what,
                         int error_number) {
  return file_and_directory(file) + " " + what + " (" + std::strerror(error_number) + ")";
}

}  // namespace brantwood
