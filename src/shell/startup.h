#pragma once

#include "shell/program.h"

namespace brantwood {

// Loads the picture library and the display configuration, then shows the first title
// picture for 3 seconds and the second one until a key is pressed.
void run_startup(Program& program);

}  // namespace brantwood
