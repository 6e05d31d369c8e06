/*
 * Manages a uniquely named directory under the system temporary directory for the lifetime of one
 * object.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brantwood::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brantwood-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates the directory with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary directory");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Errors are ignored so that the destructor never throws.
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& content) const {
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream stream(path_ / name, std::ios::binary);
  // A missing file reads as an empty string.
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace brantwood::testing
