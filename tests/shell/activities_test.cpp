/*
 * Drives the whole program through scripted keys in a ProgramSession and checks the quit question,
 * the information page and the monitor question reached from the menu. Each test builds a fresh
 * session with its own directory, and some first write cap.cfg so the display type is fixed. The
 * assertions read what the session leaves behind: the console's video log of pictures sent, grid
 * cells and their colours, the cursor, the bells and the files in the directory.
 */
#include <gtest/gtest.h>

#include "support/keys.h"
#include "support/program_session.h"

namespace brantwood::testing {
namespace {

// The first key of every session here, sent before the menu choice.
constexpr Key any_key = key_of('x');

TEST(QuitConfirmation, IgnoresOtherKeysReturnsOnNAndEndsOnY) {
  ProgramSession session;
  // '5' opens the quit question, and enter, escape, '3' and up are ignored there. 'n' returns to
  // the menu, the second '5' asks again and 'y' ends the run.
  const auto end = session.run({any_key, key_of('5'), enter, escape, key_of('3'), up, key_of('n'),
                                key_of('5'), key_of('y')});
  // end holds a ProgramEnd only if the program finished within the scripted keys, so the checks
  // below need it.
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->exit_status, 0);
  EXPECT_EQ(end->report, "");
  EXPECT_EQ(session.console().video_log(),
            "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/~x:s=vske340/~x:s=share/")
      << "N redraws the menu background; Y shows the closing picture";
  // Once the closing picture is shown, the cursor is left at the start of row 24.
  EXPECT_EQ(session.console().grid().cursor_row(), 24);
  EXPECT_EQ(session.console().grid().cursor_column(), 1);
}

TEST(QuitConfirmation, AsksOnRowTwelveInLightGreyOnBlack) {
  ProgramSession session;
  session.dir().write("cap.cfg", "C\r\n");
  session.run({any_key, key_of('5')});
  // text_at(row, column, length) reads length characters from the grid, here the whole
  // 26-character question.
  EXPECT_EQ(session.text_at(12, 27, 26), "Do you want to quit? (Y/N)");
  EXPECT_EQ(session.cell(12, 27).foreground, 7);
  EXPECT_EQ(session.cell(12, 27).background, 0);
  EXPECT_EQ(session.console().grid().border(), 0);
}

TEST(InformationPage, ShowsItsPictureAndWaitsForAnyKey) {
  ProgramSession session;
  session.dir().write("cap.cfg", "C\r\n");
  session.run({any_key, key_of('3')});
  EXPECT_EQ(session.text_at(25, 27, 26), "Strike any key to continue");
  // The page waits with the cursor hidden.
  EXPECT_FALSE(session.console().grid().cursor_visible());
  EXPECT_NE(session.console().video_log().find("~x:s=enhanc4/"), std::string::npos);

  ProgramSession back;
  // Without cap.cfg the information picture logged differs from the one the colour session logs
  // above. F1 counts as any key and brings the menu background back.
  back.run({any_key, key_of('3'), f1});
  EXPECT_EQ(back.console().video_log(),
            "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/~x:s=enhanc3/~x:s=vske340/");
}

TEST(MonitorQuestion, StoresTheAnswerAndRedrawsTheMenuInItsColours) {
  ProgramSession session;
  session.run({any_key, key_of('2')});
  EXPECT_EQ(session.text_at(10, 12, 55), "Do you have a (C)olor or (M)onochrome monitor? (C or M)");

  ProgramSession answered;
  // The question ignores enter, escape, '5', up and 'x' without ringing, as bells() shows, and
  // takes 'c'.
  answered.run({any_key, key_of('2'), enter, escape, key_of('5'), up, key_of('x'), key_of('c')});
  // The answer is stored as its capital letter followed by CR LF.
  EXPECT_EQ(answered.dir().read("cap.cfg"), "C\r\n");
  EXPECT_TRUE(answered.program().display.color_display);
  EXPECT_EQ(answered.console().video_log(),
            "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/~x:s=vske640/");
  EXPECT_EQ(answered.console().bells(), 0);
  EXPECT_EQ(answered.cell(8, 28).background, 1) << "the menu comes back at once in colour";
}

TEST(MonitorQuestion, MonochromeAnswerRewritesAColourConfiguration) {
  ProgramSession session;
  session.dir().write("cap.cfg", "C\r\nsomething else\r\n");
  session.run({any_key, key_of('2'), key_of('m')});
  // The whole file is replaced, so the extra line is dropped.
  EXPECT_EQ(session.dir().read("cap.cfg"), "M\r\n");
  EXPECT_FALSE(session.program().display.color_display);
  // Nothing is left behind from writing the file beside itself.
  int files = 0;
  // Only cap.cfg may remain, so any temporary file used to write it must be gone.
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(session.dir().path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace brantwood::testing
