// A run of the whole program taken to the horse entry form, read back like a user would.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "handicap/horse_form_help.h"
#include "handicap/horse_keys.h"
#include "support/program_session.h"

namespace brantwood::testing {

// The program on a colour (or monochrome) display, taken from the title to the horse
// entry form; the test then types like a user and reads the screen.
class HorseSession {
 public:
  explicit HorseSession(bool color = true) {
    if (color) {
      session.dir().write("cap.cfg", "C\r\n");
    }
  }

  // Runs the program: past the title, menu entry 1, then the keys.
  void run(const std::vector<Key>& keys) {
    std::vector<Key> all = {key_of('x'), key_of('1')};
    append(all, keys);
    session.run(all);
  }

  std::string message_line() const { return session.row(message_row); }
  // Columns 2 to 60 of a row of the help window.
  std::string help_row(int row) const { return session.text_at(row, 2, 59); }
  // The help window as it should show a field's help: each line centred in 60 columns.
  static std::string expected_help_row(int field, int row) {
    std::string shown(59, ' ');
    for (const HelpLine& line : horse_field_help(field)) {
      if (line.row == row) {
        const std::size_t column = (60 - line.text.size()) / 2;
        shown.replace(column - 2, line.text.size(), line.text);
      }
    }
    return shown;
  }
  // The text of a field as shown.
  std::string field_shown(int field) const {
    const auto [row, column] = field_position.at(static_cast<std::size_t>(field - 1));
    return session.text_at(row, column, field_length(field));
  }
  // The cursor as (row, column).
  std::pair<int, int> cursor() {
    return {session.console().grid().cursor_row(), session.console().grid().cursor_column()};
  }
  const std::vector<VirtualConsole::Tone>& tones() { return session.console().tones(); }
  // How many times the picture of the form was sent.
  std::size_t form_pictures_sent() {
    const std::string& log = session.console().video_log();
    std::size_t count = 0;
    for (std::size_t at = log.find("~X:S=SPXSW"); at != std::string::npos;
         at = log.find("~X:S=SPXSW", at + 1)) {
      ++count;
    }
    return count;
  }

  ProgramSession session;

 private:
  static std::size_t field_length(int field) {
    constexpr std::array<std::size_t, 17> lengths = {29, 2, 2, 3, 3, 4, 6, 1, 1,
                                                     2,  3, 3, 1, 1, 2, 1, 1};
    return lengths.at(static_cast<std::size_t>(field - 1));
  }
};

// Columns 1 to 78 of the message line when it shows the message, centred in 80 columns.
inline std::string centred_on_message_line(std::string_view message) {
  std::string row(78, ' ');
  row.replace((80 - message.size()) / 2 - 1, message.size(), message);
  return row;
}

}  // namespace brantwood::testing
