/*
 * Puts a catalogue screen up and, for a form, runs it to completion. put_up_picture reloads the
 * field table and sends the picture only when the requested screen differs from current_screen.
 * The behaviour then fills the texts, every field is drawn, and the message line is blanked before
 * run_form_loop starts. current_screen is updated before the loop, so a later call for the same
 * screen skips the picture.
 */
#include "forms/show_screen.h"

#include <string>

#include "forms/field_format.h"
#include "forms/form_loop.h"
#include "forms/form_warning.h"
#include "screen/console_routines.h"

namespace brantwood {
namespace {

constexpr std::string_view show_command_prefix = "~X:S=";
constexpr char command_end = '/';

// Loads the screen's field table and sends its picture with the display blanked, so the
// user never sees the picture half drawn.
void put_up_picture(Console& console, const DisplaySettings& settings, FormEngine& engine,
                    const ScreenEntry& entry) {
  engine.field_table.exit_keys = entry.exit_keys;
  load_field_table(engine.field_table, entry.field_block, entry.field_count);
  console.set_display_enabled(false);
  std::string name = entry.screen_name;
  // A name that already ends in '/' loses it, so the command ends in exactly one: "SPXSWC" gives
  // "~X:S=SPXSWC/".
  if (!name.empty() && name.back() == command_end) {
    name.pop_back();
  }
  send_screen_command(console, std::string(show_command_prefix) + name + command_end);
  console.set_colors({}, {}, settings.border_color);
}

}  // namespace

void show_screen(Console& console, const DisplaySettings& settings, FormEngine& engine) {
  DisplayState& display = engine.display;
  const ScreenEntry& entry = engine.catalogue.entry(display.requested_screen);
  if (display.requested_screen != display.current_screen) {
    put_up_picture(console, settings, engine, entry);
  }
  if (entry.behaviour != nullptr) {
    // Defaults go in before load_values, so a fresh form shows them; without load_defaults the
    // values the behaviour still holds are shown again.
    if (display.load_defaults) {
      entry.behaviour->set_defaults();
    }
    entry.behaviour->load_values(engine.field_text);
  }
  // The display is enabled even when no picture was sent.
  console.set_display_enabled(true);
  format_fields(console, engine.field_table, engine.field_text);
  // Editing always starts at field 1, whatever current_field held before.
  engine.editor.current_field = 1;
  display.current_screen = display.requested_screen;
  blank_message_line(console, settings);
  if (engine.field_table.field_count > 0) {
    run_form_loop(console, settings, engine);
  }
}

}  // namespace brantwood
