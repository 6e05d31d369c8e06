/*
 * Shows one race's ranked summary on the console and acts on keys until Escape or Enter.
 * RaceSummary draws the picture, the ranking order, the margin and a page of table lines. It then
 * loops on wait_key, looking letters and scrolling keys up in a table of member-function pointers.
 * Re-ranking replaces ranking_ and redraws everything but the picture; scrolling moves
 * first_shown_ and redraws only the lines and the position text. Printing goes through
 * summary_page, and saving goes through the CSV writer and save_new_file, with a failure shown as
 * a tone and a message in exchanged colours.
 */
#include "race/race_summary.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <sstream>
#include <string>
#include <utility>

#include "race/race_csv_writer.h"
#include "race/race_save.h"
#include "race/race_table.h"
#include "screen/console_routines.h"
#include "screen/program_error.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

// Where the program writes over the summary's picture.
constexpr int ranked_by_row = 2;
constexpr int right_column = 78;  // the last column the program writes inside the frame
// Widths are fixed so that a shorter text written later covers all of a longer one written before
// it.
constexpr std::size_t longest_ranked_by_text = 30;
constexpr int first_horse_row = 6;
constexpr std::size_t page_rows = 15;
constexpr int line_column = 3;
constexpr int margin_row = 22;
constexpr int margin_column = 3;
constexpr int position_row = 23;
constexpr std::size_t longest_position_text = 37;
constexpr std::size_t longest_margin_text = 76;

constexpr int warning_hertz = 1200;
constexpr int warning_ticks = 2;

constexpr std::string_view key_line =
    "W rank with speed  O rank without speed  P print  S save  Esc or Enter menu";
constexpr std::string_view page_title = "The Brantwood Handicapper: race summary";

// The text cut or filled with blanks to the width, so that it covers what was there.
std::string fitted(std::string_view text, std::size_t width) {
  // substr stops at the text's end, so fitted("abc", 5) gives "abc" and two blanks.
  std::string shown(text.substr(0, width));
  shown.resize(width, ' ');
  return shown;
}

// The same, the text at the right end of the width.
std::string fitted_right(std::string_view text, std::size_t width) {
  if (text.size() >= width) {
    // A text too long keeps its start, not its end: fitted_right("12", 5) gives three blanks then
    // "12".
    return std::string(text.substr(0, width));
  }
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::tm local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The summary on the screen and what the user does with it.
class RaceSummary {
 public:
  // The race is held by reference and must outlive the summary; the first ranking is always by
  // rating with speed.
  RaceSummary(const SummarySession& session, const RaceList& race)
      : session_(session), race_(race), ranking_(rank_race(race, RankOrder::with_speed)) {}

  void run() {
    clear_to_normal_colors(session_.console, session_.display);
    send_screen_command(session_.console, session_.display.color_display ? summary_picture_color
                                                                         : summary_picture_mono);
    draw_ranking();
    show_message(key_line);
    for (;;) {
      const Key key = session_.console.wait_key();
      if (is_leave_key(key)) {
        return;
      }
      // Each key first puts the key line back, clearing an earlier message or warning, before the
      // action may show its own.
      show_message(key_line);
      act_on(key);
    }
  }

 private:
  static bool is_leave_key(const Key& key) { return key == Key::escape || key == Key::enter; }

  using Action = void (RaceSummary::*)();

  void act_on(const Key& key) {
    // What each key does: letters in either case and the scrolling keys. Any other key does
    // nothing, as at the yes/no questions.
    static constexpr std::array<std::pair<Key, Action>, 8> key_actions = {{
        {Key::ordinary('W'), &RaceSummary::rank_with_speed},
        {Key::ordinary('O'), &RaceSummary::rank_without_speed},
        {Key::ordinary('P'), &RaceSummary::print},
        {Key::ordinary('S'), &RaceSummary::save},
        {Key::up, &RaceSummary::line_up},
        {Key::down, &RaceSummary::line_down},
        {Key::page_up, &RaceSummary::page_up},
        {Key::page_down, &RaceSummary::page_down},
    }};
    const std::optional<char> character = key.character();
    // Character keys are upper-cased so that 'w' and 'W' both match; other keys are compared as
    // they are.
    const Key wanted = character ? Key::ordinary(to_upper(*character)) : key;
    const auto* found =
        std::find_if(key_actions.begin(), key_actions.end(),
                     [&wanted](const auto& action) { return action.first == wanted; });
    if (found != key_actions.end()) {
      (this->*(found->second))();
    }
  }

  void rank_with_speed() { rank_by(RankOrder::with_speed); }
  void rank_without_speed() { rank_by(RankOrder::without_speed); }

  void rank_by(RankOrder order) {
    // first_shown_ is kept, so the same window of ranks shows the new order.
    ranking_ = rank_race(race_, order);
    draw_ranking();
  }

  void line_up() { scroll_to(first_shown_ > 0 ? first_shown_ - 1 : 0); }
  void line_down() { scroll_to(first_shown_ + 1); }
  void page_up() { scroll_to(first_shown_ > page_rows ? first_shown_ - page_rows : 0); }
  void page_down() { scroll_to(first_shown_ + page_rows); }

  // Shows the horses from this rank on (counted from 0), never past the last page.
  void scroll_to(std::size_t first) {
    // With 20 horses and 15 rows the last first rank is 5, so the last page shows ranks 6 to 20;
    // with 15 or fewer horses it is 0 and scrolling does nothing.
    const std::size_t last_first = race_.size() > page_rows ? race_.size() - page_rows : 0;
    first = std::min(first, last_first);
    // Nothing is redrawn when the clamped position has not moved, as at the top or bottom.
    if (first != first_shown_) {
      first_shown_ = first;
      draw_lines();
    }
  }

  void print() {
    try {
      show_message("Race summary " + session_.printer.print_page(summary_page(race_, ranking_)));
    } catch (const ProgramError& error) {
      warn("Race summary not printed: " + standard_error_message(error.code()));
    }
  }

  void save() {
    std::ostringstream csv;
    // The CSV is built outside the try, so only save_new_file's ProgramError turns into a warning.
    RaceCsvWriter(csv, false).write_race("", race_, ranking_);
    try {
      show_message("Race saved as " +
                   save_new_file(session_.directory, race_file_name(local_time_now()), csv.str()));
    } catch (const ProgramError& error) {
      warn("Race not saved: " + standard_error_message(error.code()));
    }
  }

  void draw_ranking() {
    write_right_aligned(ranked_by_row, ranked_by_text(ranking_.order), longest_ranked_by_text);
    write_at(margin_row, margin_column, fitted(margin_text(race_, ranking_), longest_margin_text));
    draw_lines();
  }

  void draw_lines() {
    // The best rating with speed is passed to every line whichever order ranks the race.
    const float best = best_rating_with_speed(race_);
    for (std::size_t line = 0; line < page_rows; ++line) {
      const std::size_t rank = first_shown_ + line + 1;
      std::string text;
      if (rank <= race_.size()) {
        const std::size_t horse = ranking_.horses[rank - 1];
        text = table_line(race_[horse], rank, ranking_.rank_differs[horse], best, BarStyle::pc);
      }
      // Rows past the last horse get empty text, fitted to blanks, which clears lines left from a
      // fuller page.
      write_at(first_horse_row + static_cast<int>(line), line_column, fitted(text, table_width));
    }
    draw_position();
  }

  // Which horses the page shows, and the scrolling keys when not all fit.
  void draw_position() {
    std::string position = std::to_string(race_.size()) + " horses";
    if (race_.size() > page_rows) {
      const std::size_t last = std::min(race_.size(), first_shown_ + page_rows);
      // With 20 horses from rank 6 this gives "Horses 6-20 of 20  Up/Down/PgUp/PgDn", 37
      // characters, which is longest_position_text.
      position = "Horses " + std::to_string(first_shown_ + 1) + "-" + std::to_string(last) +
                 " of " + std::to_string(race_.size()) + "  Up/Down/PgUp/PgDn";
    }
    write_right_aligned(position_row, position, longest_position_text);
  }

  // Writes the text so that it ends in the frame's last column, over a width of blanks.
  void write_right_aligned(int row, std::string_view text, std::size_t width) {
    // A width of 30 starts at column 49 and so ends at column 78.
    write_at(row, right_column + 1 - static_cast<int>(width), fitted_right(text, width));
  }

  void write_at(int row, int column, std::string_view text) {
    Console& console = session_.console;
    // Colours are set on every write because warn leaves the console in exchanged colours.
    console.set_colors(session_.display.text_color, session_.display.back_color);
    console.place_cursor(row, column);
    console.write_text(text);
  }

  void show_message(std::string_view text) {
    clear_row_centered(session_.console, message_row, session_.display.text_color,
                       session_.display.back_color, text);
  }

  // A failure: the tone and the message in the exchanged colours, as the warnings show.
  void warn(std::string_view text) {
    session_.console.tone(warning_hertz, warning_ticks);
    clear_row_centered(session_.console, message_row, session_.display.back_color,
                       session_.display.text_color, text);
  }

  const SummarySession& session_;
  const RaceList& race_;
  RaceRanking ranking_;
  std::size_t first_shown_ = 0;
};

}  // namespace

void run_race_summary(const SummarySession& session, const RaceList& race) {
  RaceSummary(session, race).run();
}

// The printed page is the title, a blank line and the table with ASCII bars, without a race name.
std::vector<std::string> summary_page(const RaceList& race, const RaceRanking& ranking) {
  std::vector<std::string> lines = {std::string(page_title), ""};
  for (std::string& line : race_table_lines("", race, ranking, BarStyle::ascii)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace brantwood
