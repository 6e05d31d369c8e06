#pragma once

#include <filesystem>

#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// Reads cap.cfg in the directory (creating it with "M" when missing), sets the display
// settings from it, applies the colours and clears the screen. File errors throw
// ProgramError.
void load_display_configuration(Console& console, DisplaySettings& display,
                                const std::filesystem::path& directory);

// Asks whether the monitor is colour or monochrome, stores the answer in cap.cfg and loads
// the configuration again.
void ask_monitor_type(Console& console, DisplaySettings& display,
                      const std::filesystem::path& directory);

// The settings for a monitor type letter: colour only for exactly "C".
DisplaySettings display_settings_for(const std::string& item);

}  // namespace brantwood
