#include "handicap/entry_review.h"

#include "forms/show_screen.h"
#include "handicap/horse_form_help.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"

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

Answer ask(const FormSession& session) {
  return yes_no_key_wait(session.console) == 'Y' ? Answer::yes : Answer::no;
}

void show_warning(const FormSession& session, std::string_view text) {
  clear_row_centered(session.console, message_row, session.display.back_color,
                     session.display.text_color, text);
}

// Sounds the tone, shows the warning on the message line and waits for the answer.
Answer warn(const FormSession& session, int hertz, int ticks, std::string_view text) {
  session.console.tone(hertz, ticks);
  show_warning(session, text);
  return ask(session);
}

ReviewOutcome back_to_form(const FormSession& session) {
  session.forms.display.load_defaults = false;
  return ReviewOutcome::back_to_form;
}

Answer ask_finished(const FormSession& session) {
  session.console.tone(warning_hertz, warning_ticks);
  show_warning(session, two_blanks);
  show_warning(session, review_text::finished);
  return ask(session);
}

// The last question; on "N" the form is shown and finished once here, and the caller
// shows it a second time.
ReviewOutcome confirm(const FormSession& session) {
  clear_help_window(session.console, session.display);
  session.console.tone(warning_hertz, warning_ticks);
  print_centered_60(session.console, confirmation_row, review_text::correct);
  if (ask(session) == Answer::yes) {
    return ReviewOutcome::accepted;
  }
  session.forms.display.load_defaults = false;
  session.forms.display.requested_screen = horse_form_screen(session.display);
  show_screen(session.console, session.display, session.forms);
  return back_to_form(session);
}

// Past the time warning only with "N" and then "Y", which skips the other warnings.
ReviewOutcome times_warning(const FormSession& session) {
  if (warn(session, warning_hertz, warning_ticks, review_text::invalid_times) == Answer::yes) {
    return back_to_form(session);
  }
  if (ask_finished(session) == Answer::no) {
    return back_to_form(session);
  }
  return confirm(session);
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

int horse_form_screen(const DisplaySettings& display) {
  return display.color_display ? screen_number::horse_form_color : screen_number::horse_form_mono;
}

ReviewOutcome review_entry(const FormSession& session, const HorseEntry& entry) {
  if (!times_plausible(entry)) {
    return times_warning(session);
  }
  if (!weights_plausible(entry) &&
      warn(session, skinny_hertz, skinny_ticks, review_text::skinny_jockeys) == Answer::yes) {
    return back_to_form(session);
  }
  if (!winner_agrees_with_lengths(entry) &&
      warn(session, warning_hertz, warning_ticks, review_text::winner_lengths) == Answer::yes) {
    return back_to_form(session);
  }
  // A winner marked as beaten favourite cannot go on to the rating unchanged.
  if (!winner_agrees_with_favorite(entry)) {
    return warn(session, warning_hertz, warning_ticks, review_text::winner_favorite) == Answer::yes
               ? back_to_form(session)
               : ReviewOutcome::abandon;
  }
  if (ask_finished(session) == Answer::no) {
    return back_to_form(session);
  }
  return confirm(session);
}

}  // namespace brantwood
