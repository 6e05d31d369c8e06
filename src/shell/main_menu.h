#pragma once

#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Draws the main menu over its background, lets the user choose with the arrows, Enter or
// a digit, clears the screen and returns the chosen entry (`menu_choice`, 1 to 5).
int run_main_menu(Console& console, const DisplaySettings& display);

}  // namespace brantwood
