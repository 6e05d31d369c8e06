/*
 * Builds direct screen commands as prefix, name and closing slash, and sends them through
 * send_screen_command. show_shell_picture finds a picture's names by indexing shell_pictures with
 * the enum's value, so the table must stay in ShellPicture order. It then picks the colour or
 * monochrome name from the display settings.
 */
#include "shell/shell_pictures.h"

#include <array>
#include <string>
#include <string_view>

#include "driver/screen_driver.h"
#include "screen/console_routines.h"

namespace brantwood {
namespace {

constexpr std::string_view load_command_prefix = "~x:l=";
constexpr std::string_view show_command_prefix = "~x:s=";
constexpr std::string_view command_end = "/";

// The names the shell's show commands use, in the order of ShellPicture.
struct PictureVariants {
  std::string_view mono;
  std::string_view color;
};

// Five rows, one per ShellPicture value; the closing picture uses the same name in both columns.
constexpr std::array<PictureVariants, 5> shell_pictures = {{
    {"klvmono", "klvcolor"},
    {"qrv40m", "qrv40c"},
    {"vske340", "vske640"},
    {"enhanc3", "enhanc4"},
    {"share", "share"},
}};

void send_command(Console& console, std::string_view prefix, std::string_view name) {
  send_screen_command(console, std::string(prefix) + std::string(name) + std::string(command_end));
}

}  // namespace

void load_picture_library(Console& console) {
  send_command(console, load_command_prefix, picture_library_name);
}

void show_shell_picture(Console& console, const DisplaySettings& display, ShellPicture picture) {
  // at() throws std::out_of_range for a value past the table instead of reading beyond it.
  const PictureVariants& names = shell_pictures.at(static_cast<std::size_t>(picture));
  send_command(console, show_command_prefix, display.color_display ? names.color : names.mono);
}

}  // namespace brantwood
