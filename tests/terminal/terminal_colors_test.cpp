#include "terminal/terminal_colors.h"

#include <gtest/gtest.h>

namespace brantwood {
namespace {

TEST(TerminalColor, FollowsTheTerminalOrderForEveryPcColour) {
  // PC: black blue green cyan red magenta brown grey, then the bright ones.
  const int expected[] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(terminal_color(pc), expected[pc]) << "PC colour " << pc;
  }
}

TEST(ColorDepth, FollowsTheTerminalAndTheUsersWish) {
  EXPECT_EQ(color_depth_for(true, 256, false), ColorDepth::sixteen);
  EXPECT_EQ(color_depth_for(true, 16, false), ColorDepth::sixteen);
  EXPECT_EQ(color_depth_for(true, 8, false), ColorDepth::eight);
  EXPECT_EQ(color_depth_for(true, 256, true), ColorDepth::none);
  EXPECT_EQ(color_depth_for(false, 0, false), ColorDepth::none);
  EXPECT_EQ(color_depth_for(true, 2, false), ColorDepth::none);
}

TEST(TerminalLook, MapsPcColourPairsAtEachDepth) {
  const struct {
    int foreground;
    int background;
    ColorDepth depth;
    TerminalLook look;
  } cases[] = {
      // The program's normal colours: bright white on blue, and their exchange.
      {15, 1, ColorDepth::sixteen, {15, 4, false, false}},
      {1, 15, ColorDepth::sixteen, {4, 15, false, false}},
      {7, 0, ColorDepth::sixteen, {7, 0, false, false}},
      {14, 4, ColorDepth::sixteen, {11, 1, false, false}},
      // Eight colours: a bright foreground is bold, a bright background its dark twin.
      {15, 1, ColorDepth::eight, {7, 4, true, false}},
      {1, 15, ColorDepth::eight, {4, 7, false, false}},
      {12, 9, ColorDepth::eight, {1, 4, true, false}},
      {6, 3, ColorDepth::eight, {3, 6, false, false}},
      // No colours: exchanged colours in reverse, bright text in bold.
      {0, 15, ColorDepth::none, {7, 0, false, true}},
      {1, 7, ColorDepth::none, {7, 0, false, true}},
      {15, 0, ColorDepth::none, {7, 0, true, false}},
      {15, 1, ColorDepth::none, {7, 0, true, false}},
      {7, 0, ColorDepth::none, {7, 0, false, false}},
      {8, 0, ColorDepth::none, {7, 0, true, false}},
      {0, 8, ColorDepth::none, {7, 0, false, false}},  // dark grey is no light background
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminal_look(c.foreground, c.background, c.depth), c.look)
        << c.foreground << " on " << c.background << " at depth " << static_cast<int>(c.depth);
  }
}

TEST(SgrSequence, StartsFromNormalAndSetsTheLook) {
  const struct {
    int foreground;
    int background;
    ColorDepth depth;
    const char* sequence;
  } cases[] = {
      {15, 1, ColorDepth::sixteen, "\x1b[0;97;44m"}, {1, 15, ColorDepth::sixteen, "\x1b[0;34;107m"},
      {7, 0, ColorDepth::sixteen, "\x1b[0;37;40m"},  {15, 1, ColorDepth::eight, "\x1b[0;1;37;44m"},
      {0, 15, ColorDepth::none, "\x1b[0;7m"},        {15, 0, ColorDepth::none, "\x1b[0;1m"},
      {7, 0, ColorDepth::none, "\x1b[0m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sgr_sequence(c.foreground, c.background, c.depth), c.sequence)
        << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace brantwood
