#include "handicap/entry_review.h"

#include "console/text_routines.h"
#include "forms/show_screen.h"
#include "handicap/horse_form_help.h"
#include "shell/yes_no.h"

namespace brantwood {
namespace {

constexpr int warning_hertz = 1200;
constexpr int warning_ticks = 2;
constexpr int skinny_hertz = 800;
constexpr int skinny_ticks = 5;
constexpr int confirmation_row = 19;
constexpr std::string_view two_blanks = "  ";

// Times are compared as texts. "0:48:0" is a leading part of "0:48:00" and so below it.
constexpr std::string_view fastest_half_mile = "40:0";
constexpr std::string_view fastest_final = "0:48:00";
constexpr float lightest_weight = 100;  // a weight must be above it

enum class Answer { yes, no };

Answer ask(Program& program) {
  return yes_no_key_wait(program.console) == 'Y' ? Answer::yes : Answer::no;
}

void show_warning(Program& program, std::string_view text) {
  clear_row_centered(program.console, message_row, program.display.back_color,
                     program.display.text_color, text);
}

// Sounds the tone, shows the warning on the message line and waits for the answer.
Answer warn(Program& program, int hertz, int ticks, std::string_view text) {
  program.console.tone(hertz, ticks);
  show_warning(program, text);
  return ask(program);
}

ReviewOutcome back_to_form(Program& program) {
  program.forms.display.load_defaults = false;
  return ReviewOutcome::back_to_form;
}

Answer ask_finished(Program& program) {
  program.console.tone(warning_hertz, warning_ticks);
  show_warning(program, two_blanks);
  show_warning(program, review_text::finished);
  return ask(program);
}

// The last question; on "N" the form is shown and finished once here, and the caller
// shows it a second time.
ReviewOutcome confirm(Program& program) {
  clear_help_window(program.console, program.display);
  program.console.tone(warning_hertz, warning_ticks);
  print_centered_60(program.console, confirmation_row, review_text::correct);
  if (ask(program) == Answer::yes) {
    return ReviewOutcome::accepted;
  }
  program.forms.display.load_defaults = false;
  program.forms.display.requested_screen = program.form_screen;
  show_screen(program.console, program.display, program.forms);
  return back_to_form(program);
}

// Past the time warning only with "N" and then "Y", which skips the other warnings.
ReviewOutcome times_warning(Program& program) {
  if (warn(program, warning_hertz, warning_ticks, review_text::invalid_times) == Answer::yes) {
    return back_to_form(program);
  }
  if (ask_finished(program) == Answer::no) {
    return back_to_form(program);
  }
  return confirm(program);
}

}  // namespace

bool times_plausible(const HorseEntry& entry) {
  return entry.half_mile_time >= fastest_half_mile && entry.final_time >= fastest_final;
}

bool weights_plausible(const HorseEntry& entry) {
  return entry.weight_last_race > lightest_weight && entry.weight_this_race > lightest_weight;
}

bool winner_agrees_with_lengths(const HorseEntry& entry) {
  return (entry.won_last_race == "Y" && entry.lengths_behind == 0) ||
         (entry.won_last_race == "N" && entry.lengths_behind > 0);
}

bool winner_agrees_with_favorite(const HorseEntry& entry) {
  return entry.won_last_race == "N" || (entry.won_last_race == "Y" && entry.beaten_favorite != "Y");
}

ReviewOutcome review_entry(Program& program) {
  const HorseEntry& entry = program.horse;
  if (!times_plausible(entry)) {
    return times_warning(program);
  }
  if (!weights_plausible(entry) &&
      warn(program, skinny_hertz, skinny_ticks, review_text::skinny_jockeys) == Answer::yes) {
    return back_to_form(program);
  }
  if (!winner_agrees_with_lengths(entry) &&
      warn(program, warning_hertz, warning_ticks, review_text::winner_lengths) == Answer::yes) {
    return back_to_form(program);
  }
  // A winner marked as beaten favourite cannot go on to the rating unchanged.
  if (!winner_agrees_with_favorite(entry)) {
    return warn(program, warning_hertz, warning_ticks, review_text::winner_favorite) == Answer::yes
               ? back_to_form(program)
               : ReviewOutcome::abandon;
  }
  if (ask_finished(program) == Answer::no) {
    return back_to_form(program);
  }
  return confirm(program);
}

}  // namespace brantwood
