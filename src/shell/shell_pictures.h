#pragma once

#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// The pictures the shell puts up itself with direct screen commands; each but the closing
// picture has a monochrome and a colour variant.
enum class ShellPicture {
  start_up,          // held for 3 seconds at start-up
  title,             // held until a key is pressed
  menu_background,   // under the main menu
  information_page,  // about the enhanced edition
  closing,           // after the user confirms quitting
};

// Tells the screen driver to load its picture library: "~x:l=vske4sw/".
void load_picture_library(Console& console);

// Sends the show command of the picture's variant for the display, e.g. "~x:s=vske640/".
void show_shell_picture(Console& console, const DisplaySettings& display, ShellPicture picture);

}  // namespace brantwood
