/*
 * VirtualConsole plays the user and the hardware for tests. Keys come from two queues, and time
 * comes from a clock that only set_clock and pause_briefly move. Tones and bells are only
 * recorded. Video characters and display changes are logged and then passed on to GridConsole.
 */
#include "screen/virtual_console.h"

#include <array>
#include <cstdio>

namespace brantwood {
namespace {
constexpr long long ms_per_day = 24LL * 3600 * 1000;
constexpr long long pause_ms = 50;
}  // namespace

void VirtualConsole::script_keys(const std::vector<Key>& keys) {
  script_.insert(script_.end(), keys.begin(), keys.end());
}

void VirtualConsole::type_ahead(const std::vector<Key>& keys) {
  buffer_.insert(buffer_.end(), keys.begin(), keys.end());
}

Key VirtualConsole::poll_key() {
  // Polling never reads the script: scripted keys reach the program only through wait_key.
  if (buffer_.empty()) {
    return {};
  }
  Key key = buffer_.front();
  buffer_.pop_front();
  return key;
}

Key VirtualConsole::wait_key() {
  // Typed-ahead keys are served first, in order, before any scripted key.
  if (!buffer_.empty()) {
    return poll_key();
  }
  if (script_.empty()) {
    throw ScriptExhausted();
  }
  Key key = script_.front();
  script_.pop_front();
  return key;
}

void VirtualConsole::tone(int hertz, int ticks) { tones_.push_back({hertz, ticks}); }

void VirtualConsole::bell() { ++bells_; }

std::string VirtualConsole::time_of_day() {
  // The clock wraps daily. For example, 12:00:00 plus 20 pauses of 50 ms gives 43201000 ms, shown
  // as 12:00:01.
  const long long seconds = (clock_ms_ % ms_per_day) / 1000;
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text.data();
}

void VirtualConsole::pause_briefly() { clock_ms_ += pause_ms; }

void VirtualConsole::write_video_char(char character) {
  video_log_.push_back(character);
  GridConsole::write_video_char(character);
}

void VirtualConsole::set_display_enabled(bool enabled) {
  display_log_.push_back(enabled);
  GridConsole::set_display_enabled(enabled);
}

void VirtualConsole::set_clock(int hours, int minutes, int seconds) {
  // No range check: 25:00:00 shows as 01:00:00 after the daily wrap.
  clock_ms_ = ((hours * 60LL + minutes) * 60 + seconds) * 1000;
}

void VirtualConsole::clear_logs() {
  // Only the logs are cleared; the key queues and the clock keep their state.
  tones_.clear();
  bells_ = 0;
  video_log_.clear();
  display_log_.clear();
}

}  // namespace brantwood
