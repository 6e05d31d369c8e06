#include <gtest/gtest.h>

#include "support/keys.h"
#include "support/program_session.h"

namespace brantwood::testing {
namespace {

constexpr char any_key[] = "x";

TEST(HandicapCycle, DefaultHorseShowsItsResultLineAndAsksForAnother) {
  ProgramSession session;
  session.dir().write("cap.cfg", "C\r\n");
  session.run({any_key, Key{"1"}});
  // A new horse's default times rate 0 without speed, and no speed or sex points.
  EXPECT_EQ(session.text_at(19, 14, 31), "The rating of this horse is 0-0");
  EXPECT_EQ(session.row(19).substr(0, 13), std::string(13, ' '));
  EXPECT_EQ(session.text_at(21, 8, 44), "Do you want to handicap another horse? (Y/N)");
  EXPECT_EQ(session.cell(19, 14).background, 1);
}

TEST(HandicapCycle, YStartsAnotherHorseAndNGoesBackToTheMenu) {
  ProgramSession session;
  session.run({any_key, Key{"1"}, enter, Key{"y"}, Key{"n"}});
  EXPECT_EQ(session.console().video_log(),
            "~x:l=vske4sw/~x:s=klvmono/~x:s=qrv40m/~x:s=vske340/~x:s=vske340/");
  EXPECT_EQ(session.text_at(8, 28, 22), " THE HANDICAPPER MENU ");
}

}  // namespace
}  // namespace brantwood::testing
