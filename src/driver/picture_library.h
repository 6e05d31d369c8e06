#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver/embedded_pictures.h"
#include "driver/picture.h"

namespace brantwood {

// The driver's picture library: every picture of its files under the names show commands
// use. Names match regardless of letter case, and a name may end in ".SCR".
class PictureLibrary {
 public:
  // Reads every file; a file that cannot be read, or a name given by two files, is left
  // out and reported in errors() (the screen driver refuses a library with any).
  static PictureLibrary load(const std::vector<EmbeddedPicture>& files);

  // The picture a show command names, or nullptr when the library has none by that name.
  const Picture* find(std::string_view name) const;

  // Every name of the library, in lower case and without an ending, sorted.
  std::vector<std::string> names() const;
  // One line per file or name that was left out: "file: why".
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::map<std::string, Picture, std::less<>> pictures_;
  std::vector<std::string> errors_;
};

// The library key of a show command's name: lower case, without a ".scr" ending.
std::string picture_key(std::string_view name);

}  // namespace brantwood
