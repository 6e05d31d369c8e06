#include "shell/startup.h"

#include "screen/colors.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"
#include "shell/display_config.h"

namespace brantwood {
namespace {
constexpr std::string_view library_command = "~x:l=vske4sw/";
constexpr double first_title_seconds = 3;
}  // namespace

void run_startup(Program& program) {
  Console& console = program.console;
  send_screen_command(console, library_command);
  console.set_colors(pc_color::light_grey, pc_color::black, pc_color::black);
  console.place_cursor(1, 1, false);
  console.clear_screen();
  load_display_configuration(console, program.display, program.directory);

  const bool color = program.display.color_display;
  send_screen_command(console, color ? "~x:s=klvcolor/" : "~x:s=klvmono/");
  wait_seconds(console, first_title_seconds);
  send_screen_command(console, color ? "~x:s=qrv40c/" : "~x:s=qrv40m/");
  wait_any_key(console);
}

}  // namespace brantwood
