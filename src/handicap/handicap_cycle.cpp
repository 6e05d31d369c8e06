#include "handicap/handicap_cycle.h"

namespace brantwood {

Next run_handicap_cycle(Program&) { return Next::main_loop_top; }

}  // namespace brantwood
