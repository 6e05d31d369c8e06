/*
 * Feeds TerminalFrames to a TerminalPainter and compares the bytes it returns with what a terminal
 * of given TerminalCapabilities should receive. Each test builds the capabilities, creates a
 * painter and calls update. The first update draws the whole frame; later ones send only the
 * difference from the previous frame. The tests fix the painter's choices: avoiding a scroll at
 * the bottom-right cell, choosing between redrawing in place and clearing the screen, moving
 * between rows, batching colour changes, repeating characters and showing the big cursor.
 */
#include "terminal/terminal_painter.h"

#include <gtest/gtest.h>

#include <string>

namespace brantwood {
namespace {

// An ANSI terminal of eight colours that wraps at once after its last column and cannot
// repeat characters.
TerminalCapabilities early_wrapping_terminal() {
  // auto_margins with late_wrap false means writing the last column moves the cursor on, so
  // writing the bottom-right cell would scroll the screen.
  TerminalCapabilities caps;
  caps.cursor_address = "\x1b[%i%p1%d;%p2%dH";
  caps.cursor_right = "\x1b[%p1%dC";
  caps.cursor_left = "\x1b[%p1%dD";
  caps.carriage_return = "\r";
  caps.normal_attributes = "\x1b[m";
  caps.set_foreground = "\x1b[3%p1%dm";
  caps.set_background = "\x1b[4%p1%dm";
  caps.cursor_invisible = "\x1b[?25l";
  caps.cursor_normal = "\x1b[?25h";
  caps.auto_margins = true;
  caps.late_wrap = false;
  caps.colors = 8;
  return caps;
}

// Fills the cells row by row from text, all of them in look 7 on 0. text must hold rows * columns
// characters for at() to find every cell.
TerminalFrame frame_of(const std::string& text, int rows, int columns) {
  TerminalFrame frame;
  frame.rows = rows;
  frame.columns = columns;
  for (const char character : text) {
    frame.cells.push_back(
        FrameCell{static_cast<char32_t>(character), CellLook{7, 0, false, false}});
  }
  return frame;
}

TEST(TerminalPainter, NeverWritesTheBottomRightCellWhereThatWouldScroll) {
  struct Case {
    const char* what;
    bool margins_switchable;
    std::string expected_end;
  };
  // In the 2x3 frame, Z is the bottom-right cell. With switchable margins it is written between
  // margins-off and margins-on. Without them it is never written, and the output ends at Y.
  for (const Case& test : {Case{"margins can be switched off", true, "\x1b[?7lZ\x1b[?7h"},
                           Case{"margins stay on", false, "Y"}}) {
    TerminalCapabilities caps = early_wrapping_terminal();
    if (test.margins_switchable) {
      caps.auto_margins_off = "\x1b[?7l";
      caps.auto_margins_on = "\x1b[?7h";
    }
    TerminalPainter painter(caps, ColorDepth::eight);
    const std::string bytes = painter.update(frame_of("ABCXYZ", 2, 3));
    EXPECT_TRUE(bytes.ends_with(test.expected_end)) << test.what << ": " << bytes;
    EXPECT_EQ(bytes.find("Z") != std::string::npos, test.margins_switchable) << test.what;
  }
}

TEST(TerminalPainter, SendsOnlyWhatChangedAndNothingForTheSameFrame) {
  TerminalPainter painter(early_wrapping_terminal(), ColorDepth::eight);
  TerminalFrame frame = frame_of("ABCDEF", 2, 3);
  frame.cursor = CursorLook::normal;
  frame.cursor_row = 1;
  frame.cursor_column = 0;
  ASSERT_FALSE(painter.update(frame).empty());
  // The same frame again produces nothing at all.
  EXPECT_EQ(painter.update(frame), "");

  // A letter typed where the cursor stands: the letter alone, the cursor moving on by it.
  frame.at(1, 0).character = U'x';
  frame.cursor_column = 1;
  // Writing 'x' at row 1 column 0 leaves the cursor at column 1, which is the frame's new cursor
  // place, so no cursor move follows.
  EXPECT_EQ(painter.update(frame), "x");

  // After forgetting, everything is drawn again.
  painter.forget();
  EXPECT_NE(painter.update(frame).find("ABC"), std::string::npos);
}

// The look moves from 7 on 0 to 3 on 4, then 2 on 4, then back for D. Each change is sent as one
// sequence holding only what differs: both colours before B, only the foreground before C, both
// colours again before D.
TEST(TerminalPainter, SetsOnlyTheColoursThatChangeInOneSequence) {
  TerminalPainter painter(early_wrapping_terminal(), ColorDepth::eight);
  TerminalFrame frame = frame_of("ABCD....", 2, 4);
  frame.at(0, 1).look = CellLook{3, 4, false, false};
  frame.at(0, 2).look = CellLook{2, 4, false, false};
  const std::string bytes = painter.update(frame);
  EXPECT_NE(bytes.find("A\x1b[33;44mB\x1b[32mC\x1b[37;40mD"), std::string::npos) << bytes;
}

// An xterm-like terminal: it clears and erases in the background colour, its one-row move
// down is a line feed and its very visible cursor sequence also shows the cursor.
TerminalCapabilities clearing_terminal() {
  // Same as the early-wrapping terminal, plus the clear, erase, down and cursor sequences below.
  TerminalCapabilities caps = early_wrapping_terminal();
  caps.clear_screen = "\x1b[H\x1b[2J";
  caps.background_erase = true;
  caps.cursor_down_one = "\n";
  caps.cursor_normal = "\x1b[?12l\x1b[?25h";
  caps.cursor_very_visible = "\x1b[?12;25h";
  return caps;
}

TEST(TerminalPainter, DrawsANewPictureOverTheOldOneOrOnACleanScreenWhicheverIsShorter) {
  TerminalPainter painter(clearing_terminal(), ColorDepth::eight);
  // A frame of '#' around the picture stays; the inside changes whole.
  // clang-format off
  const std::string framed_a = "##########"
                               "#AAAAAAAA#"
                               "#AAAAAAAA#"
                               "##########";
  const std::string framed_b = "##########"
                               "#B B B B #"
                               "#B B B B #"
                               "##########";
  // clang-format on
  ASSERT_FALSE(painter.update(frame_of(framed_a, 4, 10)).empty());
  const std::string over_old = painter.update(frame_of(framed_b, 4, 10));
  EXPECT_EQ(over_old.find("\x1b[2J"), std::string::npos) << over_old;
  // Only the inside changed. The painter jumps to row 2 column 2 and writes it. Then CR LF reaches
  // row 3 column 1, where rewriting the unchanged '#' costs one byte instead of a cursor move.
  EXPECT_EQ(over_old, "\x1b[2;2HB B B B \r\n#B B B B ");

  // Mostly blanks where the old picture had none: clearing first is shorter.
  // clang-format off
  const std::string blank_c = "          "
                              "    CC    "
                              "          "
                              "          ";
  // clang-format on
  const std::string cleared = painter.update(frame_of(blank_c, 4, 10));
  // After a frame full of letters, this one is mostly blanks, so clearing first and then writing
  // only the CC is the shorter choice.
  EXPECT_TRUE(cleared.starts_with("\x1b[H\x1b[2J")) << cleared;
  EXPECT_NE(cleared.find("CC"), std::string::npos) << cleared;
}

TEST(TerminalPainter, MovesDownToALaterRowByCarriageReturnAndLineFeeds) {
  TerminalPainter painter(clearing_terminal(), ColorDepth::eight);
  TerminalFrame frame = frame_of(std::string(5 * 20, '.'), 5, 20);
  ASSERT_FALSE(painter.update(frame).empty());
  frame.at(0, 10).character = U'a';
  frame.at(3, 0).character = U'b';
  // After the 'a' at row 1 column 11, one CR and three line feeds reach row 4 column 1, shorter
  // than a cursor address.
  EXPECT_EQ(painter.update(frame), "\x1b[1;11Ha\r\n\n\nb");
}

// One row of text over a fixed second row, each cell's foreground a digit of the second
// text.
TerminalFrame row_frame(const std::string& text, const std::string& foregrounds) {
  // Row 2 is all dots, and its foreground is not set from foregrounds, so only row 1 changes
  // between the before and after frames.
  TerminalFrame frame =
      frame_of(text + std::string(text.size(), '.'), 2, static_cast<int>(text.size()));
  for (std::size_t column = 0; column < text.size(); ++column) {
    // foregrounds must be at least as long as text; each digit character becomes a colour number.
    frame.cells[column].look.foreground = static_cast<std::int8_t>(foregrounds[column] - '0');
  }
  return frame;
}

TEST(TerminalPainter, DrawsAChangedRowWithTheFewestBytes) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
    std::string foregrounds;  // before and after
    std::string expected;
  };
  // Twenty grey foregrounds, enough for the longest row in the cases.
  const std::string grey(20, '7');
  for (const Case& test : {
           // The blanks in columns 3 to 5 keep foreground 3 rather than switching to 7, since a
           // blank shows no foreground; the unchanged x at the end is left alone.
           Case{"blanks keep the foreground in force", "xxxxxxxxxx", "abc   defx", "3337773337",
                "\x1b[1;1H\x1b[33mabc   def"},
           Case{"a run goes on over its unchanged end to the next change", "--------======------",
                "--============Z-----", grey, "\x1b[1;3H=\x1b[11bZ"},
           Case{"a run starts at the cursor where the cells between are its own",
                "A=====--------------", "B=========----------", grey, "\x1b[1;1HB=\x1b[8b"},
           Case{"a cell before a run in another look is written again in that look", "WZQ-------",
                "XZY-------", "7337777777", "\x1b[1;1HX\x1b[33mZY"},
       }) {
    TerminalCapabilities caps = clearing_terminal();
    // The repeat sequence writes the character once and then repeats it count minus 1 more times.
    // In the second case, one '=' plus 11 repeats fills columns 3 to 14, running over the six
    // unchanged '=' cells to reach the Z.
    caps.repeat_character = "%p1%c\x1b[%p2%{1}%-%db";
    TerminalPainter painter(caps, ColorDepth::eight);
    ASSERT_FALSE(painter.update(row_frame(test.before, test.foregrounds)).empty()) << test.what;
    EXPECT_EQ(painter.update(row_frame(test.after, test.foregrounds)), test.expected) << test.what;
  }
}

// In the first case, the very-visible sequence also shows the cursor and is sent alone. In the
// second, it only changes the cursor's look, so the normal cursor sequence goes first to make the
// cursor visible.
TEST(TerminalPainter, ShowsTheBigCursorWithOneSequenceWhereThatSequenceShowsIt) {
  struct Case {
    const char* what;
    std::string very_visible;
    std::string expected;
  };
  for (const Case& test :
       {Case{"shows the cursor", "\x1b[?12;25h", "\x1b[?12;25h"},
        Case{"only changes its look", "\x1b[?12h", "\x1b[?12l\x1b[?25h\x1b[?12h"}}) {
    TerminalCapabilities caps = clearing_terminal();
    caps.cursor_very_visible = test.very_visible;
    TerminalPainter painter(caps, ColorDepth::eight);
    TerminalFrame frame = frame_of("ABCDEF", 2, 3);
    ASSERT_FALSE(painter.update(frame).empty());
    frame.cursor = CursorLook::big;
    // Both cases expect a move to row 1 column 1 before the cursor sequence.
    EXPECT_EQ(painter.update(frame), "\x1b[1;1H" + test.expected) << test.what;
  }
}

}  // namespace
}  // namespace brantwood
