/*
 * Drives whole program runs through ProgramSession and checks what start-up leaves behind: the
 * cap.cfg file, the logged video commands, the screen colours, the title timing, and how
 * configuration and picture errors end the run. The broken-picture case builds the same parts by
 * hand instead of using a session. A run that returns nothing has used up its scripted keys and is
 * still waiting, which is how a normal start is told apart from one that ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/picture_file_builder.h"
#include "support/keys.h"
#include "support/program_session.h"

namespace brantwood::testing {
namespace {

// Any ordinary key will do; the tests only need one keypress to get past the title.
constexpr Key any_key = key_of('x');

TEST(Startup, FirstStartInAnEmptyDirectoryCreatesAMonochromeConfiguration) {
  ProgramSession session;
  EXPECT_FALSE(session.run({any_key}).has_value());  // waiting at the menu

  // With no cap.cfg, start-up writes one holding the monochrome item with a CR LF line end.
  EXPECT_EQ(session.dir().read("cap.cfg"), "M\r\n");
  EXPECT_EQ(session.console().video_log(), "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/");
  const auto& grid = session.console().grid();
  // Monochrome is colour 15 on 0 with border 0, against 15 on 1 with border 1 for colour in a
  // later test.
  EXPECT_EQ(grid.foreground(), 15);
  EXPECT_EQ(grid.background(), 0);
  EXPECT_EQ(grid.border(), 0);
}

// Only an upper-case C as the first item of the first line selects colour. Leading spaces, a
// following comma item and surrounding quotes are accepted, while a lower-case c, the item CM and
// a C on the second line all fall back to monochrome.
TEST(Startup, ConfigurationItemChoosesTheVariants) {
  const struct {
    const char* content;
    bool color;
    const char* commands;
  } cases[] = {
      {"C\r\n", true, "~x:l=vske4sw/~x:s=klvcolor/~x:s=qrv40c/~x:s=vske640/"},
      {"c\r\n", false, "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/"},
      {"M\r\n", false, "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/"},
      {"  C,M\r\n", true, "~x:l=vske4sw/~x:s=klvcolor/~x:s=qrv40c/~x:s=vske640/"},
      {"\"C\"\r\n", true, "~x:l=vske4sw/~x:s=klvcolor/~x:s=qrv40c/~x:s=vske640/"},
      {"CM\r\n", false, "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/"},
      {"\r\nC\r\n", false, "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/"},
  };
  for (const auto& c : cases) {
    ProgramSession session;
    // Each case gets a fresh session, so no case sees the file written by the one before it.
    session.dir().write("cap.cfg", c.content);
    session.run({any_key});
    EXPECT_EQ(session.program().display.color_display, c.color) << c.content;
    EXPECT_EQ(session.console().video_log(), c.commands) << c.content;
    EXPECT_EQ(session.dir().read("cap.cfg"), c.content) << "reading never rewrites the file";
  }
}

TEST(Startup, ColourDisplayUsesBrightWhiteOnBlueWithABlueBorder) {
  ProgramSession session;
  session.dir().write("cap.cfg", "C\r\n");
  session.run({any_key});
  const auto& grid = session.console().grid();
  EXPECT_EQ(grid.foreground(), 15);
  EXPECT_EQ(grid.background(), 1);
  EXPECT_EQ(grid.border(), 1);
}

TEST(Startup, FirstTitleStaysThreeSecondsAndTheSecondUntilAnyKey) {
  ProgramSession session;
  // The clock starts at 10:00:58, so the three-second title runs past the end of the minute.
  // waited_ms counts from that start in milliseconds, and the bounds accept 2000 to 3099 ms.
  session.console().set_clock(10, 0, 58);
  // An extended key ends the title wait and is not passed on to the menu.
  EXPECT_FALSE(session.run({Key::f1}).has_value());
  const long long waited_ms = session.console().clock_ms() - (10LL * 3600 + 58) * 1000;
  EXPECT_GE(waited_ms, 2000);
  EXPECT_LT(waited_ms, 3100);
  // No bell sounds for the extended key that ends the wait.
  EXPECT_EQ(session.console().bells(), 0);
}

TEST(Startup, EmptyConfigurationFileEndsInErrorSixtyTwo) {
  ProgramSession session;
  session.dir().write("cap.cfg", "");
  // No keys are scripted, so the run must end on its own before it reads any key.
  const auto end = session.run({});
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->report, "Input past end of file (error 62)");
  EXPECT_EQ(end->detail, "cap.cfg in " + session.dir().path().string() + " is empty");
  EXPECT_NE(end->exit_status, 0);
  EXPECT_EQ(session.row(10), std::string(80, ' ')) << "code 62 shows no file-problem text";
}

TEST(Startup, MissingDirectoryEndsInTheErrorHandler) {
  ProgramSession session;
  // The session still reports the removed path, so the expected detail can be built from it, and
  // removing it again at the end does not throw.
  std::filesystem::remove_all(session.dir().path());  // the directory itself is gone
  const auto end = session.run({});
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->report, "File not found (error 53)");
  EXPECT_EQ(end->detail, "cap.cfg in " + session.dir().path().string() +
                             " cannot be created (No such file or directory)");
  // Unlike code 62, code 53 writes its file-problem text on row 10 from column 1.
  EXPECT_EQ(session.text_at(10, 1, 63),
            "There is a problem finding a file on the disk.   Error code= 53");
}

// A picture file that cannot be read ends the run at the library command, through the
// error handler, before anything else is shown or any file is written.
TEST(Startup, ABrokenPictureEndsTheProgramAsAnInternalError) {
  testing_pictures::PictureFileParts broken;
  // Deleting one character from the fourth drawing line is enough to make the picture unreadable.
  broken.drawing[3].erase(5, 1);
  const std::string broken_text = broken.text();
  TempDir dir;
  VirtualConsole console;
  // ProgramSession default-constructs its driver, so the parts are wired here in the same order,
  // with a driver that holds only the broken picture under the name broken.
  ScreenDriver driver({{"broken", broken_text}});
  console.attach_video_device(&driver);
  CapturePrinter printer;
  Program program(console, printer, dir.path());
  console.script_keys({any_key});

  const ProgramEnd end = run_program(program);
  EXPECT_EQ(end.exit_status, 1);
  EXPECT_EQ(end.report, "Internal error (error 51)");
  EXPECT_EQ(console.video_log(), "~x:l=vske4sw/");
  for (int row = 1; row <= screen_rows; ++row) {
    EXPECT_EQ(console.grid().row_text(row), std::string(80, ' ')) << "row " << row;
  }
  // No cap.cfg exists afterwards, so the configuration was neither read nor written.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "cap.cfg"));
}

}  // namespace
}  // namespace brantwood::testing
