// The race summary on its own: scrolling a large field, and a printer or a directory that
// fails.
#include "race/race_summary.h"

#include <gtest/gtest.h>

#include "driver/screen_driver.h"
#include "race/race_examples.h"
#include "screen/console_routines.h"
#include "screen/program_error.h"
#include "screen/virtual_console.h"
#include "support/keys.h"
#include "support/temp_dir.h"

namespace brantwood::testing {
namespace {

// A printer that cannot print.
class FailingPrinter : public SummaryPrinter {
 public:
  // Every call throws, so printing from the summary always meets a ProgramError with
  // device_io_error.
  std::string print_page(const std::vector<std::string>& /*lines*/) override {
    throw ProgramError(error_code::device_io_error, "the spooler refused the page");
  }
};

// The summary of a race on a colour display, driven by keys until the script runs out.
class SummaryOnConsole {
 public:
  // The driver is attached and the command sent once here, before any run. This is the same setup
  // Shown uses in the picture tests.
  explicit SummaryOnConsole(RaceList race) : race_(std::move(race)) {
    console_.attach_video_device(&driver_);
    send_screen_command(console_, "~x:l=vske4sw/");
  }

  void run(const std::vector<Key>& keys, SummaryPrinter& printer,
           const std::filesystem::path& directory) {
    // The summary reads the scripted keys. When the script runs out, the console throws
    // ScriptExhausted, and the catch below treats that as the normal end, so the screen stays as
    // the last key left it.
    console_.script_keys(keys);
    try {
      run_race_summary({console_, display_, printer, directory}, race_);
    } catch (const ScriptExhausted&) {
    }
  }
  // It uses the object's own plain printer, which prints into capture_, and its own temporary
  // directory.
  void run(const std::vector<Key>& keys) { run(keys, printer_, dir_.path()); }

  // The name on the line of a row, as shown.
  std::string name_at(int row) const {
    // The text is taken from columns 17 to 45 and its trailing blanks are dropped. For an
    // all-blank field, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is "".
    std::string name = console_.grid().row_text(row).substr(16, 29);
    return name.erase(name.find_last_not_of(' ') + 1);
  }
  std::string row(int row) const { return console_.grid().row_text(row); }
  // Which horses the page shows: row 23 from column 42 to 78, without leading blanks.
  std::string position() const {
    // substr(41, 37) takes columns 42 to 78.
    const std::string shown = row(23).substr(41, 37);
    return shown.substr(shown.find_first_not_of(' '));
  }
  const VirtualConsole& console() const { return console_; }

 private:
  RaceList race_;
  VirtualConsole console_;
  ScreenDriver driver_;
  DisplaySettings display_{true, 15, 1, 1};
  // Declared before printer_, because members are built in declaration order and printer_ is built
  // from capture_.
  CapturePrinter capture_;
  PlainSummaryPrinter printer_{capture_};
  TempDir dir_;
};

// Horses H1 to Hn, each rated one point below the one before.
RaceList field_of(int horses) {
  RaceList race;
  for (int horse = 1; horse <= horses; ++horse) {
    // Horse n is rated 200 - n with speed and 10 less without. For example, H1 gets 199/189 and
    // H40 gets 160/150, so both orders rank H1 first and Hn last.
    const auto rating = static_cast<float>(200 - horse);
    race.push_back(horse_rated("H" + std::to_string(horse), rating, rating - 10));
  }
  return race;
}

struct ScrollCase {
  const char* what;
  std::vector<Key> keys;
  const char* first_shown;
  const char* last_shown;
  const char* position;
};

TEST(RaceSummary, ScrollsAFieldLargerThanThePage) {
  // Every case starts from a fresh 40-horse summary whose page shows rows 6 to 20, which is 15
  // horses. Three page downs would reach 31, but the top is clamped to 26 so the page ends at H40.
  // Going up a page from 26 gives 11.
  const ScrollCase cases[] = {
      {"the first page", {}, "H1", "H15", "Horses 1-15 of 40  Up/Down/PgUp/PgDn"},
      {"a line down", {down}, "H2", "H16", "Horses 2-16 of 40  Up/Down/PgUp/PgDn"},
      {"up at the top stays", {up}, "H1", "H15", "Horses 1-15 of 40  Up/Down/PgUp/PgDn"},
      {"a page down", {page_down}, "H16", "H30", "Horses 16-30 of 40  Up/Down/PgUp/PgDn"},
      {"the last page ends with the last horse",
       {page_down, page_down, page_down},
       "H26",
       "H40",
       "Horses 26-40 of 40  Up/Down/PgUp/PgDn"},
      {"down at the bottom stays",
       {page_down, page_down, down},
       "H26",
       "H40",
       "Horses 26-40 of 40  Up/Down/PgUp/PgDn"},
      {"a page up",
       {page_down, page_down, page_up},
       "H11",
       "H25",
       "Horses 11-25 of 40  Up/Down/PgUp/PgDn"},
      {"re-ranking keeps the place",
       {down, key_of('o')},
       "H2",
       "H16",
       "Horses 2-16 of 40  Up/Down/PgUp/PgDn"},
  };
  // A new summary is built per case, so no case depends on the keys of the one before it.
  for (const ScrollCase& c : cases) {
    SummaryOnConsole summary(field_of(40));
    summary.run(c.keys);
    EXPECT_EQ(summary.name_at(6), c.first_shown) << c.what;
    EXPECT_EQ(summary.name_at(20), c.last_shown) << c.what;
    EXPECT_EQ(summary.position(), c.position) << c.what;
  }
}

TEST(RaceSummary, NinetyNineHorsesShowTheirRanks) {
  SummaryOnConsole summary(field_of(99));
  // Seven page downs would put the top at 1 + 7 × 15 = 106, but it is clamped to 85, which leaves
  // H99 on row 20.
  summary.run(std::vector<Key>(7, page_down));
  // The 16 characters end inside the name, so "H9" is the start of H99. The check is that a
  // two-digit rank still lines up with the columns.
  EXPECT_EQ(summary.row(20).substr(2, 16), "  99       1  H9");
  EXPECT_EQ(summary.position(), "Horses 85-99 of 99  Up/Down/PgUp/PgDn");
}

TEST(RaceSummary, AFieldThatFitsDoesNotScroll) {
  SummaryOnConsole summary(field_of(15));
  // With exactly one page of horses, neither key moves the page, and the position text shrinks to
  // the count alone.
  summary.run({down, page_down});
  EXPECT_EQ(summary.name_at(6), "H1");
  EXPECT_EQ(summary.name_at(20), "H15");
  EXPECT_EQ(summary.position(), "15 horses");
  // substr(68, 10) covers columns 69 to 78.
  EXPECT_EQ(summary.row(23).substr(68, 10), " 15 horses") << "it ends in column 78";
}

TEST(RaceSummary, APrinterThatFailsIsReportedAndTheSummaryStays) {
  SummaryOnConsole summary(field_of(3));
  FailingPrinter printer;
  TempDir dir;
  summary.run({key_of('p')}, printer, dir.path());
  // The message carries a blank at each end and is expected from column 18.
  const std::string message = " Race summary not printed: Device I/O error ";
  EXPECT_EQ(summary.row(25).substr(17, message.size()), message);
  // Column 20 lies inside the message.
  EXPECT_EQ(summary.console().grid().cell(25, 20).foreground, 1) << "in the warning colours";
  EXPECT_EQ(summary.console().grid().cell(25, 20).background, 15);
  // Exactly one tone, with the values listed.
  EXPECT_EQ(summary.console().tones(), (std::vector<VirtualConsole::Tone>{{1200, 2}}));
  // After the failure the summary is still shown from its first horse.
  EXPECT_EQ(summary.name_at(6), "H1");
}

TEST(RaceSummary, ADirectoryThatCannotTakeTheFileIsReported) {
  SummaryOnConsole summary(field_of(3));
  CapturePrinter capture;
  PlainSummaryPrinter printer(capture);
  TempDir dir;
  // "gone" is never created under the temporary directory, so saving into it fails.
  summary.run({key_of('s')}, printer, dir.path() / "gone");
  const std::string message = "Race not saved: File not found";
  // The message has 30 characters, so (80 - 30) / 2 - 1 = 24, and the message starts in column 25.
  EXPECT_EQ(summary.row(25).substr((80 - message.size()) / 2 - 1, message.size()), message);
  EXPECT_EQ(summary.console().tones().size(), 1U);
}

}  // namespace
}  // namespace brantwood::testing
