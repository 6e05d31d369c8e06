/*
 * Three menu activities. Each works on the Program's console and display and returns the main
 * loop's next step; only a "Y" to the quit question ends the program.
 */
#include "shell/activities.h"

#include "screen/colors.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"
#include "shell/display_config.h"
#include "shell/shell_pictures.h"

namespace brantwood {
namespace {
constexpr int strike_any_key_row = 25;
constexpr int quit_question_row = 12;
constexpr int closing_cursor_row = 24;
}  // namespace

Next show_information_page(Program& program) {
  Console& console = program.console;
  console.clear_screen();
  // Homes and hides the cursor before the picture is drawn.
  console.place_cursor(1, 1, false);
  show_shell_picture(console, program.display, ShellPicture::information_page);
  print_centered(console, strike_any_key_row, "Strike any key to continue");
  wait_any_key(console);
  return Next::main_loop_top;
}

Next confirm_quit(Program& program) {
  Console& console = program.console;
  // The quit question always uses light grey on black with a black border, whatever monitor type
  // is set.
  console.set_colors(pc_color::light_grey, pc_color::black, pc_color::black);
  console.clear_screen();
  print_centered(console, quit_question_row, "Do you want to quit? (Y/N)");
  if (yes_no_key_wait(console) == 'N') {
    return Next::main_loop_top;
  }
  console.clear_screen();
  console.place_cursor(1, 1, false);
  show_shell_picture(console, program.display, ShellPicture::closing);
  // Leaves the cursor at row 24, column 1 below the closing picture; the visibility set above is
  // kept.
  console.place_cursor(closing_cursor_row, 1);
  return Next::end_program;
}

Next set_monitor_type(Program& program) {
  ask_monitor_type(program.console, program.display, program.directory);
  return Next::main_loop_top;
}

}  // namespace brantwood
