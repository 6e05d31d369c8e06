#include "shell/main_loop.h"

#include <array>

#include "console/text_routines.h"
#include "handicap/handicap_cycle.h"
#include "orderform/order_activity.h"
#include "shell/activities.h"
#include "shell/main_menu.h"

namespace brantwood {
namespace {

using Activity = Next (*)(Program&);

// The activity of each menu entry, in menu order.
constexpr std::array<Activity, 5> activities = {
    run_handicap_cycle, set_monitor_type, show_information_page, run_order_form, confirm_quit};

}  // namespace

void clear_to_normal_colors(Program& program) {
  const DisplaySettings& display = program.display;
  program.console.set_colors(display.text_color, display.back_color, display.border_color);
  program.console.place_cursor(1, 1, false);
  program.console.clear_screen();
}

void run_main_loop(Program& program) {
  for (;;) {
    clear_to_normal_colors(program);
    send_screen_command(program.console,
                        program.display.color_display ? "~x:s=vske640/" : "~x:s=vske340/");
    program.menu_choice = run_main_menu(program.console, program.display);
    const Activity activity = activities.at(static_cast<std::size_t>(program.menu_choice - 1));
    if (activity(program) == Next::end_program) {
      return;
    }
  }
}

}  // namespace brantwood
