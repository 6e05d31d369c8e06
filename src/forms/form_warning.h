#pragma once

#include <string_view>

#include "forms/field_verdict.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Paints the whole message line, all its columns, blank in the form's own colours
// (text_color on back_color), so that nothing of an earlier message stays and the line
// looks like the rest of the form. Leaves those colours set and the cursor on the line,
// its visibility unchanged.
void blank_message_line(Console& console, const DisplaySettings& settings);

// Sounds the tone, then blanks the message line and shows the text centred on it in the
// exchanged colours, as the forms' own checks and the review warn. The colours stay set.
void show_warning(Console& console, const DisplaySettings& settings, Tone tone,
                  std::string_view text);

// Shows a form's refusal of a field: its tone and its message, as show_warning does.
void show_rejection(Console& console, const DisplaySettings& settings,
                    const FieldRejection& rejection);

}  // namespace brantwood
