/*
 * Runs start-up in a fixed order: picture library, neutral colours and a cleared screen, display
 * configuration, then the two title pictures.
 */
#include "shell/startup.h"

#include "screen/colors.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"
#include "shell/display_config.h"
#include "shell/shell_pictures.h"

namespace brantwood {
namespace {
constexpr double first_title_seconds = 3;
}  // namespace

void run_startup(Program& program) {
  Console& console = program.console;
  load_picture_library(console);
  // Grey on black is set before the configuration is read, so the screen is plain even if reading
  // it throws.
  console.set_colors(pc_color::light_grey, pc_color::black, pc_color::black);
  console.place_cursor(1, 1, false);
  console.clear_screen();
  load_display_configuration(console, program.display, program.directory);

  // Pictures come after the configuration load because the variant shown depends on
  // program.display.
  show_shell_picture(console, program.display, ShellPicture::start_up);
  wait_seconds(console, first_title_seconds);
  show_shell_picture(console, program.display, ShellPicture::title);
  wait_any_key(console);
}

}  // namespace brantwood
