#pragma once

#include <filesystem>

#include "forms/activity_context.h"
#include "forms/form_engine.h"
#include "handicap/horse_entry.h"
#include "handicap/horse_form.h"
#include "handicap/rating.h"
#include "orderform/order_form.h"
#include "race/race_list.h"
#include "race/summary_printer.h"
#include "screen/console.h"
#include "screen/display_settings.h"
#include "system/printer.h"

namespace brantwood {

// The whole state of one run of the program. Each routine takes the parts it reads and
// writes; nothing lives in globals.
struct Program {
  // Race summaries are printed on the printer, as the order sheet is.
  Program(Console& screen, Printer& page_printer, std::filesystem::path cap_directory);
  // Race summaries are printed by a printer of their own.
  Program(Console& screen, Printer& page_printer, SummaryPrinter& summary_page_printer,
          std::filesystem::path cap_directory);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  Program(Program&&) = delete;
  Program& operator=(Program&&) = delete;
  ~Program() = default;

  Console& console;
  Printer& printer;
  PlainSummaryPrinter summary_on_printer{printer};
  SummaryPrinter& summary_printer;
  std::filesystem::path directory;  // where cap.cfg is kept and races are saved

  DisplaySettings display;

  // The handicapping cycle: the horse being rated and its ratings.
  HorseEntry horse;
  RatingValues ratings;
  HorseForm horse_form{horse};
  // Every horse rated since "HANDICAP A RACE" was chosen, in order.
  RaceList race;

  // The order form's values, kept from one correction to the next.
  OrderValues order;
  OrderForm order_form{order};

  // The screen and form engine: screen catalogue, field table, field texts, editor.
  FormEngine forms;

 private:
  // No summary printer: summaries go to the printer.
  Program(Console& screen, Printer& page_printer, SummaryPrinter* summary_page_printer,
          std::filesystem::path cap_directory);
};

// The part of the program an activity that runs forms may use.
FormSession form_session(Program& program);

// Runs start-up and the main loop until the user quits or an error ends the run.
struct ProgramEnd;
ProgramEnd run_program(Program& program);

}  // namespace brantwood
