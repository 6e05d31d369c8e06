#include <gtest/gtest.h>

#include "support/keys.h"
#include "support/program_session.h"

namespace brantwood::testing {
namespace {

constexpr char any_key[] = "x";

TEST(Startup, FirstStartInAnEmptyDirectoryCreatesAMonochromeConfiguration) {
  ProgramSession session;
  EXPECT_FALSE(session.run({any_key}).has_value());  // waiting at the menu

  EXPECT_EQ(session.dir().read("cap.cfg"), "M\r\n");
  EXPECT_EQ(session.console().video_log(), "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/");
  const auto& grid = session.console().grid();
  EXPECT_EQ(grid.foreground(), 15);
  EXPECT_EQ(grid.background(), 0);
  EXPECT_EQ(grid.border(), 0);
}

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
  session.console().set_clock(10, 0, 58);
  // An extended key ends the title wait and is not passed on to the menu.
  EXPECT_FALSE(session.run({extended_key(scan_code::f1)}).has_value());
  const long long waited_ms = session.console().clock_ms() - (10LL * 3600 + 58) * 1000;
  EXPECT_GE(waited_ms, 2000);
  EXPECT_LT(waited_ms, 3100);
  EXPECT_EQ(session.console().bells(), 0);
}

TEST(Startup, EmptyConfigurationFileEndsInErrorSixtyTwo) {
  ProgramSession session;
  session.dir().write("cap.cfg", "");
  const auto end = session.run({});
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->report, "Input past end of file (error 62)");
  EXPECT_EQ(end->detail, "cap.cfg in " + session.dir().path().string() + " is empty");
  EXPECT_NE(end->exit_status, 0);
  EXPECT_EQ(session.row(10), std::string(80, ' ')) << "code 62 shows no file-problem text";
}

TEST(Startup, MissingDirectoryEndsInTheErrorHandler) {
  ProgramSession session;
  std::filesystem::remove_all(session.dir().path());  // the directory itself is gone
  const auto end = session.run({});
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->report, "File not found (error 53)");
  EXPECT_EQ(end->detail, "cap.cfg in " + session.dir().path().string() +
                             " cannot be created (No such file or directory)");
  EXPECT_EQ(session.text_at(10, 1, 63),
            "There is a problem finding a file on the disk.   Error code= 53");
}

}  // namespace
}  // namespace brantwood::testing
