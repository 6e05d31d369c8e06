/*
 * Chooses and applies the screen colours from the monitor letter kept in the configuration file.
 * load_display_configuration makes sure the file exists, reads its first item and turns it into
 * DisplaySettings before applying the colours. ask_monitor_type writes the user's answer and then
 * reloads through that same path, so the colours shown come from the file rather than straight
 * from the key.
 */
#include "shell/display_config.h"

#include "screen/colors.h"
#include "screen/console_routines.h"
#include "screen/keys.h"
#include "system/config_file.h"

namespace brantwood {
namespace {

constexpr int monitor_question_row = 10;
constexpr std::string_view monitor_question =
    "Do you have a (C)olor or (M)onochrome monitor? (C or M)";

// Waits for C or M in either case; every other key is ignored without a sound.
char monitor_letter(Console& console) {
  for (;;) {
    const Key key = console.wait_key();
    if (key == Key::ordinary('C') || key == Key::ordinary('c')) {
      return 'C';
    }
    if (key == Key::ordinary('M') || key == Key::ordinary('m')) {
      return 'M';
    }
  }
}

}  // namespace

DisplaySettings display_settings_for(const std::string& item) {
  // Any other item, lowercase "c" included, gives monochrome.
  if (item == "C") {
    return {true, pc_color::bright_white, pc_color::blue, pc_color::blue};
  }
  return {false, pc_color::bright_white, pc_color::black, pc_color::black};
}

void load_display_configuration(Console& console, DisplaySettings& display,
                                const std::filesystem::path& directory) {
  const auto file = directory / config_file_name;
  // A failed existence check counts as a missing file, so the default letter is written and any
  // real fault shows up in that write or in the read after it.
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) {
    write_config_letter(file, 'M');
  }
  // The file is read back even just after the default is written, so the settings always come from
  // its first item.
  display = display_settings_for(read_config_item(file));
  console.set_colors(display.text_color, display.back_color, display.border_color);
  console.clear_screen();
}

void ask_monitor_type(Console& console, DisplaySettings& display,
                      const std::filesystem::path& directory) {
  console.clear_screen();
  print_centered(console, monitor_question_row, monitor_question);
  // The letter is written before reloading, so a write failure throws before the colours change.
  write_config_letter(directory / config_file_name, monitor_letter(console));
  load_display_configuration(console, display, directory);
}

}  // namespace brantwood
