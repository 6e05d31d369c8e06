#include "orderform/order_activity.h"

#include <optional>
#include <string_view>

#include "forms/field_verdict.h"
#include "forms/shared_texts.h"
#include "forms/show_screen.h"
#include "orderform/order_sheet.h"
#include "screen/console_routines.h"
#include "screen/yes_no.h"

namespace brantwood {
namespace {

constexpr Tone confirm_tone{warning_hertz, 3};
constexpr double destination_message_seconds = 3;

// Puts up the order form variant of the display and runs it until the user ends it; the
// values come from the defaults of a new order or stay as they were for a correction.
void show_order_form(const FormSession& session, bool load_defaults) {
  DisplayState& display = session.forms.display;
  display.requested_screen = session.display.color_display ? screen_number::order_form_color
                                                           : screen_number::order_form_mono;
  display.load_defaults = load_defaults;
  show_screen(session.console, session.display, session.forms);
}

// Replaces whatever the message line holds with the prompt, in the normal colours.
void show_prompt(const FormSession& session, std::string_view prompt) {
  clear_row_centered(session.console, message_row, session.display.text_color,
                     session.display.back_color, prompt);
}

// Shows the question and returns the answer, 'Y' or 'N'.
char ask(const FormSession& session, std::string_view question) {
  show_prompt(session, question);
  return yes_no_key_wait(session.console);
}

bool order_is_correct(const FormSession& session) {
  session.console.tone(confirm_tone.hertz, confirm_tone.ticks);
  return ask(session, correct_question) == 'Y';
}

// Tells the user where the printed page went, which need not be a printer: without one
// the sheet, card details and all, is kept in a file.
void show_page_destination(const FormSession& session, const Printer& printer) {
  const std::optional<PageDestination> destination = printer.last_page_destination();
  if (!destination) {
    return;
  }
  show_prompt(session, destination->kind == PageDestination::Kind::printer
                           ? "Order sheet sent to printer " + destination->name
                           : "Order sheet saved to " + destination->name);
  wait_seconds_or_key(session.console, destination_message_seconds);
}

void print_after_any_key(const FormSession& session, Printer& printer, const OrderValues& order) {
  show_prompt(session, "Prepare printer and strike any key to continue");
  wait_any_key(session.console);
  print_order_sheet(printer, order);
  show_page_destination(session, printer);
}

}  // namespace

Next run_order_form(const FormSession& session, Printer& printer, const OrderValues& order) {
  clear_to_normal_colors(session.console, session.display);
  // The picture must be sent again even when the form was the last screen shown.
  session.forms.display.current_screen = screen_number::title_color;
  show_order_form(session, true);
  for (;;) {
    if (!order_is_correct(session)) {
      show_order_form(session, false);
      continue;
    }
    if (ask(session, "Print the registration form now? (Y/N)") == 'Y') {
      print_after_any_key(session, printer, order);
      return Next::main_loop_top;
    }
    if (ask(session, "Return to Main Menu? (Y/N)") == 'Y') {
      return Next::main_loop_top;
    }
    show_order_form(session, false);
  }
}

}  // namespace brantwood
