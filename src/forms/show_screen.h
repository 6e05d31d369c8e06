#pragma once

#include "forms/form_engine.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Puts requested_screen on display: sends its picture (only when it is not already up),
// fills the field texts from the form's values (after its defaults when load_defaults is
// set), draws every field and, for a screen with fields, runs the form loop until the form
// is finished and its values are stored. Leaves current_screen = requested_screen.
void show_screen(Console& console, const DisplaySettings& settings, FormEngine& engine);

}  // namespace brantwood
