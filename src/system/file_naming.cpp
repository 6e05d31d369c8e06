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
  const std::filesystem::path parent = full.parent_path();
  const std::string directory = parent.empty() ? std::string(".") : parent.string();
  // Appended piece by piece: GCC 12 misreads a chain of + on strings (-Wrestrict).
  std::string named = full.filename().string();
  named.append(" in ").append(directory);
  return named;
}

std::string file_failure(const std::filesystem::path& file, const std::string& what,
                         int error_number) {
  std::string failure = file_and_directory(file);
  failure.append(" ").append(what).append(" (").append(std::strerror(error_number)).append(")");
  return failure;
}

}  // namespace brantwood
