/*
 * Tests how PictureLibrary turns a list of named picture file texts into a lookup keyed by
 * picture_key, which lowers case and strips one trailing ".scr" ending. PictureFileParts supplies
 * a fixture file with the pictures tiny and tinyc. A second file built from it with a changed
 * header either adds a new name or collides with one. When two files give the same name, load
 * keeps the first file's picture and records an error naming the later file.
 */
#include "driver/picture_library.h"

#include <gtest/gtest.h>

#include "driver/picture_file_builder.h"

namespace brantwood {
namespace {

using testing_pictures::PictureFileParts;

// Only one ending is stripped, so "share.scr.scr" keeps ".scr". ".SCR" alone leaves the empty key,
// and a partial ending such as ".SC" stays part of the key.
TEST(PictureKey, IgnoresCaseAndTheOldFileEnding) {
  const struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"klvmono", "klvmono"},
      {"SPXSWC", "spxswc"},
      {"VSKE340.SCR", "vske340"},
      {"Enhanc4.Scr", "enhanc4"},
      {"share.scr.scr", "share.scr"},
      {".SCR", ""},
      {"scr", "scr"},
      {"REGIS1.SC", "regis1.sc"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(picture_key(c.name), c.key) << c.name;
  }
}

TEST(PictureLibrary, FindsEveryVariantOfEveryFile) {
  PictureFileParts other;
  other.header = "name second mono\nlegend mono\n. 2 0\nW 3 0\n";
  const std::string first_text = PictureFileParts{}.text();
  const std::string second_text = other.text();
  const PictureLibrary library = PictureLibrary::load({{"a", first_text}, {"b", second_text}});

  EXPECT_TRUE(library.errors().empty());
  // Names come from both files, lowered and in sorted order: "second" from b comes before "tiny"
  // and "tinyc" from a.
  EXPECT_EQ(library.names(), (std::vector<std::string>{"second", "tiny", "tinyc"}));
  ASSERT_NE(library.find("SECOND.SCR"), nullptr);
  EXPECT_EQ(library.find("second")->cell(2, 2), (Cell{' ', 2, 0}));
  EXPECT_EQ(library.find("TinyC")->cell(2, 2), (Cell{' ', 15, 1}));
  EXPECT_EQ(library.find("second.bmp"), nullptr);
}

TEST(PictureLibrary, KeepsTheFirstFileThatGivesAName) {
  PictureFileParts other;
  other.header = "name Tiny mono\nlegend mono\n. 2 0\nW 3 0\n";
  const std::string first_text = PictureFileParts{}.text();
  const std::string second_text = other.text();
  const PictureLibrary library = PictureLibrary::load({{"a", first_text}, {"b", second_text}});

  EXPECT_EQ(library.errors(),
            std::vector<std::string>{"b: the name tiny belongs to another file as well"});
  ASSERT_NE(library.find("tiny"), nullptr);
  // The kept picture shows 7 on 0 at (2,2). Under the duplicate's legend that cell would have been
  // 2 on 0, as the "second" picture shows in the test above.
  EXPECT_EQ(library.find("tiny")->cell(2, 2), (Cell{' ', 7, 0}));
}

}  // namespace
}  // namespace brantwood
