#pragma once

// curses with the terminal description functions (setupterm and friends). Include it
// after every other header: term.h defines a macro for each terminal capability
// (clear_screen, bell, lines ...), which would rename ordinary identifiers.
// clang-format off
#include "terminal/curses_include.h"
#include <term.h>
// clang-format on
