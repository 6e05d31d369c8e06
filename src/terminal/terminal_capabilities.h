#pragma once

#include <optional>
#include <string>

namespace brantwood {

// What the terminal in use can do, read once from its terminfo description: the
// sequences the screen output is made of. A sequence the terminal lacks is empty;
// padding delays are left out (nothing here is slow enough to need them).
struct TerminalCapabilities {
  // Cursor motion; the parameterised ones are filled in by with_parameters().
  std::string cursor_address;  // row, column from 0
  std::string column_address;  // column from 0
  std::string row_address;     // row from 0
  std::string cursor_right;    // count
  std::string cursor_left;     // count
  std::string cursor_up;       // count
  std::string cursor_down;     // count
  std::string cursor_right_one;
  std::string cursor_left_one;
  std::string cursor_up_one;
  std::string cursor_down_one;
  std::string carriage_return;
  std::string scroll_region;  // first row, last row

  // Drawing.
  std::string clear_screen;       // blanks everything, cursor home
  std::string clear_to_line_end;  // blanks from the cursor to the end of its row
  std::string repeat_character;   // character, count
  std::string auto_margins_off;
  std::string auto_margins_on;

  // Attributes.
  std::string normal_attributes;
  std::string bold;
  std::string reverse;
  std::string set_foreground;  // colour
  std::string set_background;  // colour

  // The cursor's look, and the bell.
  std::string cursor_invisible;
  std::string cursor_normal;
  std::string cursor_very_visible;
  std::string bell;

  // Erasing gives the cells the current background colour (not the terminal's own).
  bool background_erase = false;
  // Writing the last column of a row moves on to the next row...
  bool auto_margins = false;
  // ... but only at the next character, so the bottom-right cell can be written safely.
  bool late_wrap = false;
  int colors = 0;

  // The capabilities of the terminal description loaded last (setupterm or newterm).
  static TerminalCapabilities of_current_terminal();
};

// Whether tigetstr() found the string capability: curses marks a name that is no string
// capability with the address -1, and one the terminal lacks with a null pointer.
bool string_capability_present(const char* value);

// A parameterised capability filled in with its parameters.
std::string with_parameters(const std::string& capability, int first, int second = 0);

// The parameters of a sequence of the form ESC [ parameters m ("\x1b[1;37m" gives "1;37"),
// so that several can be sent as one; nothing for any other form.
std::optional<std::string> select_graphic_parameters(const std::string& sequence);

}  // namespace brantwood
