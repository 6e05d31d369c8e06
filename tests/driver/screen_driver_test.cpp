/*
 * Tests ScreenDriver, which receives video characters, loads its picture library on an "l" command
 * and draws a named picture over the whole ScreenGrid on an "s" command. DriverOnAGrid fills every
 * cell with a marker so that any drawing or stray text shows. It also reparses the fixture file to
 * know what each picture should look like. Characters that form no command are written under the
 * cursor, light grey on black, without moving it. A library with faults throws an internal
 * ProgramError naming every fault and leaves the driver without a library.
 */
#include "driver/screen_driver.h"

#include <gtest/gtest.h>

#include "driver/picture_file.h"
#include "driver/picture_file_builder.h"
#include "screen/program_error.h"
#include "screen/virtual_console.h"

namespace brantwood {
namespace {

using testing_pictures::PictureFileParts;

// Any cell still equal to this marker was not touched by the driver.
constexpr Cell marker{'@', 5, 4};

// A driver whose library holds the small test picture, over a screen full of markers.
struct DriverOnAGrid {
  // The driver gets one file, "tiny", holding the fixture text. Nothing is parsed until an "l"
  // command arrives.
  DriverOnAGrid() : driver({{"tiny", file_text}}) {
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        grid.set_cell(row, column, marker);
      }
    }
  }

  void send(const std::string& characters) {
    for (const char character : characters) {
      driver.receive(character, grid);
    }
  }

  // Throws when the name is absent, so a misspelt case fails loudly instead of comparing against
  // an empty picture.
  Picture picture(const std::string& name) const {
    for (const NamedPicture& named : parse_picture_file(file_text).pictures) {
      if (named.name == name) {
        return named.picture;
      }
    }
    throw std::runtime_error("no picture named " + name);
  }

  // Compares every cell of the screen, so a picture drawn only in part fails.
  bool grid_shows(const Picture& shown) const {
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        if (grid.cell(row, column) != shown.cell(row, column)) {
          return false;
        }
      }
    }
    return true;
  }

  bool grid_untouched() const {
    Picture markers;
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        markers.set_cell(row, column, marker);
      }
    }
    return grid_shows(markers);
  }

  // Declared before driver so it is built first: members are initialised in declaration order, and
  // the constructor's initialiser hands file_text to driver.
  const std::string file_text = PictureFileParts{}.text();
  ScreenDriver driver;
  ScreenGrid grid;
};

TEST(ScreenDriver, ShowsNamedPicturesRegardlessOfCaseAndEnding) {
  const struct {
    const char* command;
    const char* picture;  // nullptr: nothing is drawn
  } cases[] = {
      {"~x:s=tiny/", "tiny"},       {"~X:S=TINY/", "tiny"},
      {"~x:S=Tiny.SCR/", "tiny"},   {"~x:s=tiny.scr/", "tiny"},
      {"~X:s=TINYC/", "tinyc"},     {"~x:s=tinyc.Scr/", "tinyc"},
      {"~x:s=tiny.bak/", nullptr},  {"~x:s=tin/", nullptr},
      {"~x:s=tinycolor/", nullptr}, {"~x:s=/", nullptr},
      {"~x:s=.scr/", nullptr},      {"~x:q=tiny/", nullptr},  // a verb the driver does not know
  };
  // A fresh fixture per case, so a picture drawn by one case cannot stand in for the next. The
  // library is loaded first because "s" draws nothing without it.
  for (const auto& c : cases) {
    DriverOnAGrid fresh;
    fresh.send("~x:l=vske4sw/");
    fresh.send(c.command);
    if (c.picture != nullptr) {
      EXPECT_TRUE(fresh.grid_shows(fresh.picture(c.picture))) << c.command;
    } else {
      EXPECT_TRUE(fresh.grid_untouched()) << c.command;
    }
  }
}

// Only the name vske4sw, in any case, loads a library; "otherlib" leaves the driver without one.
// Until it loads, "s" commands draw nothing.
TEST(ScreenDriver, ShowsNothingBeforeTheLibraryIsLoaded) {
  DriverOnAGrid on;
  on.send("~x:s=tiny/");
  EXPECT_TRUE(on.grid_untouched());
  EXPECT_FALSE(on.driver.library().has_value());

  on.send("~x:l=otherlib/");
  on.send("~x:s=tiny/");
  EXPECT_TRUE(on.grid_untouched());
  EXPECT_FALSE(on.driver.library().has_value());

  on.send("~X:L=VSKE4SW/");
  ASSERT_TRUE(on.driver.library().has_value());
  EXPECT_TRUE(on.driver.library()->errors().empty());
  EXPECT_TRUE(on.grid_untouched());  // loading draws nothing
  on.send("~x:s=tiny/");
  EXPECT_TRUE(on.grid_shows(on.picture("tiny")));
}

TEST(ScreenDriver, DrawingLeavesTheCursorAndTheColoursAlone) {
  DriverOnAGrid on;
  on.grid.place_cursor(5, 7);
  on.grid.set_foreground(14);
  on.grid.set_background(4);
  on.send("~x:l=vske4sw/~x:s=tinyc/");
  EXPECT_TRUE(on.grid_shows(on.picture("tinyc")));
  EXPECT_EQ(on.grid.cursor_row(), 5);
  EXPECT_EQ(on.grid.cursor_column(), 7);
  EXPECT_EQ(on.grid.foreground(), 14);
  EXPECT_EQ(on.grid.background(), 4);
}

// Without a command, the video channel puts each character into the cell under the cursor,
// light grey on black, and the cursor stays.
TEST(ScreenDriver, TextThatIsNoCommandLandsUnderTheCursor) {
  const struct {
    const char* characters;
    unsigned char cell;  // what the cell under the cursor holds afterwards
  } cases[] = {
      {"A", 'A'},
      {"AB", 'B'},
      {"~", marker.character},          // held back: it may start a command
      {"~x:s=tiny", marker.character},  // still open
      {"~x:s=ti ", ' '},                // broken by the blank
      {"~x:s=ab?", '?'},
      {"~x:s/", '/'},
      {"~Q", 'Q'},
      {"~x:l=vske4sw/", marker.character},
      {"~x:s=nothing/", marker.character},  // a command, even though nothing is drawn
      {"Z~x:s=nothing/", 'Z'},
  };
  for (const auto& c : cases) {
    DriverOnAGrid fresh;
    fresh.grid.place_cursor(3, 4);
    fresh.grid.set_foreground(15);
    fresh.grid.set_background(1);
    fresh.send(c.characters);
    // A marker character in the table means the cell must stay unchanged. Otherwise the cell holds
    // the character in 7 on 0, whatever colours were set. For example, in "~x:s=ti " the blank
    // breaks the sequence, every held character lands in the same cell, and the blank is the last.
    const Cell expected = c.cell == marker.character ? marker : Cell{c.cell, 7, 0};
    EXPECT_EQ(fresh.grid.cell(3, 4), expected) << c.characters;
    // The cells beside the cursor stay markers, showing the cursor never advanced while text was
    // written.
    EXPECT_EQ(fresh.grid.cell(3, 5), marker) << c.characters;
    EXPECT_EQ(fresh.grid.cell(3, 3), marker) << c.characters;
    EXPECT_EQ(fresh.grid.cursor_row(), 3);
    EXPECT_EQ(fresh.grid.cursor_column(), 4);
    EXPECT_EQ(fresh.grid.foreground(), 15);
  }
}

// The pictures are part of the program: a broken one is an internal error, reported when
// the library is loaded instead of leaving its screens silently undrawn.
TEST(ScreenDriver, ABrokenFileStopsTheLoadWithAnInternalError) {
  DriverOnAGrid on;
  PictureFileParts broken;
  broken.header = "name other mono\nlegend mono\n. 7 0\nW 7 0\n";
  broken.drawing[3].erase(5, 1);
  const std::string broken_text = broken.text();
  // The broken file comes first, yet the whole load stops, so the sound "tiny" file is not
  // available either.
  ScreenDriver driver({{"broken", broken_text}, {"tiny", on.file_text}});
  try {
    for (const char character : std::string("~x:l=vske4sw/")) {
      driver.receive(character, on.grid);
    }
    FAIL() << "a broken picture file was loaded";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), error_code::internal_error);
    EXPECT_STREQ(error.what(),
                 "The picture library is broken: "
                 "broken: line 9: the line holds 79 characters instead of 80");
  }
  EXPECT_TRUE(on.grid_untouched());
  EXPECT_FALSE(driver.library().has_value());
}

TEST(ScreenDriver, EveryFaultOfTheLibraryIsNamed) {
  DriverOnAGrid on;
  PictureFileParts same_name;
  same_name.header = "name Tiny mono\nlegend mono\n. 2 0\nW 3 0\n";
  const std::string second_text = same_name.text();
  // Two faults: b repeats tiny's name and c is no picture file at all. The message joins the
  // per-file faults with "; " in file order.
  ScreenDriver driver({{"a", on.file_text}, {"b", second_text}, {"c", "nonsense"}});
  try {
    for (const char character : std::string("~x:l=vske4sw/")) {
      driver.receive(character, on.grid);
    }
    FAIL() << "a library with faults was loaded";
  } catch (const ProgramError& error) {
    const std::string detail = error.what();
    EXPECT_NE(detail.find("b: the name tiny belongs to another file as well; c: "),
              std::string::npos)
        << detail;
  }
}

// VirtualConsole hands each video character to the attached driver and logs it, and the driver
// draws on the console's grid. The default-constructed driver brings its own files, which include
// share.
TEST(ScreenDriverOnAConsole, TheVideoChannelReachesTheDriver) {
  VirtualConsole console;
  ScreenDriver driver;
  console.attach_video_device(&driver);
  console.set_colors(15, 1);
  console.clear_screen();
  console.place_cursor(10, 10);
  for (const char character : std::string("~x:l=vske4sw/~x:s=share/")) {
    console.write_video_char(character);
  }
  ASSERT_TRUE(driver.library().has_value());
  const Picture* share = driver.library()->find("share");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(console.grid().cell(1, 1), share->cell(1, 1));
  // Two sample cells, the top left corner and the centre, stand for the whole picture; the cursor
  // keeps its place at 10,10.
  EXPECT_EQ(console.grid().cell(13, 40), share->cell(13, 40));
  EXPECT_EQ(console.grid().cursor_row(), 10);
  EXPECT_EQ(console.grid().cursor_column(), 10);
  EXPECT_EQ(console.video_log(), "~x:l=vske4sw/~x:s=share/");
}

}  // namespace
}  // namespace brantwood
