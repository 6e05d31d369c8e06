#include "orderform/order_activity.h"

#include <string_view>

#include "console/text_routines.h"
#include "forms/show_screen.h"
#include "orderform/order_sheet.h"
#include "shell/main_loop.h"
#include "shell/yes_no.h"

namespace brantwood {
namespace {

constexpr int confirm_tone_hertz = 1200;
constexpr int confirm_tone_ticks = 3;

// Puts up the order form variant of the display and runs it until the user ends it; the
// values come from the defaults of a new order or stay as they were for a correction.
void show_order_form(Program& program, bool load_defaults) {
  DisplayState& display = program.forms.display;
  display.requested_screen = program.display.color_display ? screen_number::order_form_color
                                                           : screen_number::order_form_mono;
  display.load_defaults = load_defaults;
  show_screen(program.console, program.display, program.forms);
}

// Replaces whatever the message line holds with the prompt, in the normal colours.
void show_prompt(Program& program, std::string_view prompt) {
  clear_row_centered(program.console, message_row, program.display.text_color,
                     program.display.back_color, prompt);
}

// Shows the question and returns the answer, 'Y' or 'N'.
char ask(Program& program, std::string_view question) {
  show_prompt(program, question);
  return yes_no_key_wait(program.console);
}

bool order_is_correct(Program& program) {
  program.console.tone(confirm_tone_hertz, confirm_tone_ticks);
  return ask(program, "Is this information correct? (Y/N)") == 'Y';
}

void print_after_any_key(Program& program) {
  show_prompt(program, "Prepare printer and strike any key to continue");
  wait_any_key(program.console);
  print_order_sheet(program.printer, program.order);
}

}  // namespace

Next run_order_form(Program& program) {
  clear_to_normal_colors(program);
  // The picture must be sent again even when the form was the last screen shown.
  program.forms.display.current_screen = screen_number::title_color;
  show_order_form(program, true);
  for (;;) {
    if (!order_is_correct(program)) {
      show_order_form(program, false);
      continue;
    }
    if (ask(program, "Print the registration form now? (Y/N)") == 'Y') {
      print_after_any_key(program);
      return Next::main_loop_top;
    }
    if (ask(program, "Return to Main Menu? (Y/N)") == 'Y') {
      return Next::main_loop_top;
    }
    show_order_form(program, false);
  }
}

}  // namespace brantwood
