#pragma once

#include "shell/program.h"

namespace brantwood {

// Menu entry 4: the registration and order form, then the order sheet if asked for.
Next run_order_form(Program& program);

}  // namespace brantwood
