#include "system/system_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "screen/program_error.h"
#include "support/temp_dir.h"

namespace brantwood {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A page whose text a shell would act on: it would create the file "PWNED" in the
// directory given.
std::string page_text(const fs::path& directory) {
  const std::string trap = "$(touch '" + (directory / "PWNED").string() + "')";
  return "    Smith & Sons " + trap + "; rm -rf x `id` 'quoted' \"double\"\n" +
         "    Card 4111 1111 1111 1111; $HOME > out.txt | cat\n" +
         "    Total registion fee: $30.00\n" + "\f\n";
}

// Stand-ins for the spooler's programs, first on PATH: lpstat reports what the test
// wants, lp records its arguments, its environment's LC_ALL and the page it reads.
class SystemPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path == nullptr ? std::nullopt : std::optional<std::string>(path);
    fs::create_directory(programs());
    setenv("PATH", (programs().string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override {
    if (saved_path_) {
      setenv("PATH", saved_path_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }

  fs::path programs() const { return work.path() / "bin"; }
  fs::path recorded(const char* name) const { return work.path() / name; }
  std::string sheet_file() const { return (work.path() / "order-sheet.txt").string(); }

  void install_program(const std::string& name, const std::string& body) const {
    const fs::path file = programs() / name;
    work.write("bin/" + name, "#!/bin/sh\n" + body);
    fs::permissions(file, fs::perms::owner_all);
  }
  void install_lpstat(const std::string& report) const {
    install_program("lpstat", "echo \"$LC_ALL\" > '" + recorded("lpstat-locale").string() +
                                  "'\nprintf '%s\\n' '" + report + "'\n");
  }
  void install_lp(int exit_status) const {
    install_program("lp", "printf '%s\\n' \"$@\" > '" + recorded("lp-arguments").string() +
                              "'\ncat > '" + recorded("lp-page").string() + "'\nexit " +
                              std::to_string(exit_status) + "\n");
  }

  void print_page(const std::string& title = "Order sheet") const {
    SystemPrinter printer({title, sheet_file()});
    const std::string page = page_text(work.path());
    printer.write_text(page.substr(0, page.size() - 2));  // all but the form feed's line
    printer.form_feed();
  }

  TempDir work;

 private:
  std::optional<std::string> saved_path_;
};

std::string read_file(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(SystemPrinterTest, APageGoesUnchangedToTheDefaultPrinter) {
  install_lpstat("system default destination: office");
  install_lp(0);
  const std::string title = "Order of $(touch '" + (work.path() / "PWNED").string() + "') `id`";
  print_page(title);

  EXPECT_EQ(read_file(recorded("lp-page")), page_text(work.path()));
  EXPECT_EQ(read_file(recorded("lp-arguments")), "-s\n-t\n" + title + "\n");
  EXPECT_EQ(read_file(recorded("lpstat-locale")), "C\n");
  EXPECT_FALSE(fs::exists(work.path() / "PWNED")) << "no shell read the text";
  EXPECT_FALSE(fs::exists(sheet_file()));
}

// A spooler that asks for a password reads and writes the controlling terminal, right
// through the form on the screen; in a session of their own, lpstat and lp have none.
TEST_F(SystemPrinterTest, TheSpoolersProgramsRunWithoutTheTerminal) {
  // Each writes whether it leads a session of its own: its session id is its own pid.
  const std::string session_check = "[ \"$(cut -d' ' -f6 /proc/$$/stat)\" = \"$$\" ] && echo own";
  install_program("lpstat", session_check + " > '" + recorded("lpstat-session").string() +
                                "'\necho 'system default destination: office'\n");
  install_program("lp", "cat > /dev/null\n" + session_check + " > '" +
                            recorded("lp-session").string() + "'\nexit 0\n");
  print_page();
  EXPECT_EQ(read_file(recorded("lpstat-session")), "own\n");
  EXPECT_EQ(read_file(recorded("lp-session")), "own\n");
}

TEST_F(SystemPrinterTest, WithoutADefaultPrinterPagesGoToAPrivateFile) {
  const char* reports[] = {"no system default destination", nullptr};
  for (const char* report : reports) {
    fs::remove(sheet_file());
    fs::remove(programs() / "lpstat");
    if (report != nullptr) {
      install_lpstat(report);
    }
    install_lp(0);
    print_page();
    print_page();

    EXPECT_EQ(read_file(sheet_file()), page_text(work.path()) + page_text(work.path()))
        << (report ? report : "no lpstat");
    EXPECT_EQ(fs::status(sheet_file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(recorded("lp-page"))) << "lp was not called";
  }
}

TEST_F(SystemPrinterTest, AnExistingSheetFileKeepsItsMode) {
  install_lpstat("no system default destination");
  work.write("order-sheet.txt", "earlier page\n");
  fs::permissions(sheet_file(), fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read);
  print_page();
  EXPECT_EQ(read_file(sheet_file()), "earlier page\n" + page_text(work.path()));
  EXPECT_EQ(fs::status(sheet_file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(SystemPrinterTest, ASpoolerThatFailsIsADeviceError) {
  install_lpstat("system default destination: office");
  const struct {
    const char* lp_body;  // empty: no lp at all
    const char* why;
  } cases[] = {
      {"cat > /dev/null\nexit 1\n", "lp reports a failure"},
      {"exit 0\n", "lp leaves without reading a long page"},
      {"kill -9 $$\n", "lp is killed"},
      {"", "lp is missing"},
  };
  for (const auto& c : cases) {
    fs::remove(programs() / "lp");
    if (*c.lp_body != '\0') {
      install_program("lp", c.lp_body);
    }
    SystemPrinter printer({"Order sheet", sheet_file()});
    printer.write_text(std::string(1 << 20, 'x'), true);  // more than a pipe holds
    try {
      printer.form_feed();
      ADD_FAILURE() << c.why << ": no error";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), error_code::device_io_error) << c.why;
    }
    EXPECT_FALSE(fs::exists(sheet_file())) << c.why;
  }
}

TEST_F(SystemPrinterTest, ASheetFileThatCannotBeWrittenGivesTheFileErrorsCode) {
  install_lpstat("no system default destination");
  fs::create_directory(work.path() / "a-directory");
  work.write("a-file", "");
  const struct {
    std::string path;
    int code;
  } cases[] = {
      {"/dev/full", error_code::disk_full},
      {(work.path() / "a-directory").string(), error_code::path_file_access_error},
      {(work.path() / "a-file" / "order-sheet.txt").string(), error_code::path_not_found},
  };
  for (const auto& c : cases) {
    SystemPrinter printer({"Order sheet", c.path});
    printer.write_text("page", true);
    try {
      printer.form_feed();
      ADD_FAILURE() << c.path << ": no error";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), c.code) << c.path << ": " << error.what();
    }
  }
}

TEST(DefaultDestination, IsReadFromLpstatsReport) {
  const struct {
    const char* report;
    std::optional<std::string> destination;
  } cases[] = {
      {"system default destination: office\n", "office"},
      {"system default destination: Laser_2 \n", "Laser_2"},
      {"no system default destination\n", std::nullopt},
      {"", std::nullopt},
      {"lpstat: Bad file descriptor\n", std::nullopt},
      {"system default destination: \n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(default_destination_in(c.report), c.destination) << c.report;
  }
}

}  // namespace
}  // namespace brantwood
