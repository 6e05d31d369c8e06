#include "handicap/handicap_cycle.h"

#include "console/text_routines.h"
#include "forms/show_screen.h"
#include "handicap/entry_review.h"
#include "handicap/horse_form_help.h"
#include "handicap/result_line.h"
#include "shell/main_loop.h"
#include "shell/yes_no.h"

namespace brantwood {
namespace {

constexpr int result_row = 19;
constexpr int another_horse_row = 21;
constexpr std::string_view another_horse_question = "Do you want to handicap another horse? (Y/N)";

// A new horse: a clean screen, the form's picture sent again and the defaults loaded.
void start_new_horse(Program& program) {
  clear_to_normal_colors(program);
  program.forms.display.current_screen = screen_number::title_color;
  program.forms.display.load_defaults = true;
}

// Shows the entry form (colour or monochrome) and returns when the user has finished it.
void enter_horse(Program& program) {
  program.form_screen = program.display.color_display ? screen_number::horse_form_color
                                                      : screen_number::horse_form_mono;
  program.forms.display.requested_screen = program.form_screen;
  show_screen(program.console, program.display, program.forms);
  clear_help_window(program.console, program.display);
}

// Runs the form and the review until the entry is accepted or abandoned.
ReviewOutcome enter_and_review(Program& program) {
  for (;;) {
    enter_horse(program);
    const ReviewOutcome outcome = review_entry(program);
    if (outcome != ReviewOutcome::back_to_form) {
      return outcome;
    }
  }
}

void rate_horse(Program& program) { program.ratings = compute_rating(program.horse); }

// Shows the result line and asks for another horse; true when the user wants one.
bool show_result_and_ask(Program& program) {
  clear_help_window(program.console, program.display);
  print_centered_60(
      program.console, result_row,
      result_line_text(program.ratings.rating_with_speed, program.ratings.rating_without_speed));
  print_centered_60(program.console, another_horse_row, another_horse_question);
  return yes_no_key_wait(program.console) == 'Y';
}

}  // namespace

Next run_handicap_cycle(Program& program) {
  for (;;) {
    start_new_horse(program);
    if (enter_and_review(program) == ReviewOutcome::abandon) {
      return Next::main_loop_top;
    }
    rate_horse(program);
    if (!show_result_and_ask(program)) {
      program.console.clear_screen();
      program.console.place_cursor(1, 1, false);
      return Next::main_loop_top;
    }
  }
}

}  // namespace brantwood
