#pragma once

#include <string>

namespace brantwood {

// How many colours the terminal can show.
enum class ColorDepth {
  none,     // no colours (or the user asked for none): reverse video and bold only
  eight,    // eight colours: bright foregrounds in bold, bright backgrounds go dark
  sixteen,  // sixteen colours or more: the whole PC palette
};

// How a cell in a PC colour pair appears on a terminal: terminal colour numbers (ANSI
// order) and attributes.
struct TerminalLook {
  int foreground = 7;
  int background = 0;
  bool bold = false;
  bool reverse = false;
  bool operator==(const TerminalLook&) const = default;
};

// The colour depth for a terminal with that many colours; no colours when the terminal
// has none or the user set NO_COLOR.
ColorDepth color_depth_for(bool has_colors, int color_count, bool no_color_requested);

// The terminal colour number for a PC palette colour (0-15). The dark halves differ in
// order: PC 1 is blue and 4 red, where the terminal's 1 is red and 4 blue.
int terminal_color(int pc_color);

// How a cell in these PC colours looks on a terminal of this depth. Without colours,
// exchanged colours (a light background under a dark foreground) show in reverse video.
TerminalLook terminal_look(int pc_foreground, int pc_background, ColorDepth depth);

// The SGR escape sequence that shows a cell in these PC colours, starting from the
// terminal's normal attributes ("\x1b[0;97;44m" for bright white on blue).
std::string sgr_sequence(int pc_foreground, int pc_background, ColorDepth depth);

}  // namespace brantwood
