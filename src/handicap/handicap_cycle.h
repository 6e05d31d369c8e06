#pragma once

#include "shell/program.h"

namespace brantwood {

// Menu entry 1: handicaps one horse after another until the user has no more, or abandons
// a horse in the review.
Next run_handicap_cycle(Program& program);

}  // namespace brantwood
