#pragma once

#include "screen/console.h"

namespace brantwood {

// Waits until Y or N is pressed in either case, ignoring every other key silently, and
// returns the upper-case letter.
char yes_no_key_wait(Console& console);

// Waits for any key and drops it; an extended key counts as one key.
void wait_any_key(Console& console);

}  // namespace brantwood
