#include "shell/main_loop.h"

#include <array>

#include "handicap/handicap_cycle.h"
#include "orderform/order_activity.h"
#include "race/race_summary.h"
#include "screen/console_routines.h"
#include "shell/activities.h"
#include "shell/main_menu.h"
#include "shell/shell_pictures.h"

namespace brantwood {
namespace {

using Activity = Next (*)(Program&);

// The handicapping cycle keeps the race; when the user has rated horses enough to
// compare and wants no more, the race summary comes up before the menu.
Next handicap_a_race(Program& program) {
  program.race.clear();
  bool race_finished = false;
  const CycleHooks hooks{[&program](const HorseEntry& horse, const RatingValues& ratings) {
                           add_rated_horse(program.race, horse, ratings);
                         },
                         [&race_finished] { race_finished = true; }};
  const Next next =
      run_handicap_cycle(form_session(program), program.horse, program.ratings, hooks);
  if (race_finished && program.race.size() >= smallest_summarised_race) {
    run_race_summary({program.console, program.display, program.summary_printer, program.directory},
                     program.race);
  }
  return next;
}

Next order_form(Program& program) {
  return run_order_form(form_session(program), program.printer, program.order);
}

// The activity of each menu entry, in menu order.
constexpr std::array<Activity, 5> activities = {handicap_a_race, set_monitor_type,
                                                show_information_page, order_form, confirm_quit};

}  // namespace

void run_main_loop(Program& program) {
  for (;;) {
    clear_to_normal_colors(program.console, program.display);
    show_shell_picture(program.console, program.display, ShellPicture::menu_background);
    const int menu_choice = run_main_menu(program.console, program.display);
    const Activity activity = activities.at(static_cast<std::size_t>(menu_choice - 1));
    if (activity(program) == Next::end_program) {
      return;
    }
  }
}

}  // namespace brantwood
