/*
 * Tests read_config_item and write_config_letter directly on files in a fresh temporary directory.
 * It covers the read bound, read errors, writes through symbolic links, and which mode, owner,
 * hard links and inode a rewrite keeps. Cases where permissions decide run in a forked child as
 * the ordinary user. There write_error_code turns the outcome into an exit status the parent
 * compares, and it also checks that any error detail names the file and its directory.
 */
#include "system/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/program_error.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace brantwood::testing {
namespace {

namespace fs = std::filesystem;

constexpr int not_refused = 0;
// 254 stays clear of 255, which run_as_ordinary_user returns when the child threw or could not
// switch user.
constexpr int wrong_detail = 254;

struct stat status_of(const fs::path& path) {
  struct stat status {};
  // lstat describes a symbolic link itself rather than its target.
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// The mask keeps the permission, set-id and sticky bits and drops the file type.
mode_t mode_of(const fs::path& path) { return status_of(path).st_mode & 07777; }

// The names in the directory, to see that no temporary file was left behind.
std::vector<std::string> names_in(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // Sorting lets the result be compared with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// The error code a write of the letter throws (0 for none) when the error's detail names
// the file and its directory; wrong_detail when it does not.
int write_error_code(const fs::path& file, char letter) {
  try {
    write_config_letter(file, letter);
    // It returns a value instead of asserting because it runs in a child process, whose result
    // travels back as its exit status.
    return not_refused;
  } catch (const ProgramError& error) {
    const std::string expected = file.filename().string() + " in " + file.parent_path().string();
    // The detail must contain, for example, cap.cfg in /tmp/brantwood-test-abc123/home.
    return std::string(error.what()).find(expected) == std::string::npos ? wrong_detail
                                                                         : error.code();
  }
}

class ConfigFileTest : public ::testing::Test {
 protected:
  // Each test gets its own fixture, and so its own empty directory.
  fs::path file(const std::string& name = "cap.cfg") const { return dir.path() / name; }
  TempDir dir;
};

// Both contents are at least 1 << 20 bytes. The first stops at its CR LF and gives C; the second
// has no line end and gives exactly config_read_limit characters.
TEST_F(ConfigFileTest, ReadingStopsAtTheFirstLineEndOrTheBound) {
  const struct {
    std::string content;
    std::string item;
    const char* why;
  } cases[] = {
      {"C\r\n" + std::string(1 << 20, 'x'), "C", "a long tail after the line"},
      {std::string(1 << 20, 'C'), std::string(config_read_limit, 'C'), "one line without an end"},
  };
  for (const auto& c : cases) {
    dir.write("cap.cfg", c.content);
    EXPECT_EQ(read_config_item(file()), c.item) << c.why;
  }
}

TEST_F(ConfigFileTest, ALinkToAFileThatNeverEndsIsReadOnlyUpToTheBound) {
  // Reading /dev/zero through the link never reaches an end of file, so only the bound stops it,
  // and the NUL bytes come back as item characters.
  fs::create_symlink("/dev/zero", file());
  const std::string item = read_config_item(file());
  EXPECT_EQ(item, std::string(config_read_limit, '\0'));
}

TEST_F(ConfigFileTest, ReadErrorsNameTheFileAndItsDirectory) {
  const struct {
    const char* content;  // nullptr: no file
    int code;
    std::string detail;
  } cases[] = {
      {nullptr, error_code::file_not_found,
       "cap.cfg in " + dir.path().string() + " cannot be opened"},
      {"", error_code::input_past_end, "cap.cfg in " + dir.path().string() + " is empty"},
  };
  for (const auto& c : cases) {
    // fs::remove on a missing file returns false without throwing, so the first case starts with
    // no file.
    fs::remove(file());
    if (c.content != nullptr) {
      dir.write("cap.cfg", c.content);
    }
    try {
      read_config_item(file());
      ADD_FAILURE() << c.detail << ": no error";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), c.code);
      // Only the start of the message is compared, so the detail may go on after the file and
      // directory.
      EXPECT_EQ(std::string(error.what()).substr(0, c.detail.size()), c.detail);
    }
  }
}

TEST_F(ConfigFileTest, ALinkedFileIsWrittenThroughTheLinkToItsTarget) {
  // Relative link targets resolve against the directory that holds the link, here the test
  // directory.
  fs::create_directory(dir.path() / "settings");
  const struct {
    std::vector<std::pair<std::string, std::string>> links;  // link name, where it points
    std::string target;
    const char* why;
  } cases[] = {
      {{{"cap.cfg", "settings/real.cfg"}}, "settings/real.cfg", "a relative link"},
      {{{"cap.cfg", (dir.path() / "second").string()}, {"second", "settings/real.cfg"}},
       "settings/real.cfg",
       "an absolute link to a relative one"},
      {{{"cap.cfg", "settings/not-yet.cfg"}}, "settings/not-yet.cfg", "a link to no file yet"},
  };
  for (const auto& c : cases) {
    // fs::remove deletes a link itself, not its target, so each case starts with neither links nor
    // targets.
    for (const char* name : {"cap.cfg", "second", "settings/real.cfg", "settings/not-yet.cfg"}) {
      fs::remove(file(name));
    }
    dir.write("settings/real.cfg", "M\r\n");
    for (const auto& [name, points_to] : c.links) {
      fs::create_symlink(points_to, file(name));
    }

    // In the third case the link dangles, so the write must create settings/not-yet.cfg.
    write_config_letter(file(), 'C');

    EXPECT_EQ(dir.read(c.target), "C\r\n") << c.why;
    EXPECT_TRUE(fs::is_symlink(file())) << c.why << ": the link stays a link";
    // The link's own text is unchanged; it was not replaced by a regular file.
    EXPECT_EQ(fs::read_symlink(file()), c.links.front().second) << c.why;
    EXPECT_EQ(read_config_item(file()), "C") << c.why;
  }
}

TEST_F(ConfigFileTest, AReplacedFileKeepsItsModeAndItsHardLinks) {
  for (const mode_t mode : {0600U, 0640U, 0664U, 0604U}) {
    fs::remove(file());
    dir.write("cap.cfg", "M\r\n");
    ::chmod(file().c_str(), mode);
    write_config_letter(file(), 'C');
    EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
    EXPECT_EQ(mode_of(file()), mode) << std::oct << mode;
  }

  fs::create_hard_link(file(), file("other-name.cfg"));
  write_config_letter(file(), 'M');
  // The other name sharing the new content means the write kept the same inode rather than putting
  // a new file under cap.cfg.
  EXPECT_EQ(dir.read("other-name.cfg"), "M\r\n") << "the second name sees the new content";
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"cap.cfg", "other-name.cfg"}));
}

TEST_F(ConfigFileTest, ANewFileGetsTheOrdinaryModeAndLeavesNothingBehind) {
  // 0644 is 0666 with the 022 bits cleared; the old umask is restored so later tests are
  // unaffected.
  const mode_t previous = ::umask(022);
  write_config_letter(file(), 'M');
  ::umask(previous);
  EXPECT_EQ(dir.read("cap.cfg"), "M\r\n");
  EXPECT_EQ(mode_of(file()), 0644);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"cap.cfg"});
}

TEST_F(ConfigFileTest, AnotherUsersFileKeepsItsOwner) {
  const auto user = ordinary_user();
  if (::geteuid() != 0 || !user) {
    GTEST_SKIP() << "only root can write a file that belongs to another user";
  }
  dir.write("cap.cfg", "M\r\n");
  ::chmod(file().c_str(), 0640);
  // The file becomes the ordinary user's with mode 0640, and the write made as root must keep both
  // owner and mode.
  give_to_ordinary_user(file());
  write_config_letter(file(), 'C');
  EXPECT_EQ(dir.read("cap.cfg"), "C\r\n");
  EXPECT_EQ(status_of(file()).st_uid, user->uid);
  EXPECT_EQ(status_of(file()).st_gid, user->gid);
  EXPECT_EQ(mode_of(file()), 0640);
}

// The cases where file modes decide run as an ordinary user, for whom they count.
class ConfigFileModesTest : public ConfigFileTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp also skips the test body.
    if (!ordinary_user()) {
      GTEST_SKIP() << "no ordinary user to act as";
    }
    ::chmod(dir.path().c_str(), 0755);  // the ordinary user may look inside
    fs::create_directory(home());
    // home belongs to the ordinary user, so until it is locked they may create files in it.
    give_to_ordinary_user(home());
  }
  void TearDown() override { ::chmod(home().c_str(), 0755); }  // so it can be removed

  fs::path home() const { return dir.path() / "home"; }
  fs::path home_file() const { return home() / "cap.cfg"; }
  // The ordinary user's own cap.cfg in their directory, with this content and mode.
  void give_file(const std::string& content, mode_t mode) const {
    dir.write("home/cap.cfg", content);
    give_to_ordinary_user(home_file());
    ::chmod(home_file().c_str(), mode);
  }
  // Takes away the right to write in the directory.
  void lock_directory() const { ::chmod(home().c_str(), 0555); }
};

TEST_F(ConfigFileModesTest, AReadOnlyFileIsRefusedAndLeftUntouched) {
  give_file("M\r\n", 0444);
  // The recorded inode shows later whether the file was replaced or left alone.
  const ino_t inode = status_of(home_file()).st_ino;

  // The lambda runs in the forked child as the ordinary user, and its int becomes the value of the
  // returned optional.
  EXPECT_EQ(run_as_ordinary_user([this] { return write_error_code(home_file(), 'C'); }),
            error_code::permission_denied);

  EXPECT_EQ(dir.read("home/cap.cfg"), "M\r\n");
  EXPECT_EQ(mode_of(home_file()), 0444);
  EXPECT_EQ(status_of(home_file()).st_ino, inode) << "the very same file";
  EXPECT_EQ(names_in(home()), std::vector<std::string>{"cap.cfg"});
}

TEST_F(ConfigFileModesTest, AWritableFileInALockedDirectoryIsRewrittenInPlace) {
  // The old content is longer than the new line, so a rewrite in place must also cut the file
  // short.
  give_file("M, and more than the new line holds\r\nsecond line\r\n", 0640);
  const ino_t inode = status_of(home_file()).st_ino;
  // With the directory locked, no new file can be made beside cap.cfg, so only a rewrite in place
  // can succeed.
  lock_directory();

  EXPECT_EQ(run_as_ordinary_user([this] { return write_error_code(home_file(), 'C'); }),
            not_refused);

  EXPECT_EQ(dir.read("home/cap.cfg"), "C\r\n");
  EXPECT_EQ(mode_of(home_file()), 0640);
  EXPECT_EQ(status_of(home_file()).st_ino, inode);
}

TEST_F(ConfigFileModesTest, AFileWhoseOwnerCannotBeGivenIsRewrittenInPlace) {
  // Root is needed because the file below is root's: the child, as nobody, may write it under mode
  // 0666 but cannot give a replacement file to root.
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs a file of another user that this user may write";
  }
  dir.write("home/cap.cfg", "M\r\n");  // root's file, writable by everyone
  ::chmod(home_file().c_str(), 0666);

  EXPECT_EQ(run_as_ordinary_user([this] { return write_error_code(home_file(), 'C'); }),
            not_refused);

  EXPECT_EQ(dir.read("home/cap.cfg"), "C\r\n");
  EXPECT_EQ(status_of(home_file()).st_uid, 0U) << "still root's";
  EXPECT_EQ(mode_of(home_file()), 0666);
  EXPECT_EQ(names_in(home()), std::vector<std::string>{"cap.cfg"});
}

TEST_F(ConfigFileModesTest, ALockedDirectoryWithoutTheFileIsNamedInTheError) {
  // With no cap.cfg and no right to create it, the error must still name the file and its
  // directory, or write_error_code returns 254.
  lock_directory();
  EXPECT_EQ(run_as_ordinary_user([this] { return write_error_code(home_file(), 'M'); }),
            error_code::permission_denied);
  EXPECT_FALSE(fs::exists(home_file()));
}

}  // namespace
}  // namespace brantwood::testing
