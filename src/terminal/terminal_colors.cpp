/*
 * Maps PC palette colours onto a terminal's colours at one of three depths and builds SGR
 * sequences for them. terminal_look chooses colour numbers and attributes for the depth,
 * sgr_sequence turns that look into an escape sequence that starts with a reset, and
 * color_depth_for picks the depth from what the terminal reports.
 */
#include "terminal/terminal_colors.h"

#include <array>

#include "screen/colors.h"

namespace brantwood {
namespace {

constexpr int dark_colors = 8;
constexpr int bright_bit = 8;

// Terminal colour numbers of PC colours 0-7: black, blue, green, cyan, red, magenta,
// brown, light grey.
constexpr std::array<int, dark_colors> terminal_order = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int dark_grey = 8;

constexpr int sgr_foreground = 30;
constexpr int sgr_background = 40;
constexpr int sgr_bright_foreground = 90;
constexpr int sgr_bright_background = 100;

// Keeps only the bits below pc_color::palette_size, which must be a power of two for this mask to
// work.
int palette_index(int pc_color) { return pc_color & (pc_color::palette_size - 1); }

bool is_bright(int pc_color) { return (palette_index(pc_color) & bright_bit) != 0; }

// Light grey and the bright colours but dark grey read as light on a monochrome screen.
bool is_light(int pc_color) {
  const int index = palette_index(pc_color);
  return index == pc_color::light_grey || (is_bright(index) && index != dark_grey);
}

std::string sgr_colors(const TerminalLook& look, ColorDepth depth) {
  if (depth == ColorDepth::none) {
    return {};
  }
  const auto part = [](int color, int dark_base, int bright_base) {
    // Colour numbers 8 and up take the bright base: terminal 12 (bright blue) as a foreground
    // gives 90 + 4 = 94.
    const int base = color >= dark_colors ? bright_base : dark_base;
    return ";" + std::to_string(base + color % dark_colors);
  };
  return part(look.foreground, sgr_foreground, sgr_bright_foreground) +
         part(look.background, sgr_background, sgr_bright_background);
}

}  // namespace

ColorDepth color_depth_for(bool has_colors, int color_count, bool no_color_requested) {
  if (!has_colors || no_color_requested || color_count < dark_colors) {
    return ColorDepth::none;
  }
  return color_count >= pc_color::palette_size ? ColorDepth::sixteen : ColorDepth::eight;
}

int terminal_color(int pc_color) {
  const int index = palette_index(pc_color);
  // PC 12 (light red): 12 % 8 = 4 maps to terminal 1, and the bright bit adds 8, giving 9.
  return terminal_order[static_cast<std::size_t>(index % dark_colors)] + (index & bright_bit);
}

TerminalLook terminal_look(int pc_foreground, int pc_background, ColorDepth depth) {
  TerminalLook look;
  switch (depth) {
    case ColorDepth::sixteen:
      look.foreground = terminal_color(pc_foreground);
      look.background = terminal_color(pc_background);
      break;
    case ColorDepth::eight:
      // Eight colours drop the bright bit from both colours; only a bright foreground keeps its
      // brightness, as bold.
      look.foreground = terminal_color(pc_foreground) % dark_colors;
      look.background = terminal_color(pc_background) % dark_colors;
      look.bold = is_bright(pc_foreground);
      break;
    case ColorDepth::none:
      // Without colour, a light background under a dark foreground shows in reverse video, and
      // bold is then left off.
      look.reverse = is_light(pc_background) && !is_light(pc_foreground);
      look.bold = is_bright(pc_foreground) && !look.reverse;
      break;
  }
  return look;
}

std::string sgr_sequence(int pc_foreground, int pc_background, ColorDepth depth) {
  const TerminalLook look = terminal_look(pc_foreground, pc_background, depth);
  std::string sequence = "\x1b[0";
  if (look.bold) {
    sequence += ";1";
  }
  if (look.reverse) {
    sequence += ";7";
  }
  return sequence + sgr_colors(look, depth) + "m";
}

}  // namespace brantwood
