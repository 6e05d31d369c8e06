#pragma once

#include <string_view>

#include "forms/field_verdict.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Sounds the tone, then blanks the message line and shows the text centred on it in the
// exchanged colours, as the forms' own checks and the review warn. The colours stay set.
void show_warning(Console& console, const DisplaySettings& settings, Tone tone,
                  std::string_view text);

// Shows a form's refusal of a field: its tone and its message, as show_warning does.
void show_rejection(Console& console, const DisplaySettings& settings,
                    const FieldRejection& rejection);

}  // namespace brantwood
