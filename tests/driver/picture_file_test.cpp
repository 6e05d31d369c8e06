/*
 * Tests parse_picture_file on texts built from PictureFileParts. A good file must give one
 * lower-cased picture per name line, coloured from that name's legend, and Windows line ends or a
 * missing final line end must read the same. A spoiled or cut-off file must give no pictures and
 * an error naming the first bad line. Expected line numbers come from the builder's
 * first_drawing_line and first_colors_line, so a change to the default header must keep those
 * constants in step.
 */
#include "driver/picture_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "driver/picture_file_builder.h"

namespace brantwood {
namespace {

using testing_pictures::PictureFileParts;

// PC character codes the parser must turn the frame's box characters into: the top-left double
// corner becomes 0xC9 and the double horizontal becomes 0xCD.
constexpr unsigned char pc_double_top_left = 0xC9;
constexpr unsigned char pc_double_horizontal = 0xCD;

// Throws instead of returning, so a missing name fails the test with that name in the message.
const NamedPicture& picture_named(const PictureFileContent& content, const std::string& name) {
  for (const NamedPicture& named : content.pictures) {
    if (named.name == name) {
      return named;
    }
  }
  throw std::runtime_error("no picture named " + name);
}

TEST(PictureFile, GivesOnePictureForEachNameWithItsLegend) {
  const PictureFileContent content = parse_picture_file(PictureFileParts{}.text());
  ASSERT_TRUE(content.ok()) << content.error;
  ASSERT_EQ(content.pictures.size(), 2u);

  // Names are kept in lower case, since show commands match them regardless of case.
  const Picture& mono = picture_named(content, "tiny").picture;
  const Picture& color = picture_named(content, "tinyc").picture;
  // Row 1 is all W in the colors section, so it takes 15 on 0 from the mono legend and 14 on 1
  // from the color legend.
  EXPECT_EQ(mono.cell(1, 1), (Cell{pc_double_top_left, 15, 0}));
  EXPECT_EQ(color.cell(1, 1), (Cell{pc_double_top_left, 14, 1}));
  EXPECT_EQ(mono.cell(1, 40), (Cell{pc_double_horizontal, 15, 0}));
  // Row 12 has the frame bar, then 34 blanks, so 'B' is at column 36 and the final 'd' at 44; that
  // row's keys are dots, giving 7 on 0 in mono and 15 on 1 in color.
  EXPECT_EQ(mono.cell(12, 36), (Cell{'B', 7, 0}));
  EXPECT_EQ(color.cell(12, 44), (Cell{'d', 15, 1}));
  // Column 80 of row 25 is the bottom-right double corner, 0xBC in the PC set.
  EXPECT_EQ(color.cell(25, 80), (Cell{0xBC, 15, 1}));
}

TEST(PictureFile, ReadsWindowsLineEndsAndLinesWithoutAFinalLineEnd) {
  const PictureFileContent plain = parse_picture_file(PictureFileParts{}.text());
  PictureFileParts windows;
  windows.line_end = "\r\n";
  const PictureFileContent converted = parse_picture_file(windows.text());
  ASSERT_TRUE(converted.ok()) << converted.error;
  // The carriage returns must not end up in the rows, or the cells and row lengths would differ
  // from the plain file's.
  EXPECT_EQ(converted.pictures[0].picture, plain.pictures[0].picture);

  // Dropping the last character removes the line end after the last colors row.
  std::string cut = PictureFileParts{}.text();
  cut.pop_back();
  EXPECT_TRUE(parse_picture_file(cut).ok());
}

// Each case spoils one part of a good file; the error must name the line and the fault.
TEST(PictureFile, ReportsTheFirstFaultWithItsLine) {
  constexpr int drawing = PictureFileParts::first_drawing_line;
  constexpr int colors = PictureFileParts::first_colors_line;
  // Faults of the file as a whole fall on its last line: with two header lines added the file ends
  // at 63, and with a three-line header and no names it ends at 55.
  const struct {
    const char* why;
    // Byte offsets in the drawing rows are not columns: the frame's vertical bar takes three UTF-8
    // bytes, so byte 3 is column 2.
    std::function<void(PictureFileParts&)> spoil;
    std::string error;
  } cases[] = {
      {"a drawing row one character short", [](auto& p) { p.drawing[4].erase(5, 1); },
       "line " + std::to_string(drawing + 4) + ": the line holds 79 characters instead of 80"},
      {"a drawing row one character long", [](auto& p) { p.drawing[0] += "="; },
       "line " + std::to_string(drawing) + ": the line holds 81 characters instead of 80"},
      {"an arrow, which the PC character set lacks",
       [](auto& p) { p.drawing[11].replace(3, 1, "\u2192"); },
       "line " + std::to_string(drawing + 11) +
           ": column 2 holds a character the PC character set lacks"},
      {"a tab in the drawing", [](auto& p) { p.drawing[2][3] = '\t'; },
       "line " + std::to_string(drawing + 2) +
           ": column 2 holds a character the PC character set lacks"},
      {"bytes that are not UTF-8", [](auto& p) { p.drawing[3][7] = '\xff'; },
       "line " + std::to_string(drawing + 3) + ": the line is not UTF-8 text"},
      {"a colors row one key short", [](auto& p) { p.colors[24].pop_back(); },
       "line " + std::to_string(colors + 24) + ": the line holds 79 characters instead of 80"},
      {"a key that no legend has", [](auto& p) { p.colors[2][9] = 'Q'; },
       "line " + std::to_string(colors + 2) + ": column 10 holds a key the legend mono lacks"},
      {"a key the colour legend lacks",
       [](auto& p) { p.header.replace(p.header.find("W 14 1"), 1, "Z"); },
       "line " + std::to_string(colors) + ": column 1 holds a key the legend color lacks"},
      {"a blank as a colour key", [](auto& p) { p.colors[5][0] = ' '; },
       "line " + std::to_string(colors + 5) + ": column 1 holds a key the legend mono lacks"},
      {"a colour past the palette", [](auto& p) { p.header += "legend x\nQ 16 0\n"; },
       "line 11: a colour is a number from 0 to 15, not 16"},
      {"a colour that is no number", [](auto& p) { p.header += "legend x\nQ 7 blue\n"; },
       "line 11: a colour is a number from 0 to 15, not blue"},
      {"a legend entry without its background", [](auto& p) { p.header += "legend x\nQ 7\n"; },
       "line 11: \"Q\" takes 2 word(s)"},
      {"a key given twice", [](auto& p) { p.header += "W 1 1\n"; },
       "line 10: the key W is given twice"},
      {"a key outside a legend", [](auto& p) { p.header = "W 1 1\n" + p.header; },
       "line 1: a colour key stands outside a legend"},
      {"a legend no name uses", [](auto& p) { p.header += "legend spare\n! 1 1\n"; },
       "line 63: no name uses the legend spare"},
      {"a legend given twice", [](auto& p) { p.header += "legend mono\n"; },
       "line 10: the legend mono is given twice"},
      {"a name whose legend is missing", [](auto& p) { p.header += "name lost nowhere\n"; },
       "line 10: there is no legend nowhere"},
      {"a name given twice in other case", [](auto& p) { p.header += "name TINY color\n"; },
       "line 10: the name tiny is given twice"},
      {"a name with a dot", [](auto& p) { p.header += "name vske340.scr mono\n"; },
       "line 10: a name holds only letters, digits and \"_\""},
      {"a misspelt section", [](auto& p) { p.header += "drawng\n"; },
       "line 10: unknown line \"drawng\""},
      {"no names at all", [](auto& p) { p.header = "legend mono\n. 7 0\nW 15 0\n"; },
       "line 55: the file names no picture"},
  };
  // A fresh PictureFileParts for each case, so one spoil never carries into the next.
  for (const auto& c : cases) {
    PictureFileParts parts;
    c.spoil(parts);
    const PictureFileContent content = parse_picture_file(parts.text());
    EXPECT_EQ(content.error, c.error) << c.why;
    // A failed file gives no pictures at all, not even those read before the fault.
    EXPECT_TRUE(content.pictures.empty()) << c.why;
  }
}

// A file cut off after some number of lines.
TEST(PictureFile, ReportsAFileThatEndsEarly) {
  // Keeping 9 lines stops after the header, 30 keeps 20 of 25 drawing rows, 35 stops after the
  // drawing, 36 after the "colors" heading, and 60 keeps 24 of 25 colors rows. A short section is
  // reported at its heading, a missing one at the last line read.
  const struct {
    int lines_kept;
    const char* error;
  } cases[] = {
      {9, "line 9: the file needs a drawing and its colors"},
      {30, "line 10: the drawing section has fewer than 25 lines"},
      {35, "line 35: the file needs a drawing and its colors"},
      {36, "line 36: the colors section has fewer than 25 lines"},
      {60, "line 36: the colors section has fewer than 25 lines"},
  };
  const std::string whole = PictureFileParts{}.text();
  for (const auto& c : cases) {
    std::size_t end = 0;
    // Each pass moves end just past the next line feed, so the substring holds exactly lines_kept
    // whole lines.
    for (int line = 0; line < c.lines_kept; ++line) {
      end = whole.find('\n', end) + 1;
    }
    EXPECT_EQ(parse_picture_file(whole.substr(0, end)).error, c.error) << c.lines_kept;
  }
}

TEST(PictureFile, TakesTheDrawingOnlyOnce) {
  PictureFileParts parts;
  std::string text = parts.text();
  text += "drawing\n";
  for (const std::string& row : parts.drawing) {
    text += row + "\n";
  }
  EXPECT_EQ(parse_picture_file(text).error, "line 62: the drawing section is given twice");
}

}  // namespace
}  // namespace brantwood
