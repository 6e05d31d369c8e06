#pragma once

// The one way the console layer includes curses: with the wide-character functions, which
// the PC character set's box-drawing and accented characters need. term.h is left out on
// purpose: its capability macros (clear_screen, bell, lines ...) clash with ordinary names.
// NCURSES_NOMACROS keeps curses' short macros (border, clear, erase ...) from renaming
// the grid's own member functions; curses offers real functions for all of them.
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
