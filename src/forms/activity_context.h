#pragma once

#include "forms/form_engine.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Where control goes when an activity ends.
enum class Next {
  main_loop_top,  // back to the menu
  end_program,    // the user confirmed quitting
};

// What an activity that runs forms works with: the screen, the colours chosen at start-up
// and the form engine. Nothing else of the program is in reach.
struct FormSession {
  Console& console;
  const DisplaySettings& display;
  FormEngine& forms;
};

}  // namespace brantwood
