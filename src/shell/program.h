#pragma once

#include <filesystem>

#include "console/console.h"
#include "console/printer.h"
#include "forms/form_engine.h"
#include "handicap/horse_entry.h"
#include "handicap/horse_form.h"
#include "handicap/rating.h"
#include "orderform/order_form.h"
#include "shell/display_settings.h"

namespace brantwood {

// Where control goes when an activity ends.
enum class Next {
  main_loop_top,  // back to the menu
  end_program,    // the user confirmed quitting
};

// The whole state of one run of the program. Each routine takes the parts it reads and
// writes; nothing lives in globals.
struct Program {
  Program(Console& console, Printer& printer, std::filesystem::path directory);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console& console;
  Printer& printer;
  std::filesystem::path directory;  // where cap.cfg is kept: the current directory

  DisplaySettings display;
  int menu_choice = 1;

  // The handicapping cycle: the horse being rated, its ratings, and the entry form chosen
  // for it (1 on a colour display, 2 on a monochrome one).
  HorseEntry horse;
  RatingValues ratings;
  int form_screen = 2;
  HorseForm horse_form{horse};

  // The order form's values, kept from one correction to the next.
  OrderValues order;
  OrderForm order_form{order};

  // The screen and form engine: screen catalogue, field table, field texts, editor.
  FormEngine forms;
};

// Runs start-up and the main loop until the user quits or an error ends the run.
struct ProgramEnd;
ProgramEnd run_program(Program& program);

}  // namespace brantwood
