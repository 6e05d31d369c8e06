#include "shell/main_menu.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "screen/keys.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

constexpr std::array<std::string_view, 5> entry_texts = {"HANDICAP A RACE", "SET MONITOR TYPE",
                                                         "ABOUT THE ENHANCED HANDICAPPER",
                                                         "REGISTRATION FORM", "QUIT THE PROGRAM"};
constexpr int entry_count = static_cast<int>(entry_texts.size());

constexpr int top_row = 8;
constexpr int left_column = 20;
constexpr int title_column_offset = 8;
constexpr int first_entry_row_offset = 2;  // entry i stands on row top + 2 + i
constexpr int centre_offset = 18;
constexpr int minimum_width = 2;
constexpr int keyboard_flush_polls = 16;
constexpr int digit_zero = '0';

constexpr std::string_view title = " THE HANDICAPPER MENU ";
constexpr std::string_view instructions = "Use <ARROWS> to select <ENTER> to Choose";

struct MenuLayout {
  int width;        // the longest entry text, at least 2
  int line_column;  // where every entry line starts
};

MenuLayout layout() {
  int width = minimum_width;
  for (const auto text : entry_texts) {
    width = std::max(width, static_cast<int>(text.size()));
  }
  const int line_length = width + 5;
  // Centred on column 38 with halves going to the even column: 20.5 gives 20.
  const int line_column =
      static_cast<int>(round_half_even(centre_offset + left_column - line_length / 2.0));
  return {width, line_column};
}

// The number right-aligned in two columns, two blanks, the text padded to width + 1.
std::string entry_line(int entry, int width) {
  std::array<char, 8> number{};
  std::snprintf(number.data(), number.size(), "%2d", entry);
  std::string line = std::string(number.data()) + "  " +
                     std::string(entry_texts[static_cast<std::size_t>(entry) - 1]);
  const int line_length = width + 5;
  line.resize(static_cast<std::size_t>(line_length), ' ');
  return line;
}

int entry_row(int entry) { return top_row + first_entry_row_offset + entry; }

void write_entry(Console& console, const MenuLayout& menu, int entry, int foreground,
                 int background) {
  console.set_colors(foreground, background);
  console.place_cursor(entry_row(entry), menu.line_column);
  console.write_text(entry_line(entry, menu.width));
}

void draw_menu(Console& console, const DisplaySettings& display, const MenuLayout& menu) {
  console.set_colors(display.text_color, display.back_color, display.border_color);
  console.place_cursor(top_row, left_column + title_column_offset);
  console.write_text(title);
  console.place_cursor(top_row + 1, left_column);
  console.write_text(instructions);
  for (int poll = 0; poll < keyboard_flush_polls; ++poll) {
    static_cast<void>(console.poll_key());  // keys typed ahead never pick an entry
  }
  for (int entry = 1; entry <= entry_count; ++entry) {
    write_entry(console, menu, entry, display.text_color, display.back_color);
  }
}

// What one key does to the menu.
struct KeyEffect {
  int entry;    // the entry highlighted afterwards
  bool chosen;  // the entry is chosen and the menu ends
  bool bell;    // the key is of no use here
};

// The letters H and P move the highlight as the arrows do: the menu judges a key by its
// code alone, and those letters' codes are the scan codes of Up and Down.
constexpr Key plain_up = Key::ordinary('H');
constexpr Key plain_down = Key::ordinary('P');

// The entry a digit's value names, if there is such an entry.
std::optional<int> entry_numbered(int digit_value) {
  if (digit_value >= 1 && digit_value <= entry_count) {
    return digit_value;
  }
  return std::nullopt;
}

KeyEffect react_to_key(const Key& key, int current) {
  if (key == Key::up || key == plain_up) {
    return {current == 1 ? entry_count : current - 1, false, false};
  }
  if (key == Key::down || key == plain_down) {
    return {current == entry_count ? 1 : current + 1, false, false};
  }
  if (const std::optional<char> character = key.character()) {
    if (const std::optional<int> entry = entry_numbered(*character - digit_zero)) {
      return {*entry, true, false};
    }
  }
  if (key == Key::enter) {
    return {current, true, false};
  }
  // An extended key whose scan code reads as a digit moves the highlight without choosing.
  if (const std::optional<int> scan_code = key.scan_code()) {
    if (const std::optional<int> entry = entry_numbered(*scan_code - digit_zero)) {
      return {*entry, false, false};
    }
  }
  return {current, false, true};
}

}  // namespace

int run_main_menu(Console& console, const DisplaySettings& display) {
  const MenuLayout menu = layout();
  draw_menu(console, display, menu);
  int current = 1;
  for (;;) {
    write_entry(console, menu, current, display.back_color, display.text_color);
    console.set_colors(display.text_color, display.back_color);
    const int previous = current;
    KeyEffect effect{};
    do {
      effect = react_to_key(console.wait_key(), current);
      if (effect.bell) {
        console.bell();
      }
    } while (effect.bell || (!effect.chosen && effect.entry == previous));
    if (effect.chosen) {
      console.set_colors(display.text_color, display.back_color);
      console.clear_screen();
      return effect.entry;
    }
    current = effect.entry;
    write_entry(console, menu, previous, display.text_color, display.back_color);
  }
}

}  // namespace brantwood
