#pragma once

#include "shell/program.h"

namespace brantwood {

// Runs passes of the main loop (menu background, menu, chosen activity) until an activity
// ends the program.
void run_main_loop(Program& program);

}  // namespace brantwood
