/*
 * Paints the message line: blank_message_line blanks it in the form's colours, and show_warning
 * sounds a tone and then centres a text with the colours exchanged. show_rejection hands a
 * FieldRejection's tone and message to show_warning.
 */
#include "forms/form_warning.h"

#include "screen/console_routines.h"

namespace brantwood {

void blank_message_line(Console& console, const DisplaySettings& settings) {
  console.set_colors(settings.text_color, settings.back_color);
  console.place_cursor(message_row, 1);
  console.write_text(blank_row);
}

void show_warning(Console& console, const DisplaySettings& settings, Tone tone,
                  std::string_view text) {
  console.tone(tone.hertz, tone.ticks);
  // Back and text colours are passed in the order opposite to blank_message_line, which gives the
  // warning its reversed look.
  clear_row_centered(console, message_row, settings.back_color, settings.text_color, text);
}

void show_rejection(Console& console, const DisplaySettings& settings,
                    const FieldRejection& rejection) {
  show_warning(console, settings, rejection.tone, rejection.message);
}

}  // namespace brantwood
