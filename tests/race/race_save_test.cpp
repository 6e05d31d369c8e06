// Saving a race: its file's name, and a file that is never replaced.
#include "race/race_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "screen/program_error.h"
#include "support/temp_dir.h"

namespace brantwood::testing {
namespace {

// tm_year counts from 1900 and tm_mon from 0, so 2 is March and the date reads 20240307. 9:05:03
// is padded to 090503.
TEST(RaceSave, TheNameCarriesDateAndTime) {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 2;  // March
  time.tm_mday = 7;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  EXPECT_EQ(race_file_name(time), "race-20240307-090503.csv");
  // The number goes before the extension, or at the end of a name that has none.
  EXPECT_EQ(numbered_file_name("race-20240307-090503.csv", 2), "race-20240307-090503-2.csv");
  EXPECT_EQ(numbered_file_name("plain", 3), "plain-3");
}

TEST(RaceSave, WritesANewFileWithNothingLeftBeside) {
  TempDir dir;
  // save_new_file returns the name it actually used, which here is the one asked for.
  EXPECT_EQ(save_new_file(dir.path(), "race-1.csv", "a,b\r\n"), "race-1.csv");
  EXPECT_EQ(dir.read("race-1.csv"), "a,b\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(dir.path())) {
    ++files;
  }
  EXPECT_EQ(files, 1) << "no temporary file stays behind";
  // The mask can only be read by setting it, so it is put straight back. With a mask of 022, the
  // expected mode is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat((dir.path() / "race-1.csv").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask)
      << "an ordinary new file, not the temporary file's owner-only one";
}

// race-1.csv and race-1-2.csv are both taken, so the save moves on to -3 and leaves both existing
// files as they were.
TEST(RaceSave, AnExistingFileIsNeverReplaced) {
  TempDir dir;
  dir.write("race-1.csv", "kept");
  dir.write("race-1-2.csv", "kept too");
  EXPECT_EQ(save_new_file(dir.path(), "race-1.csv", "new"), "race-1-3.csv");
  EXPECT_EQ(dir.read("race-1.csv"), "kept");
  EXPECT_EQ(dir.read("race-1-2.csv"), "kept too");
  EXPECT_EQ(dir.read("race-1-3.csv"), "new");
}

TEST(RaceSave, ADirectoryThatIsNotThereFailsWithTheFileError) {
  TempDir dir;
  try {
    save_new_file(dir.path() / "missing", "race-1.csv", "x");
    // Reached only if the save returned rather than threw.
    FAIL() << "saved into a missing directory";
  } catch (const ProgramError& error) {
    // Any other exception type escapes the catch and fails the test.
    EXPECT_EQ(error.code(), error_code::file_not_found);
  }
}

}  // namespace
}  // namespace brantwood::testing
