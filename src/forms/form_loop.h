#pragma once

#include "forms/form_engine.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Runs the form on display from current_field until the user ends it with an exit key and
// every field passes the final check; then the form's store_values takes the field texts.
// After each field the message line is cleared and the form's after-field hooks run.
void run_form_loop(Console& console, const DisplaySettings& settings, FormEngine& engine);

}  // namespace brantwood
