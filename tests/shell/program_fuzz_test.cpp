// Random keys through the whole program on the virtual console: from start-up through
// every menu entry, both forms, the review, the rating and printing, started again after
// each quit. Whenever the program waits for a key the screen must be sound: the cursor on
// the screen, every field text as long as its field with its literals in place, and, while
// a field is being edited, the cursor visible on an editable position of that field with
// every field shown as its text. Only a confirmed quit may end a run.
//
// The pass that runs with the tests is short. A long pass runs by hand:
//   BRANTWOOD_FUZZ_KEYS=10000000 build/tests/unit_tests --gtest_filter='ProgramFuzz.*'
// (BRANTWOOD_FUZZ_SEED picks another stream of keys); it prints what it covered.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "driver/screen_driver.h"
#include "forms/screen_catalogue.h"
#include "screen/colors.h"
#include "screen/virtual_console.h"
#include "shell/error_handler.h"
#include "shell/program.h"
#include "support/keys.h"
#include "support/temp_dir.h"
#include "system/printer.h"

namespace brantwood::testing {
namespace {

constexpr unsigned default_seed = 19850412;
// Enough to reach every sight below with the default seed, and a few seconds under the
// sanitizers.
constexpr long long short_pass_keys = 40000;
// The virtual console's logs are emptied this often, so a long pass keeps its memory.
constexpr long long keys_between_log_clears = 4096;
constexpr std::size_t keys_remembered = 24;
// The end of every yes/no question; no form's picture has it below row 17.
constexpr std::string_view yes_no_question = "(Y/N)";
constexpr int help_top_row = 18;
constexpr unsigned char ascii_end = 0x80;

// A number from the environment, or the fallback when the variable is unset or not a number.
long long environment_number(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') {
    return fallback;
  }
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  return *end == '\0' && value > 0 ? value : fallback;
}

// Keys as a careless user types them: mostly what the screens ask for (digits, the answer
// letters, the editing and moving keys), now and then Esc, any other character, a control
// or high byte, or an extended key with any scan code.
class RandomKeys {
 public:
  explicit RandomKeys(unsigned seed) : random_(seed) {}

  Key next() {
    switch (static_cast<Kind>(kind_(random_))) {
      case Kind::escape:
        return Key::escape;
      case Kind::moving:
        return any_of(moving_keys);
      case Kind::digit:
        return Key::ordinary(static_cast<char>('0' + between(0, 9)));
      case Kind::answer_letter:
        return Key::ordinary(any_of(answer_letters));
      case Kind::printable:
        return Key::ordinary(static_cast<char>(between(' ', '~')));
      case Kind::control_or_high:
        return Key::ordinary(static_cast<char>(between(-128, ' ' - 1)));
      case Kind::extended:
        return Key::extended(between(0, max_scan_code));
    }
    return {};
  }

  // True that many times in a thousand.
  bool chance(int times_in_a_thousand) { return between(0, per_mille - 1) < times_in_a_thousand; }

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  enum class Kind { escape, moving, digit, answer_letter, printable, control_or_high, extended };
  // How many keys in a thousand are of each kind, in the order of Kind.
  static constexpr std::array<int, 7> shares = {25, 300, 250, 200, 100, 50, 75};
  static constexpr int per_mille = 1000;
  static constexpr int max_scan_code = 255;
  static constexpr std::array<Key, 22> moving_keys = {
      Key::up,        Key::down,         Key::left,      Key::right, Key::home,  Key::end,
      Key::insert,    Key::del,          Key::tab,       Key::enter, Key::enter, Key::enter,
      Key::backspace, Key::page_up,      Key::page_down, Key::f1,    Key::f2,    Key::f5,
      Key::f10,       Key::extended(15), Key::up,        Key::down};
  static constexpr std::string_view answer_letters = "yYnNyYnNcCmMfFuUdDsS";

  template <typename Choices>
  typename Choices::value_type any_of(const Choices& choices) {
    return choices[static_cast<std::size_t>(between(0, static_cast<int>(choices.size()) - 1))];
  }

  std::mt19937 random_;
  std::discrete_distribution<int> kind_{shares.begin(), shares.end()};
};

// Thrown by the console when the pass has used all its keys.
struct PassOver {};
// Thrown once a fault is reported: one report is enough.
struct FaultReported {};

// Hands out random keys whenever the program waits for one, after letting the pass look
// at the screen the last key left. Now and then a few keys are typed ahead, so that the
// menu's and the field messages' discarding of typed-ahead keys gets its share.
class FuzzConsole : public VirtualConsole {
 public:
  FuzzConsole(RandomKeys& keys, std::function<bool()> before_key)
      : keys_(keys), before_key_(std::move(before_key)) {}

  Key wait_key() override {
    if (!before_key_()) {
      throw PassOver{};
    }
    if (keys_left() > 0) {
      return remember(poll_key());
    }
    if (keys_.chance(type_ahead_per_mille)) {
      std::vector<Key> ahead(static_cast<std::size_t>(keys_.between(1, max_type_ahead)));
      for (Key& key : ahead) {
        key = keys_.next();
      }
      type_ahead(ahead);
    }
    return remember(keys_.next());
  }

  // The last keys handed out, oldest first, for a fault report.
  std::string recent_keys() const {
    std::ostringstream out;
    for (const Key& key : recent_) {
      out << ::testing::PrintToString(key) << ", ";
    }
    return out.str();
  }
  const Key& last_key() const { return recent_.back(); }

 private:
  static constexpr int type_ahead_per_mille = 20;
  static constexpr int max_type_ahead = 4;

  Key remember(Key key) {
    recent_.push_back(key);
    if (recent_.size() > keys_remembered) {
      recent_.pop_front();
    }
    return key;
  }

  RandomKeys& keys_;
  std::function<bool()> before_key_;
  std::deque<Key> recent_;
};

// What the pass reached, counted whenever the program waited for a key there.
struct Sights {
  long long horse_form = 0;    // editing a field of the horse entry form
  long long order_form = 0;    // editing a field of the order form
  long long color_form = 0;    // editing a form on a colour display
  long long mono_form = 0;     // ... and on a monochrome one
  long long review = 0;        // "Are you finished handicapping this horse? (Y/N)"
  long long confirmation = 0;  // "Is this information correct? (Y/N)" of the review
  long long result = 0;        // the rating and "Do you want to handicap another horse?"
  long long monitor_question = 0;
  long long information_page = 0;
  long long printer_prompt = 0;  // "Prepare printer and strike any key to continue"
  long long pages_printed = 0;
  long long quits = 0;  // runs ended by a confirmed quit
};

std::ostream& operator<<(std::ostream& out, const Sights& s) {
  return out << "horse form " << s.horse_form << ", order form " << s.order_form << " (colour "
             << s.color_form << ", monochrome " << s.mono_form << "), review " << s.review
             << ", confirmation " << s.confirmation << ", result " << s.result
             << ", monitor question " << s.monitor_question << ", information page "
             << s.information_page << ", printer prompt " << s.printer_prompt << ", pages "
             << s.pages_printed << ", quits " << s.quits;
}

// True when the screen shows the text from the column on.
bool shows(const ScreenGrid& grid, int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (grid.cell(row, column + static_cast<int>(i)).character !=
        static_cast<unsigned char>(text[i])) {
      return false;
    }
  }
  return true;
}

// The text with every byte outside ASCII (the pictures' frames) shown as "#".
std::string printable(std::string text) {
  for (char& character : text) {
    if (static_cast<unsigned char>(character) >= ascii_end) {
      character = '#';
    }
  }
  return text;
}

bool is_horse_form(int screen) {
  return screen == screen_number::horse_form_color || screen == screen_number::horse_form_mono;
}

bool is_order_form(int screen) {
  return screen == screen_number::order_form_color || screen == screen_number::order_form_mono;
}

// One pass: the program started again and again in one directory (so a monitor type chosen
// in one run holds in the next) until the keys are used up.
class ProgramFuzz {
 public:
  ProgramFuzz(unsigned seed, long long key_count) : keys_(seed), keys_left_(key_count) {}

  void run() {
    try {
      for (;;) {
        run_once();
      }
    } catch (const PassOver&) {
    } catch (const FaultReported&) {
    }
  }

  const Sights& sights() const { return sights_; }
  long long keys_used() const { return keys_used_; }
  long long runs() const { return runs_; }

 private:
  struct Run {
    explicit Run(ProgramFuzz& fuzz, const TempDir& dir)
        : console(fuzz.keys_, [&fuzz] { return fuzz.before_key(); }),
          program(console, printer, dir.path()) {
      console.attach_video_device(&driver);
    }
    ScreenDriver driver;
    FuzzConsole console;
    CapturePrinter printer;
    Program program;
  };

  void run_once() {
    auto run = std::make_unique<Run>(*this, dir_);
    run_ = run.get();
    ++runs_;
    quit_question_shown_ = false;
    ProgramEnd end;
    try {
      end = run_program(run->program);
    } catch (const PassOver&) {
      sights_.pages_printed += run->printer.pages();
      throw;
    } catch (const std::exception& error) {
      fault(std::string("an exception left the program: ") + error.what());
    }
    sights_.pages_printed += run->printer.pages();
    const std::optional<char> answer = run->console.last_key().character();
    if (end.exit_status != 0 || !end.report.empty()) {
      fault("the run ended with status " + std::to_string(end.exit_status) + " and the report '" +
            end.report + "'");
    }
    if (!quit_question_shown_ || !answer || (*answer != 'y' && *answer != 'Y')) {
      fault("the run ended without \"Y\" to \"Do you want to quit? (Y/N)\"");
    }
    ++sights_.quits;
  }

  // Looks at the screen before the next key; false when the pass has no keys left.
  bool before_key() {
    check_screen();
    if (keys_left_ <= 0) {
      return false;
    }
    --keys_left_;
    ++keys_used_;
    if (keys_used_ % keys_between_log_clears == 0) {
      run_->console.clear_logs();
    }
    return true;
  }

  void check_screen() {
    const ScreenGrid& grid = run_->console.grid();
    const FormEngine& forms = run_->program.forms;
    if (grid.cursor_row() < 1 || grid.cursor_row() > screen_rows || grid.cursor_column() < 1 ||
        grid.cursor_column() > screen_columns) {
      fault("the cursor is off the screen");
    }
    for (int field = 1; field <= forms.field_table.field_count; ++field) {
      check_field_text(field);
    }
    if (!forms.editor.field_done) {
      check_field_being_edited();
    }
    note_sights();
  }

  void check_field_text(int field) {
    const FieldDefinition& definition = run_->program.forms.field_table[field];
    const std::string& text = run_->program.forms.field_text[field];
    if (static_cast<int>(text.size()) != definition.length) {
      fault(field_name(field) + " is not as long as its field");
    }
    for (int position = 1; position <= definition.length; ++position) {
      if (!definition.is_editable(position) &&
          text[static_cast<std::size_t>(position - 1)] != definition.picture_at(position)) {
        fault(field_name(field) + " lost the literal at position " + std::to_string(position));
      }
    }
  }

  void check_field_being_edited() {
    const FormEngine& forms = run_->program.forms;
    const ScreenGrid& grid = run_->console.grid();
    const EditorState& editor = forms.editor;
    const FieldDefinition& field = forms.field_table[editor.current_field];
    if (editor.cursor_pos < 1 || editor.cursor_pos > field.length ||
        !field.is_editable(editor.cursor_pos)) {
      fault("the cursor rests on position " + std::to_string(editor.cursor_pos) + " of " +
            field_name(editor.current_field));
    }
    if (!grid.cursor_visible() || grid.cursor_row() != field.row ||
        grid.cursor_column() != field.column + editor.cursor_pos - 1) {
      fault("the cursor is at row " + std::to_string(grid.cursor_row()) + ", column " +
            std::to_string(grid.cursor_column()) + (grid.cursor_visible() ? "" : ", hidden,") +
            " while " + field_name(editor.current_field) + " is edited at position " +
            std::to_string(editor.cursor_pos));
    }
    for (int other = 1; other <= forms.field_table.field_count; ++other) {
      const FieldDefinition& shown = forms.field_table[other];
      if (!shows(grid, shown.row, shown.column, forms.field_text[other])) {
        fault(field_name(other) + " is not shown as its text");
      }
    }
    check_no_question_left(is_horse_form(forms.display.current_screen) ? help_top_row
                                                                       : message_row);
    check_message_line_colours();
  }

  // While a field is edited no question waits for an answer, so none may stand on the
  // message line (nor, on the horse form, in the help window above it).
  void check_no_question_left(int from_row) {
    const ScreenGrid& grid = run_->console.grid();
    for (int row = from_row; row <= screen_rows; ++row) {
      for (int column = 1; column + static_cast<int>(yes_no_question.size()) - 1 <= screen_columns;
           ++column) {
        if (shows(grid, row, column, yes_no_question)) {
          fault("a question stands on row " + std::to_string(row) + " while a field is edited: '" +
                printable(grid.row_text(row)) + "'");
        }
      }
    }
  }

  // The message line is the form's own blank but for a message: a field message in black
  // on white, or a form's warning in the exchanged colours.
  void check_message_line_colours() {
    const ScreenGrid& grid = run_->console.grid();
    const DisplaySettings& display = run_->program.display;
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& cell = grid.cell(message_row, column);
      const auto colours = std::pair<int, int>{cell.foreground, cell.background};
      if (colours != std::pair{display.text_color, display.back_color} &&
          colours != std::pair{display.back_color, display.text_color} &&
          colours != std::pair{pc_color::black, pc_color::light_grey}) {
        fault("the message line has a cell in " + std::to_string(cell.foreground) + " on " +
              std::to_string(cell.background) + " at column " + std::to_string(column));
      }
    }
  }

  void note_sights() {
    const ScreenGrid& grid = run_->console.grid();
    const Program& program = run_->program;
    const int screen = program.forms.display.current_screen;
    if (!program.forms.editor.field_done) {
      ++(is_horse_form(screen) ? sights_.horse_form : sights_.order_form);
      ++(program.display.color_display ? sights_.color_form : sights_.mono_form);
    }
    sights_.review +=
        shows(grid, message_row, 16, "Are you finished handicapping this horse? (Y/N)") ? 1 : 0;
    sights_.confirmation +=
        is_horse_form(screen) && shows(grid, 19, 13, "Is this information correct? (Y/N)") ? 1 : 0;
    sights_.result += shows(grid, 21, 8, "Do you want to handicap another horse? (Y/N)") ? 1 : 0;
    sights_.monitor_question +=
        shows(grid, 10, 12, "Do you have a (C)olor or (M)onochrome monitor?") ? 1 : 0;
    sights_.information_page += shows(grid, message_row, 27, "Strike any key to continue") ? 1 : 0;
    sights_.printer_prompt +=
        is_order_form(screen) && shows(grid, message_row, 17, "Prepare printer and strike any key")
            ? 1
            : 0;
    quit_question_shown_ = shows(grid, 12, 27, "Do you want to quit? (Y/N)");
  }

  std::string field_name(int field) const {
    return "field " + std::to_string(field) + " '" + run_->program.forms.field_text[field] +
           "' of screen " + std::to_string(run_->program.forms.display.current_screen);
  }

  [[noreturn]] void fault(const std::string& what) {
    ADD_FAILURE() << what << "\n  in run " << runs_ << " after " << keys_used_
                  << " keys; the last keys: " << run_->console.recent_keys();
    throw FaultReported{};
  }

  TempDir dir_;
  RandomKeys keys_;
  long long keys_left_;
  long long keys_used_ = 0;
  long long runs_ = 0;
  Run* run_ = nullptr;
  bool quit_question_shown_ = false;
  Sights sights_;
};

TEST(ProgramFuzz, RandomKeysLeaveEveryScreenSoundAndOnlyAQuitEndsARun) {
  const long long key_count = environment_number("BRANTWOOD_FUZZ_KEYS", short_pass_keys);
  const auto seed = static_cast<unsigned>(environment_number("BRANTWOOD_FUZZ_SEED", default_seed));
  ProgramFuzz fuzz(seed, key_count);
  const auto start = std::chrono::steady_clock::now();
  fuzz.run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const Sights& seen = fuzz.sights();
  std::cout << "program fuzz: seed " << seed << ", " << fuzz.keys_used() << " keys, " << fuzz.runs()
            << " runs, " << took.count() << " s; " << seen << "\n";
  if (HasFailure()) {
    return;
  }
  // The keys must have gone everywhere, or the checks above prove little.
  EXPECT_GT(seen.horse_form, 0);
  EXPECT_GT(seen.order_form, 0);
  EXPECT_GT(seen.color_form, 0);
  EXPECT_GT(seen.mono_form, 0);
  EXPECT_GT(seen.review, 0);
  EXPECT_GT(seen.confirmation, 0);
  EXPECT_GT(seen.result, 0);
  EXPECT_GT(seen.monitor_question, 0);
  EXPECT_GT(seen.information_page, 0);
  EXPECT_GT(seen.printer_prompt, 0);
  EXPECT_GT(seen.pages_printed, 0);
  EXPECT_GT(seen.quits, 0);
}

}  // namespace
}  // namespace brantwood::testing
