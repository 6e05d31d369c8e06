#pragma once

#include "shell/program.h"

namespace brantwood {

// Menu entry 3: the information page about the enhanced edition, until a key is pressed.
Next show_information_page(Program& program);

// Menu entry 5: asks "Do you want to quit? (Y/N)"; on "Y" puts up the closing picture.
Next confirm_quit(Program& program);

// Menu entry 2: the monitor question.
Next set_monitor_type(Program& program);

}  // namespace brantwood
