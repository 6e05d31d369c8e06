#pragma once

#include <filesystem>
#include <string>

namespace brantwood::testing {

// A fresh, empty directory that is removed with everything in it when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file in the directory with exactly this content.
  void write(const std::string& name, const std::string& content) const;
  // The whole content of a file in the directory.
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace brantwood::testing
