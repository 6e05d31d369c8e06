#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "screen/console.h"

namespace brantwood {

// Thrown by the virtual console when the program waits for a key and the script has none
// left: it ends a test's session at that point.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script is exhausted") {}
};

// A console in memory for tests: the same grid as the terminal, a script of keys, a
// virtual clock, and logs of tones, bells, video-channel characters and blanking.
class VirtualConsole : public GridConsole {
 public:
  struct Tone {
    int hertz;
    int ticks;
    bool operator==(const Tone&) const = default;
  };

  // Keys the user will type, one at a time, each only when the program waits for a key.
  void script_keys(const std::vector<Key>& keys);
  // Keys typed ahead: already in the keyboard buffer, so polling sees them.
  void type_ahead(const std::vector<Key>& keys);
  std::size_t keys_left() const { return script_.size() + buffer_.size(); }

  Key poll_key() override;
  Key wait_key() override;
  void tone(int hertz, int ticks) override;
  void bell() override;
  std::string time_of_day() override;
  void pause_briefly() override;
  void write_video_char(char character) override;
  void set_display_enabled(bool enabled) override;

  // The virtual clock, in milliseconds since midnight; only pause_briefly moves it.
  void set_clock(int hours, int minutes, int seconds);
  long long clock_ms() const { return clock_ms_; }

  const std::vector<Tone>& tones() const { return tones_; }
  int bells() const { return bells_; }
  // Every character written through the video channel, in order.
  const std::string& video_log() const { return video_log_; }
  // Every display change, in order: false for blanked, true for shown again.
  const std::vector<bool>& display_log() const { return display_log_; }
  void clear_logs();

 private:
  std::deque<Key> script_;
  std::deque<Key> buffer_;
  std::vector<Tone> tones_;
  int bells_ = 0;
  std::string video_log_;
  std::vector<bool> display_log_;
  long long clock_ms_ = 12LL * 3600 * 1000;
};

}  // namespace brantwood
