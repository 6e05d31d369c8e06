/*
 * Checks how PC bytes become printable characters and how a ScreenGrid is printed as SGR-coloured
 * text. shown_character must give every byte a non-control character, in Unicode or in ASCII only,
 * and utf8_bytes must encode each of the one- to four-byte forms. The output of screen_as_sgr_text
 * is cut back into rows at each CR LF by split_rows and stripped of escape sequences by visible,
 * so the tests can check both the colour codes and the 80 visible cells of each row.
 */
#include "terminal/terminal_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brantwood {
namespace {

TEST(ShownCharacter, UsesUnicodeOrAsciiStandIns) {
  const struct {
    unsigned char pc;
    char32_t unicode;
    char32_t ascii;
  } cases[] = {
      {'A', U'A', U'A'},
      {0xC9, U'\u2554', U'+'},  // double-line corner
      {0xCD, U'\u2550', U'-'},
      {0xBA, U'\u2551', U'|'},
      {0xDB, U'\u2588', U'#'},  // full block
      {0x82, U'\u00E9', U'e'},
      // Control bytes never reach the terminal as controls.
      {0x00, U' ', U' '},
      {0x01, U'\u263A', U'o'},
      {0x07, U'\u2022', U'*'},
      {0x0A, U'\u25D9', U'o'},
      {0x0D, U'\u266A', U'*'},
      {0x1B, U'\u2190', U'<'},
      {0x10, U'\u25BA', U'>'},
      {0x7F, U'\u2302', U'^'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown_character(c.pc, true), c.unicode) << static_cast<int>(c.pc);
    EXPECT_EQ(shown_character(c.pc, false), c.ascii) << static_cast<int>(c.pc);
  }
}

TEST(ShownCharacter, NeverProducesAControlCharacter) {
  for (int pc = 0; pc < 256; ++pc) {
    for (const bool unicode : {true, false}) {
      const char32_t shown = shown_character(static_cast<unsigned char>(pc), unicode);
      // Rejects C0 controls, DEL and the C1 range 0x80 to 0x9F, any of which a terminal could act
      // on instead of showing.
      EXPECT_FALSE(shown < 0x20 || shown == 0x7F || (shown >= 0x80 && shown < 0xA0))
          << pc << (unicode ? " in unicode" : " in ascii");
      if (!unicode) {
        // In ASCII mode every byte must map below 0x80.
        EXPECT_LT(shown, 0x80U) << pc;
      }
    }
  }
}

TEST(Utf8Bytes, EncodesEachLength) {
  EXPECT_EQ(utf8_bytes(U'A'), "A");
  EXPECT_EQ(utf8_bytes(U'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(utf8_bytes(U'\u2554'), "\xE2\x95\x94");
  EXPECT_EQ(utf8_bytes(U'\U0001F40E'), "\xF0\x9F\x90\x8E");
}

// Splits on each CR LF; bytes after the last one fail the check, so an empty text gives no rows.
std::vector<std::string> split_rows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    rows.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the text ends with a line end";
  return rows;
}

// The row without its escape sequences.
std::string visible(const std::string& row) {
  std::string shown;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] == '\x1b') {
      // Jumps to the 'm' that ends the SGR sequence; the loop's increment then steps past it.
      i = row.find('m', i);
      continue;
    }
    shown.push_back(row[i]);
  }
  return shown;
}

class ScreenAsSgrText : public ::testing::Test {
 protected:
  // Paints a cleared screen in foreground 15 on background 1, which the sixteen-colour output
  // writes as SGR 97 and 44, then puts the corner byte 0xC9 and '!' in the swapped colours at row
  // 25, columns 79 and 80.
  ScreenAsSgrText() {
    grid.set_foreground(15);
    grid.set_background(1);
    grid.clear();
    grid.place_cursor(10, 1);
    grid.write_text("There is a problem", false);
    grid.set_foreground(1);
    grid.set_background(15);
    grid.place_cursor(25, 79);
    grid.write_text("\xC9!", false);
  }
  ScreenGrid grid;
};

TEST_F(ScreenAsSgrText, PrintsEveryRowWithItsColoursAndLineEnds) {
  const std::string text = screen_as_sgr_text(grid, ColorDepth::sixteen, true);
  const std::vector<std::string> rows = split_rows(text);
  ASSERT_EQ(rows.size(), 25U);
  // Row 10 holds the 18 text characters and 62 blanks of background, opened with a full reset plus
  // colours and closed with a reset.
  EXPECT_EQ(rows[9], "\x1b[0;97;44mThere is a problem" + std::string(62, ' ') + "\x1b[0m");
  EXPECT_EQ(rows[0], "\x1b[0;97;44m" + std::string(80, ' ') + "\x1b[0m");
  // The colour changes only where the cells change colour.
  EXPECT_EQ(rows[24],
            "\x1b[0;97;44m" + std::string(78, ' ') + "\x1b[0;34;107m\xE2\x95\x94!\x1b[0m");
}

TEST_F(ScreenAsSgrText, ShowsAsciiAndReverseVideoWithoutColours) {
  const std::vector<std::string> rows =
      split_rows(screen_as_sgr_text(grid, ColorDepth::none, false));
  ASSERT_EQ(rows.size(), 25U);
  // Without Unicode the corner byte shows as '+', and with no colours the swapped cells are marked
  // by reverse video, SGR 7.
  EXPECT_EQ(visible(rows[24]), std::string(78, ' ') + "+!");
  EXPECT_NE(rows[24].find("\x1b[0;7m+!"), std::string::npos);
  for (const std::string& row : rows) {
    EXPECT_EQ(visible(row).size(), 80U);
  }
}

TEST(ScreenAsSgrTextRows, EndAtTheLastRowWithTextOrAboveTheCursor) {
  ScreenGrid grid;
  // An empty grid prints nothing, not even line ends.
  EXPECT_EQ(screen_as_sgr_text(grid, ColorDepth::sixteen, true), "") << "an empty screen";

  grid.place_cursor(10, 1);
  grid.write_text("explained", true);
  grid.write_text("hint", true);
  grid.write_text("", true);  // the cursor is on row 13: rows 1-12 show, the blank one too
  EXPECT_EQ(split_rows(screen_as_sgr_text(grid, ColorDepth::sixteen, true)).size(), 12U);

  grid.place_cursor(23, 80);
  // A non-blank byte in the last column makes row 23 a row with text.
  grid.write_text("\xBC", false);
  grid.place_cursor(24, 1);
  grid.write_text("\xFF   ", false);  // blanks of every kind, in any colour, count as empty
  grid.set_background(1);
  grid.place_cursor(25, 1);
  grid.write_text(std::string(80, ' '), false);
  // With the cursor back on row 2, row 23's text alone decides where the output ends, giving 23
  // rows.
  grid.place_cursor(2, 1);
  EXPECT_EQ(split_rows(screen_as_sgr_text(grid, ColorDepth::sixteen, true)).size(), 23U);
}

}  // namespace
}  // namespace brantwood
