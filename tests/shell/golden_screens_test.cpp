#include <gtest/gtest.h>

#include "handicap/horse_keys.h"
#include "support/golden.h"
#include "support/keys.h"
#include "support/program_session.h"

namespace brantwood::testing {
namespace {

// Whole screens of a user's session, characters and colours, compared with the checked-in
// pictures under tests/golden: they catch any change to a picture, a field, a help line or
// a colour that no single assertion looks at.
struct GoldenScreen {
  const char* name;
  const char* monitor;  // cap.cfg's letter
  std::vector<Key> keys;
};

std::vector<GoldenScreen> golden_screens() {
  return {
      {"screen_menu_mono.txt", "M", {key_of('x')}},
      {"screen_menu_color_entry_3.txt", "C", {key_of('x'), down, down}},
      {"screen_horse_form_color.txt", "C", {key_of('x'), key_of('1')}},
      {"screen_horse_form_help_mono.txt",
       "M",
       {key_of('x'), key_of('1'), enter, key_of('1'), key_of('2')}},
      {"screen_review_warning_color.txt", "C", {key_of('x'), key_of('1'), escape}},
      // The result with nothing left of the review's questions.
      {"screen_result_color.txt", "C",
       in_turn(
           {{key_of('x'), key_of('1')}, fill_form(example_a), {escape, key_of('y'), key_of('y')}})},
      {"screen_order_form_color.txt", "C", {key_of('x'), key_of('4')}},
      {"screen_information_mono.txt", "M", {key_of('x'), key_of('3')}},
      {"screen_closing_color.txt", "C", {key_of('x'), key_of('5'), key_of('y')}},
  };
}

TEST(GoldenScreens, SessionsEndOnTheirCheckedInScreens) {
  for (const auto& screen : golden_screens()) {
    SCOPED_TRACE(screen.name);
    ProgramSession session;
    session.dir().write("cap.cfg", std::string(screen.monitor) + "\r\n");
    session.run(screen.keys);
    expect_matches_golden(screen_dump(session.console().grid()), screen.name);
  }
}

}  // namespace
}  // namespace brantwood::testing
