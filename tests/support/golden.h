#pragma once

#include <string>

#include "screen/screen_grid.h"

namespace brantwood::testing {

// Compares the text with the checked-in file tests/golden/<name> line by line, naming the
// first column that differs; with UPDATE_GOLDEN=1 in the environment it writes the file
// instead. Regenerate only on purpose, and read the difference before committing it.
void expect_matches_golden(const std::string& text, const std::string& name);

// The screen as text: its 25 rows as characters (UTF-8), an empty line, then 25 rows of
// colours, each cell as its foreground and background in hexadecimal.
std::string screen_dump(const ScreenGrid& grid);

}  // namespace brantwood::testing
