#include "handicap/entry_review.h"

#include "forms/form_warning.h"
#include "forms/show_screen.h"
#include "handicap/horse_form_help.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"

namespace brantwood {
namespace {

constexpr int confirmation_row = 19;
constexpr std::string_view two_blanks = "  ";

enum class Answer { yes, no };

// Where "N" to a doubt leads; "Y" always goes back to the form.
enum class AfterNo {
  next_doubt,
  last_questions,  // the other doubts are not asked
  abandon,
};

AfterNo after_no(DoubtKind kind) {
  switch (kind) {
    case DoubtKind::implausible_times:
      return AfterNo::last_questions;
    case DoubtKind::winner_favorite:
      // A winner marked as beaten favourite cannot go on to the rating unchanged.
      return AfterNo::abandon;
    case DoubtKind::light_weights:
    case DoubtKind::winner_lengths:
      return AfterNo::next_doubt;
  }
  return AfterNo::next_doubt;
}

Answer ask(const FormSession& session) {
  return yes_no_key_wait(session.console) == 'Y' ? Answer::yes : Answer::no;
}

// Sounds the tone, shows the warning on the message line and waits for the answer.
Answer warn(const FormSession& session, Tone tone, std::string_view text) {
  show_warning(session.console, session.display, tone, text);
  return ask(session);
}

ReviewOutcome back_to_form(const FormSession& session) {
  session.forms.display.load_defaults = false;
  return ReviewOutcome::back_to_form;
}

// The question is written over a message line first blanked with the warning's tone.
Answer ask_finished(const FormSession& session) {
  show_warning(session.console, session.display, warning_tone, two_blanks);
  clear_row_centered(session.console, message_row, session.display.back_color,
                     session.display.text_color, review_text::finished);
  return ask(session);
}

// The last question; on "N" the form is shown and finished once here, and the caller
// shows it a second time.
ReviewOutcome confirm(const FormSession& session) {
  clear_help_window(session.console, session.display);
  session.console.tone(warning_tone.hertz, warning_tone.ticks);
  print_centered_60(session.console, confirmation_row, review_text::correct);
  if (ask(session) == Answer::yes) {
    return ReviewOutcome::accepted;
  }
  // The question is answered: the form comes back as it first opened, without help.
  clear_help_window(session.console, session.display);
  session.forms.display.load_defaults = false;
  session.forms.display.requested_screen = horse_form_screen(session.display);
  show_screen(session.console, session.display, session.forms);
  return back_to_form(session);
}

}  // namespace

int horse_form_screen(const DisplaySettings& display) {
  return display.color_display ? screen_number::horse_form_color : screen_number::horse_form_mono;
}

ReviewOutcome review_entry(const FormSession& session, const HorseEntry& entry) {
  for (const ReviewDoubt& doubt : review_doubts(entry)) {
    if (warn(session, doubt.tone, doubt.question) == Answer::yes) {
      return back_to_form(session);
    }
    const AfterNo next = after_no(doubt.kind);
    if (next == AfterNo::abandon) {
      return ReviewOutcome::abandon;
    }
    if (next == AfterNo::last_questions) {
      break;
    }
  }
  if (ask_finished(session) == Answer::no) {
    return back_to_form(session);
  }
  return confirm(session);
}

}  // namespace brantwood
