#include "screen/console_routines.h"

#include <cmath>

#include "text/number_text.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

constexpr int narrow_width = 60;
constexpr int seconds_per_minute = 60;

int seconds_field(Console& console) {
  const std::string time = console.time_of_day();
  return std::stoi(time.substr(time.size() - 2));
}

// The whole seconds of the clock to count, 0 to 59. Worked out in floating point so that
// no request, however large, overflows; one that is not a number waits for nothing.
int seconds_to_count(int start, double seconds) {
  const double count = std::fmod(round_half_even(start + seconds) - start, seconds_per_minute);
  if (std::isnan(count)) {
    return 0;
  }
  return static_cast<int>(count < 0 ? count + seconds_per_minute : count);
}

// Pauses until the seconds have passed on the clock's seconds field, asking before each
// pause whether to stop early (a key may end each pause when key_ends_wait); true when it
// stopped early.
template <typename StopEarly>
bool count_seconds(Console& console, double seconds, bool key_ends_wait, StopEarly stop_early) {
  const int start = seconds_field(console);
  const int target = seconds_to_count(start, seconds);
  while ((seconds_field(console) - start + seconds_per_minute) % seconds_per_minute < target) {
    if (stop_early()) {
      return true;
    }
    console.wait_for_next_second(key_ends_wait);
  }
  return false;
}

}  // namespace

void print_centered_60(Console& console, int row, std::string_view text) {
  console.place_cursor(row, centred_column(narrow_width, text));
  console.write_text(text);
}

void print_centered(Console& console, int row, std::string_view text) {
  console.place_cursor(row, centred_column(screen_columns, text));
  console.write_text(text);
}

void clear_row_centered(Console& console, int row, int foreground, int background,
                        std::string_view text) {
  console.set_colors(foreground, background);
  console.place_cursor(row, 1);
  console.write_text(blank_line);
  print_centered(console, row, text);
}

void clear_to_normal_colors(Console& console, const DisplaySettings& display) {
  console.set_colors(display.text_color, display.back_color, display.border_color);
  console.place_cursor(1, 1, false);
  console.clear_screen();
}

void wait_seconds(Console& console, double seconds) {
  count_seconds(console, seconds, false, [] { return false; });
}

bool wait_seconds_or_key(Console& console, double seconds) {
  return count_seconds(console, seconds, true, [&console] { return !console.poll_key().empty(); });
}

void send_screen_command(Console& console, std::string_view text) {
  for (const char character : text) {
    console.write_video_char(character);
  }
}

}  // namespace brantwood
