// Checks the program's own pictures: every file reads, every name the program sends
// draws, and each picture leaves free what the program writes over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "driver/embedded_pictures.h"
#include "driver/picture_dump.h"
#include "driver/picture_file.h"
#include "driver/screen_driver.h"
#include "screen/colors.h"
#include "screen/virtual_console.h"

namespace brantwood {
namespace {

const PictureLibrary& library() {
  static const PictureLibrary loaded = PictureLibrary::load(embedded_pictures());
  return loaded;
}

const Picture& picture(const std::string& name) {
  const Picture* found = library().find(name);
  if (found == nullptr) {
    throw std::runtime_error("the library has no picture " + name);
  }
  return *found;
}

// A rectangle of the screen, rows and columns counted from 1, both ends included.
struct Area {
  int top;
  int left;
  int bottom;
  int right;
};

// The first cell in the area that is not a blank in the given colours, as "row,column".
std::string first_unfit_cell(const Picture& shown, Area area, int foreground, int background) {
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int column = area.left; column <= area.right; ++column) {
      const Cell& cell = shown.cell(row, column);
      if (cell.character != ' ' || cell.foreground != foreground || cell.background != background) {
        return std::to_string(row) + "," + std::to_string(column);
      }
    }
  }
  return "";
}

// The first cell of a field, or of the cells on either side of it, that is not blank.
std::string first_crowded_field_cell(const Picture& shown, Area field) {
  for (int column = field.left - 1; column <= field.right + 1; ++column) {
    if (shown.cell(field.top, column).character != ' ') {
      return std::to_string(field.top) + "," + std::to_string(column);
    }
  }
  return "";
}

struct Variant {
  const char* name;
  bool color;
};

// The program's own colours on each kind of display: bright white on blue or on black.
int normal_background(const Variant& variant) {
  return variant.color ? pc_color::blue : pc_color::black;
}

constexpr Variant horse_forms[] = {{"SPXSWC", true}, {"SPXSWM", false}};
constexpr Variant order_forms[] = {{"REGIS2", true}, {"REGIS1", false}};

TEST(ProgramPictures, EveryFileReads) {
  ASSERT_FALSE(embedded_pictures().empty());
  for (const EmbeddedPicture& file : embedded_pictures()) {
    EXPECT_TRUE(parse_picture_file(file.text).ok())
        << file.name << ": " << parse_picture_file(file.text).error;
  }
  EXPECT_TRUE(library().errors().empty()) << testing::PrintToString(library().errors());
}

// Every command the program sends, after the library command, puts its picture on the
// screen over whatever was there.
TEST(ProgramPictures, EveryCommandOfTheProgramDrawsItsPicture) {
  const struct {
    const char* command;
    const char* picture;
  } cases[] = {
      {"~X:S=SPXSWC/", "spxswc"},         {"~X:S=SPXSWM/", "spxswm"},
      {"~X:S=REGIS1/", "regis1"},         {"~X:S=REGIS2/", "regis2"},
      {"~x:s=klvmono/", "klvmono"},       {"~x:s=klvcolor/", "klvcolor"},
      {"~x:s=qrv40m/", "qrv40m"},         {"~x:s=qrv40c/", "qrv40c"},
      {"~x:s=vske340/", "vske340"},       {"~x:s=vske640/", "vske640"},
      {"~x:s=enhanc3/", "enhanc3"},       {"~x:s=enhanc4/", "enhanc4"},
      {"~x:s=share/", "share"},           {"~X:S=VSKE340.SCR/", "vske340"},
      {"~X:S=VSKE640.SCR/", "vske640"},   {"~X:S=KLVMONO.SCR/", "klvmono"},
      {"~X:S=KLVCOLOR.SCR/", "klvcolor"}, {"~X:S=QRV40M.SCR/", "qrv40m"},
      {"~X:S=QRV40C.SCR/", "qrv40c"},     {"~X:S=ENHANC3.SCR/", "enhanc3"},
      {"~X:S=ENHANC4.SCR/", "enhanc4"},
  };
  for (const auto& c : cases) {
    VirtualConsole console;
    ScreenDriver driver;
    console.attach_video_device(&driver);
    console.set_colors(5, 4);
    console.clear_screen();
    for (const char character : "~x:l=vske4sw/" + std::string(c.command)) {
      console.write_video_char(character);
    }
    Picture shown;
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        shown.set_cell(row, column, console.grid().cell(row, column));
      }
    }
    EXPECT_EQ(shown, picture(c.picture)) << c.command;
  }
}

TEST(ProgramPictures, VariantsDifferAndKeepToTheirColours) {
  const std::set<int> monochrome = {pc_color::black, pc_color::light_grey, pc_color::bright_white};
  const struct {
    const char* mono;
    const char* color;
  } pairs[] = {{"klvmono", "klvcolor"}, {"qrv40m", "qrv40c"}, {"vske340", "vske640"},
               {"enhanc3", "enhanc4"},  {"spxswm", "spxswc"}, {"regis1", "regis2"},
               {"share", nullptr}};
  for (const auto& pair : pairs) {
    std::map<int, int> color_backgrounds;
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        const Cell& mono = picture(pair.mono).cell(row, column);
        EXPECT_TRUE(monochrome.contains(mono.foreground) && monochrome.contains(mono.background))
            << pair.mono << " at " << row << "," << column;
        if (pair.color == nullptr) {
          continue;
        }
        const Cell& color = picture(pair.color).cell(row, column);
        EXPECT_EQ(color.character, mono.character) << pair.color;
        // Eight-colour terminals cannot show a bright background.
        EXPECT_LT(color.background, 8) << pair.color << " at " << row << "," << column;
        ++color_backgrounds[color.background];
      }
    }
    if (pair.color != nullptr) {
      EXPECT_NE(picture(pair.mono), picture(pair.color)) << pair.color;
      const auto most_common = std::max_element(
          color_backgrounds.begin(), color_backgrounds.end(),
          [](const auto& left, const auto& right) { return left.second < right.second; });
      EXPECT_EQ(most_common->first, pc_color::blue) << pair.color;
    }
  }
}

// A terminal without Unicode shows each PC character as a plain ASCII stand-in; the
// pictures use none that would come out as a question mark.
TEST(ProgramPictures, ReadInPlainAscii) {
  for (const std::string& name : library().names()) {
    const std::string unicode = dump_picture_text(picture(name), DumpCharacters::unicode);
    const std::string ascii = dump_picture_text(picture(name), DumpCharacters::ascii);
    EXPECT_EQ(std::count(ascii.begin(), ascii.end(), '?'),
              std::count(unicode.begin(), unicode.end(), '?'))
        << name << "\n"
        << ascii;
  }
}

TEST(ProgramPictures, HorseFormLeavesItsFieldsFree) {
  const Area fields[] = {{2, 50, 2, 78},   {4, 26, 4, 27},   {4, 43, 4, 44},   {4, 69, 4, 71},
                         {4, 73, 4, 75},   {6, 24, 6, 27},   {6, 38, 6, 43},   {6, 69, 6, 69},
                         {8, 27, 8, 27},   {8, 71, 8, 72},   {10, 31, 10, 33}, {10, 49, 10, 51},
                         {12, 55, 12, 55}, {12, 74, 12, 74}, {14, 23, 14, 24}, {14, 61, 14, 61},
                         {16, 36, 16, 36}};
  for (const Variant& form : horse_forms) {
    for (const Area& field : fields) {
      EXPECT_EQ(first_crowded_field_cell(picture(form.name), field), "") << form.name;
    }
    const int background = normal_background(form);
    EXPECT_EQ(first_unfit_cell(picture(form.name), {18, 2, 21, 60}, 15, background), "")
        << form.name << ": the help window";
    EXPECT_EQ(first_unfit_cell(picture(form.name), {25, 1, 25, 80}, 15, background), "")
        << form.name << ": the message line";
  }
}

TEST(ProgramPictures, OrderFormLeavesItsFieldsFree) {
  const Area fields[] = {{11, 15, 11, 49}, {12, 15, 12, 49}, {13, 15, 13, 49}, {14, 15, 14, 42},
                         {14, 58, 14, 60}, {14, 68, 14, 74}, {16, 45, 16, 45}, {16, 70, 16, 70},
                         {18, 30, 18, 30}, {18, 37, 18, 55}, {18, 70, 18, 74}, {21, 20, 21, 20},
                         {22, 20, 22, 20}, {23, 20, 23, 20}};
  for (const Variant& form : order_forms) {
    for (const Area& field : fields) {
      EXPECT_EQ(first_crowded_field_cell(picture(form.name), field), "") << form.name;
    }
    EXPECT_EQ(first_unfit_cell(picture(form.name), {25, 1, 25, 80}, 15, normal_background(form)),
              "")
        << form.name << ": the message line";
  }
}

TEST(ProgramPictures, LeaveRoomForWhatTheProgramWrites) {
  const struct {
    Variant variant;
    Area area;
    const char* what;
  } cases[] = {
      {{"vske340", false}, {8, 18, 15, 62}, "the menu"},
      {{"vske640", true}, {8, 18, 15, 62}, "the menu"},
      {{"enhanc3", false}, {25, 1, 25, 80}, "the key prompt"},
      {{"enhanc4", true}, {25, 1, 25, 80}, "the key prompt"},
      {{"share", false}, {24, 1, 25, 80}, "the rows below the cursor's resting place"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_unfit_cell(picture(c.variant.name), c.area, 15, normal_background(c.variant)),
              "")
        << c.variant.name << ": " << c.what;
  }
}

// Every picture dumps as 25 lines of 80 characters. With BRANTWOOD_PICTURE_DUMP naming a
// folder, the dumps (Unicode, ASCII and colours) are written there, for looking at the
// pictures without running the program.
TEST(ProgramPictures, DumpAsText) {
  const char* folder = std::getenv("BRANTWOOD_PICTURE_DUMP");
  for (const std::string& name : library().names()) {
    const std::string ascii = dump_picture_text(picture(name), DumpCharacters::ascii);
    const std::string colors = dump_picture_colors(picture(name));
    EXPECT_EQ(ascii.size(), static_cast<std::size_t>(screen_rows * (screen_columns + 1)));
    EXPECT_EQ(colors.size(), static_cast<std::size_t>(screen_rows * (2 * screen_columns + 1)));
    if (folder != nullptr) {
      std::ofstream out(std::filesystem::path(folder) / (name + ".txt"));
      out << dump_picture_text(picture(name), DumpCharacters::unicode) << '\n'
          << ascii << '\n'
          << colors;
      EXPECT_TRUE(out.good()) << name;
    }
  }
}

}  // namespace
}  // namespace brantwood

namespace brantwood {
namespace {

// A terminal of 24 rows shows the screen without its first row, so that row may hold
// nothing but the frame's top edge: line drawing characters and blanks.
TEST(ProgramPictures, FirstRowHoldsOnlyTheFrame) {
  constexpr unsigned char first_line_drawing = 0xB3;
  constexpr unsigned char last_line_drawing = 0xDA;
  const auto frame_or_blank = [&](unsigned char character) {
    return character == ' ' || character == 0x00 || character == 0xFF ||
           (character >= first_line_drawing && character <= last_line_drawing);
  };
  ASSERT_FALSE(library().names().empty());
  for (const std::string& name : library().names()) {
    const Picture& shown = picture(name);
    for (int column = 1; column <= screen_columns; ++column) {
      const unsigned char character = shown.cell(1, column).character;
      EXPECT_TRUE(frame_or_blank(character))
          << name << ": row 1, column " << column << " holds '" << character << "'";
    }
  }
}

}  // namespace
}  // namespace brantwood
