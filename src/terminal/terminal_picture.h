#pragma once

#include <string>

#include "screen/screen_grid.h"
#include "terminal/terminal_colors.h"

namespace brantwood {

// The character a terminal shows for a PC character byte: its Unicode form when the
// terminal takes UTF-8, a plain ASCII stand-in otherwise. Control bytes never reach the
// terminal as controls: they show as their PC symbols (a blank for 0).
char32_t shown_character(unsigned char pc_character, bool unicode);

// The UTF-8 bytes of a Unicode character.
std::string utf8_bytes(char32_t character);

// The 80x25 screen as plain text for a terminal that curses has let go of: each change
// of colour as an SGR sequence, every row ended by a reset and "\r\n", so the picture
// stays readable after the program has ended. Blank rows at the bottom are left out, down
// to the row above the cursor, where whatever follows the program belongs.
std::string screen_as_sgr_text(const ScreenGrid& grid, ColorDepth depth, bool unicode);

}  // namespace brantwood
