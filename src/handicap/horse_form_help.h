#pragma once

#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// The help window of the horse entry form: rows 18 to 21, columns 2 to 60.
namespace help_window {
inline constexpr int top_row = 18;
inline constexpr int bottom_row = 21;
inline constexpr int column = 2;
inline constexpr int width = 59;
}  // namespace help_window

// One line of a field's help: the row it goes on and its text, trailing blanks included.
struct HelpLine {
  int row = 0;
  std::string text;
  bool operator==(const HelpLine&) const = default;
};

// The help lines of field 1 to 17 of the horse entry form, top row first; none for any
// other number.
std::vector<HelpLine> horse_field_help(int field);

// Blanks the help window in the normal colours, which stay set.
void clear_help_window(Console& console, const DisplaySettings& settings);

// Clears the help window and writes the field's help into it, each line centred in the
// first 60 columns, in the normal colours.
void show_field_help(Console& console, const DisplaySettings& settings, int field);

}  // namespace brantwood
