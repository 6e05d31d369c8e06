#pragma once

#include <string>

#include "driver/picture.h"

namespace brantwood {

// How a dump shows the PC characters: as Unicode (UTF-8) or as a terminal without Unicode
// would show them.
enum class DumpCharacters { unicode, ascii };

// The picture's characters as 25 lines, each ended by a line feed.
std::string dump_picture_text(const Picture& picture, DumpCharacters characters);

// The picture's colours as 25 lines, each ended by a line feed: per cell two hexadecimal
// digits, the foreground and then the background.
std::string dump_picture_colors(const Picture& picture);

}  // namespace brantwood
