#pragma once

// The PC text-mode palette numbers the program uses.
namespace brantwood::pc_color {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int light_grey = 7;  // "white" on the PC's dark palette
inline constexpr int bright_white = 15;
inline constexpr int palette_size = 16;
}  // namespace brantwood::pc_color
