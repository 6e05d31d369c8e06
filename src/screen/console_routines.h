#pragma once

#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Writes the text on the row, centred in the first 60 columns: it starts at column
// (60 - length) / 2 rounded down. The cursor's visibility is left as it is.
void print_centered_60(Console& console, int row, std::string_view text);

// Writes the text on the row, centred in 80 columns ((80 - length) / 2 rounded down).
void print_centered(Console& console, int row, std::string_view text);

// Blanks columns 1 to 78 of the row in the given colours and writes the text centred in
// 80 columns; the colours stay set.
void clear_row_centered(Console& console, int row, int foreground, int background,
                        std::string_view text);

// The normal colours and border, cursor home and hidden, and a cleared screen.
void clear_to_normal_colors(Console& console, const DisplaySettings& display);

// Returns when that many seconds have passed on the clock's seconds field (whole seconds
// only, across minute boundaries; 0 and 60 return at once).
void wait_seconds(Console& console, double seconds);

// Like wait_seconds, but a key pressed meanwhile ends the wait early and is dropped.
// True when a key ended it.
bool wait_seconds_or_key(Console& console, double seconds);

// Delivers the text to the screen driver one character at a time through the video
// channel.
void send_screen_command(Console& console, std::string_view text);

// A row of blanks as wide as the screen; each blanking takes as many as it covers.
inline constexpr std::string_view blank_row =
    "                                                                                ";
static_assert(blank_row.size() == screen_columns);

// Rows are blanked from column 1 to this column before a text is centred on them.
inline constexpr int cleared_width = 78;

// A text of 78 blanks, the width the message line is cleared with.
inline constexpr std::string_view blank_line = blank_row.substr(0, cleared_width);

}  // namespace brantwood
