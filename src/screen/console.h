#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/keys.h"
#include "screen/screen_grid.h"

namespace brantwood {

// Receives the characters written through the video channel (the screen driver's path).
// A device draws into the grid; without one a character lands in the cell under the
// cursor, light grey on black.
class VideoDevice {
 public:
  virtual ~VideoDevice() = default;
  // Takes one character written through the video channel.
  virtual void receive(char character, ScreenGrid& grid) = 0;
};

// Every console operation the program needs: the 80x25 text screen, the keyboard, the
// speaker, the clock and the video channel. Rows and columns count from 1.
class Console {
 public:
  virtual ~Console() = default;

  // Sets foreground, background and border; a value left out stays as it was.
  virtual void set_colors(std::optional<int> foreground, std::optional<int> background = {},
                          std::optional<int> border = {}) = 0;
  // Places the cursor and sets its visibility and shape; a value left out stays as it was.
  // A row outside 1-25 or a column outside 1-80 throws ProgramError.
  virtual void place_cursor(std::optional<int> row, std::optional<int> column,
                            std::optional<bool> visible = {},
                            std::optional<CursorShape> shape = {}) = 0;
  // Every cell becomes a blank in the current colours; the cursor goes to row 1, column 1.
  virtual void clear_screen() = 0;
  // Writes the text from the cursor on in the current colours, with or without a line end.
  virtual void write_text(std::string_view text, bool line_end = false) = 0;

  // Returns at once: an empty Key when no key waits, else the key.
  virtual Key poll_key() = 0;
  // Blocks until a key arrives and returns it; uses no processor time while waiting.
  virtual Key wait_key() = 0;

  // Sounds the speaker: frequency in hertz, duration in clock ticks (18.2 a second).
  virtual void tone(int hertz, int ticks) = 0;
  // Sounds the console bell.
  virtual void bell() = 0;
  // The time of day as "HH:MM:SS" on the 24-hour clock.
  virtual std::string time_of_day() = 0;
  // Sleeps a little between clock readings, so timed waits do not spin.
  virtual void pause_briefly() = 0;
  // Sleeps until the clock's seconds field may have moved on, or sooner when a key
  // arrives and key_ends_wait: what a wait of whole seconds does between clock readings.
  // By default a brief pause.
  virtual void wait_for_next_second(bool key_ends_wait) {
    static_cast<void>(key_ends_wait);
    pause_briefly();
  }

  // Writes one character through the video channel (the screen driver's path).
  virtual void write_video_char(char character) = 0;
  // Turns the display off (a picture is being drawn) or on again.
  virtual void set_display_enabled(bool enabled) = 0;

  // The logical screen, for reading back what is shown.
  virtual const ScreenGrid& grid() const = 0;
};

// The part of a console that both backends share: the grid rules and the video channel.
// Backends add the keyboard, speaker, clock and, for the terminal, the rendering.
class GridConsole : public Console {
 public:
  void set_colors(std::optional<int> foreground, std::optional<int> background = {},
                  std::optional<int> border = {}) override;
  void place_cursor(std::optional<int> row, std::optional<int> column,
                    std::optional<bool> visible = {},
                    std::optional<CursorShape> shape = {}) override;
  void clear_screen() override;
  void write_text(std::string_view text, bool line_end = false) override;
  void write_video_char(char character) override;
  void set_display_enabled(bool enabled) override;
  const ScreenGrid& grid() const override { return grid_; }

  // Connects the screen driver to the video channel; nullptr disconnects it.
  void attach_video_device(VideoDevice* device) { video_device_ = device; }
  bool display_enabled() const { return display_enabled_; }

 protected:
  ScreenGrid& mutable_grid() { return grid_; }

 private:
  ScreenGrid grid_;
  VideoDevice* video_device_ = nullptr;
  bool display_enabled_ = true;
};

}  // namespace brantwood
