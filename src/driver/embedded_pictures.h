#pragma once

#include <string_view>
#include <vector>

namespace brantwood {

// One picture file of the driver's library, as it was embedded at build time.
struct EmbeddedPicture {
  std::string_view name;  // file name without its ending, e.g. "menu"
  std::string_view text;  // the file's whole content
};

// Every picture file embedded into the program, sorted by name.
const std::vector<EmbeddedPicture>& embedded_pictures();

}  // namespace brantwood
