#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/picture.h"

namespace brantwood {

// One picture of a picture file under the name a show command uses (in lower case).
struct NamedPicture {
  std::string name;
  Picture picture;
};

// What a picture file holds: one picture per name line, or the reason it could not be read.
struct PictureFileContent {
  std::vector<NamedPicture> pictures;
  std::string error;  // empty when the file was read; else "line N: why"
  // True when the file was read without a fault.
  bool ok() const { return error.empty(); }
};

// Reads a picture file (the format is described in pictures/README.md). A file with any
// fault yields no pictures and an error naming the first faulty line.
PictureFileContent parse_picture_file(std::string_view text);

}  // namespace brantwood
