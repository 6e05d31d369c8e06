#pragma once

#include "shell/program.h"

namespace brantwood {

// Runs passes of the main loop (menu background, menu, chosen activity) until an activity
// ends the program.
void run_main_loop(Program& program);

// The normal colours and border, cursor home and hidden, and a cleared screen.
void clear_to_normal_colors(Program& program);

}  // namespace brantwood
