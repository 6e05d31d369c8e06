#include "handicap/handicap_cycle.h"

#include "console/text_routines.h"
#include "handicap/result_line.h"
#include "shell/main_loop.h"
#include "shell/yes_no.h"

namespace brantwood {
namespace {

constexpr int help_window_top = 18;
constexpr int help_window_bottom = 21;
constexpr int help_window_column = 2;
constexpr std::size_t help_window_width = 59;
constexpr int result_row = 19;
constexpr int another_horse_row = 21;

void clear_help_window(Program& program) {
  Console& console = program.console;
  console.set_colors(program.display.text_color, program.display.back_color);
  for (int row = help_window_top; row <= help_window_bottom; ++row) {
    console.place_cursor(row, help_window_column);
    console.write_text(std::string(help_window_width, ' '));
  }
}

void rate_horse(Program& program) {
  program.ratings.rating_with_speed = 0;
  program.ratings = compute_rating(program.horse);
}

// Shows the result line and asks for another horse; true when the user wants one.
bool show_result_and_ask(Program& program) {
  clear_help_window(program);
  print_centered_60(program.console, result_row,
                    result_line_text(program.ratings.rating_with_speed,
                                     program.ratings.rating_without_speed));
  print_centered_60(program.console, another_horse_row,
                    "Do you want to handicap another horse? (Y/N)");
  return yes_no_key_wait(program.console) == 'Y';
}

}  // namespace

Next run_handicap_cycle(Program& program) {
  for (;;) {
    clear_to_normal_colors(program);
    set_defaults(program.horse);
    rate_horse(program);
    if (!show_result_and_ask(program)) {
      program.console.clear_screen();
      program.console.place_cursor(1, 1, false);
      return Next::main_loop_top;
    }
  }
}

}  // namespace brantwood
