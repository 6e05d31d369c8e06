#include "handicap/handicap_cycle.h"

#include "forms/form_warning.h"
#include "forms/show_screen.h"
#include "handicap/entry_review.h"
#include "handicap/horse_form_help.h"
#include "handicap/result_line.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"

namespace brantwood {
namespace {

constexpr int result_row = 19;
constexpr int another_horse_row = 21;
constexpr std::string_view another_horse_question = "Do you want to handicap another horse? (Y/N)";

// A new horse: a clean screen, the form's picture sent again and the defaults loaded.
void start_new_horse(const FormSession& session) {
  clear_to_normal_colors(session.console, session.display);
  session.forms.display.current_screen = screen_number::title_color;
  session.forms.display.load_defaults = true;
}

// Shows the entry form (colour or monochrome) and returns when the user has finished it.
void enter_horse(const FormSession& session) {
  session.forms.display.requested_screen = horse_form_screen(session.display);
  show_screen(session.console, session.display, session.forms);
  clear_help_window(session.console, session.display);
}

// Runs the form and the review until the entry is accepted or abandoned.
ReviewOutcome enter_and_review(const FormSession& session, const HorseEntry& horse) {
  for (;;) {
    enter_horse(session);
    const ReviewOutcome outcome = review_entry(session, horse);
    if (outcome != ReviewOutcome::back_to_form) {
      return outcome;
    }
  }
}

// Shows the result line and asks for another horse; true when the user wants one.
bool show_result_and_ask(const FormSession& session, const RatingValues& ratings) {
  blank_message_line(session.console, session.display);  // the review's last question
  clear_help_window(session.console, session.display);
  print_centered_60(session.console, result_row,
                    result_line_text(ratings.rating_with_speed, ratings.rating_without_speed));
  print_centered_60(session.console, another_horse_row, another_horse_question);
  return yes_no_key_wait(session.console) == 'Y';
}

}  // namespace

Next run_handicap_cycle(const FormSession& session, HorseEntry& horse, RatingValues& ratings,
                        const CycleHooks& hooks) {
  for (;;) {
    start_new_horse(session);
    if (enter_and_review(session, horse) == ReviewOutcome::abandon) {
      return Next::main_loop_top;
    }
    ratings = compute_rating(horse);
    if (hooks.horse_rated) {
      hooks.horse_rated(horse, ratings);
    }
    if (!show_result_and_ask(session, ratings)) {
      session.console.clear_screen();
      session.console.place_cursor(1, 1, false);
      if (hooks.no_more_horses) {
        hooks.no_more_horses();
      }
      return Next::main_loop_top;
    }
  }
}

}  // namespace brantwood
