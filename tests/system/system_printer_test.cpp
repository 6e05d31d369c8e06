/*
 * Tests SystemPrinter by putting a private bin directory first on PATH and installing shell
 * scripts named lpstat and lp there, which record what they were given into files in the temporary
 * directory. Each test prints a page through write_text and form_feed, then checks where the page
 * went: to the printer that lpstat names, or appended to the private sheet file. Failures,
 * timeouts and stop requests must arrive as a ProgramError with a given code and wording, and the
 * page must still be kept. The page text and title carry shell syntax, so any shell that expanded
 * them would leave a trace. SetUp saves PATH and TearDown restores it, so each test starts from
 * the caller's PATH.
 */
#include "system/system_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "screen/program_error.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"
#include "system/stop_request.h"

namespace brantwood {
namespace {

namespace fs = std::filesystem;
using testing::give_to_ordinary_user;
using testing::ordinary_user;
using testing::TempDir;

// Long enough for a shell script's start on a loaded machine, short enough to wait for.
constexpr std::chrono::milliseconds test_time_limit{500};

// A page whose text a shell would act on: it would create the file "PWNED" in the
// directory given.
std::string page_text(const fs::path& directory) {
  // A command substitution that would create PWNED in the given directory if a shell ever expanded
  // the text, so the file's absence shows the text was passed through untouched.
  const std::string trap = "$(touch '" + (directory / "PWNED").string() + "')";
  // The backticks, semicolons, quotes, redirection and pipe add more syntax a shell would act on;
  // the page ends in a form feed and a line end, which print_page strips and form_feed puts back.
  return "    Smith & Sons " + trap + "; rm -rf x `id` 'quoted' \"double\"\n" +
         "    Card 4111 1111 1111 1111; $HOME > out.txt | cat\n" +
         "    Total registion fee: $30.00\n" + "\f\n";
}

// Stand-ins for the spooler's programs, first on PATH: lpstat reports what the test
// wants, lp records its arguments, its environment's LC_ALL and the page it reads.
class SystemPrinterTest : public ::testing::Test {
 protected:
  // Only /usr/bin and /bin follow the scripts' directory, which is enough for sh, cat, printf and
  // sleep while keeping any real lpstat or lp out of reach.
  void SetUp() override {
    const char* path = std::getenv("PATH");
    saved_path_ = path == nullptr ? std::nullopt : std::optional<std::string>(path);
    fs::create_directory(programs());
    setenv("PATH", (programs().string() + ":/usr/bin:/bin").c_str(), 1);
  }
  // An unset PATH is restored as unset rather than as an empty value, so later tests see exactly
  // what the process had before.
  void TearDown() override {
    if (saved_path_) {
      setenv("PATH", saved_path_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }

  // Lies inside the temporary directory, so it is removed with it.
  fs::path programs() const { return work.path() / "bin"; }
  // Where the scripts write what they saw; a file missing here means that script never ran that
  // far.
  fs::path recorded(const char* name) const { return work.path() / name; }
  std::string sheet_file() const { return (work.path() / "order-sheet.txt").string(); }

  // owner_all gives the owner read, write and execute; without execute permission the search on
  // PATH would not run the script.
  void install_program(const std::string& name, const std::string& body) const {
    const fs::path file = programs() / name;
    work.write("bin/" + name, "#!/bin/sh\n" + body);
    fs::permissions(file, fs::perms::owner_all);
  }
  // The report is placed inside single quotes in the script, so it must contain no single quote;
  // LC_ALL is recorded so the test can check the locale lpstat ran under.
  void install_lpstat(const std::string& report) const {
    install_program("lpstat", "echo \"$LC_ALL\" > '" + recorded("lpstat-locale").string() +
                                  "'\nprintf '%s\\n' '" + report + "'\n");
  }
  // Writes each argument on a line of its own, copies all of standard input into lp-page, and
  // exits with the given status.
  void install_lp(int exit_status) const {
    install_program("lp", "printf '%s\\n' \"$@\" > '" + recorded("lp-arguments").string() +
                              "'\ncat > '" + recorded("lp-page").string() + "'\nexit " +
                              std::to_string(exit_status) + "\n");
  }

  // Both time limits are 0.5 seconds; the timeout messages below show lpstat and lp are each held
  // to that limit.
  SystemPrinterSettings settings(const std::string& title = "Order sheet") const {
    return {title, sheet_file(), test_time_limit, test_time_limit};
  }

  // Prints the page; the printer is returned to tell where the page went.
  SystemPrinter print_page(const std::string& title = "Order sheet") const {
    SystemPrinter printer(settings(title));
    const std::string page = page_text(work.path());
    // The page minus its final form feed and line end; the first test shows lp then receives the
    // text ending at the form feed, and the file tests show the sheet file gets the form feed and
    // line end.
    printer.write_text(page.substr(0, page.size() - 2));  // all but the form feed's line
    printer.form_feed();
    return printer;
  }

  // Prints the page, which must fail; returns the error.
  ProgramError failed_print(const std::string& why) const {
    // The error is returned by value so each test can check its code and text after the printer is
    // gone.
    try {
      print_page();
    } catch (const ProgramError& error) {
      return error;
    }
    // ADD_FAILURE does not stop the test; the empty error with code 0 lets the caller continue,
    // and its own checks then fail as well.
    ADD_FAILURE() << why << ": no error";
    return ProgramError(0, "");
  }

  // Owns the temporary directory that holds the scripts, the recorded files and the sheet file.
  TempDir work;

 private:
  // Empty when PATH was not set at all.
  std::optional<std::string> saved_path_;
};

// Binary mode keeps the form feed and line ends exactly as written; a file that cannot be opened
// reads as an empty string.
std::string read_file(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// The page ends at its form feed: a line end after it would make a queue with a driver
// print a second, blank page.
TEST_F(SystemPrinterTest, APageGoesToTheDefaultPrinterEndingAtItsFormFeed) {
  install_lpstat("system default destination: office");
  install_lp(0);
  // The title carries the same trap plus backticks; lp must receive it as one argument, unchanged.
  const std::string title = "Order of $(touch '" + (work.path() / "PWNED").string() + "') `id`";
  const SystemPrinter printer = print_page(title);

  const std::string page = page_text(work.path());
  // Exactly one character shorter than the page: lp gets it ending at the form feed, with no line
  // end after it.
  EXPECT_EQ(read_file(recorded("lp-page")), page.substr(0, page.size() - 1));
  EXPECT_EQ(printer.last_page_destination(),
            (PageDestination{PageDestination::Kind::printer, "office"}));
  // One argument per line: -s, -t and then the title.
  EXPECT_EQ(read_file(recorded("lp-arguments")), "-s\n-t\n" + title + "\n");
  // lpstat must have run with LC_ALL set to C.
  EXPECT_EQ(read_file(recorded("lpstat-locale")), "C\n");
  EXPECT_FALSE(fs::exists(work.path() / "PWNED")) << "no shell read the text";
  // When the printer takes the page, no sheet file is written.
  EXPECT_FALSE(fs::exists(sheet_file()));
}

// A spooler that asks for a password reads and writes the controlling terminal, right
// through the form on the screen; in a session of their own, lpstat and lp have none.
TEST_F(SystemPrinterTest, TheSpoolersProgramsRunWithoutTheTerminal) {
  // Each writes whether it leads a session of its own: its session id is its own pid.
  const std::string session_check = "[ \"$(cut -d' ' -f6 /proc/$$/stat)\" = \"$$\" ] && echo own";
  // lpstat checks its session before printing its report.
  install_program("lpstat", session_check + " > '" + recorded("lpstat-session").string() +
                                "'\necho 'system default destination: office'\n");
  // lp reads the whole page first, so the printer sees every byte taken before the check runs.
  install_program("lp", "cat > /dev/null\n" + session_check + " > '" +
                            recorded("lp-session").string() + "'\nexit 0\n");
  print_page();
  EXPECT_EQ(read_file(recorded("lpstat-session")), "own\n");
  EXPECT_EQ(read_file(recorded("lp-session")), "own\n");
}

TEST_F(SystemPrinterTest, WithoutADefaultPrinterPagesGoToAPrivateFile) {
  // nullptr stands for having no lpstat at all, which must also lead to the sheet file.
  const char* reports[] = {"no system default destination", nullptr};
  for (const char* report : reports) {
    // Each round starts with no sheet file and the lpstat for that round only.
    fs::remove(sheet_file());
    fs::remove(programs() / "lpstat");
    if (report != nullptr) {
      install_lpstat(report);
    }
    install_lp(0);
    print_page();
    // Two pages are printed so the check below shows the second is appended after the first rather
    // than replacing it.
    const SystemPrinter printer = print_page();

    EXPECT_EQ(read_file(sheet_file()), page_text(work.path()) + page_text(work.path()))
        << (report ? report : "no lpstat");
    EXPECT_EQ(printer.last_page_destination(),
              (PageDestination{PageDestination::Kind::file, "order-sheet.txt"}));
    // Only the mode bits are compared: read and write for the owner, nothing for group or others.
    EXPECT_EQ(fs::status(sheet_file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // lp-page is never written, so lp was not started at all.
    EXPECT_FALSE(fs::exists(recorded("lp-page"))) << "lp was not called";
  }
}

// The card details must not stay readable to others because an earlier file was.
TEST_F(SystemPrinterTest, AnExistingSheetFileOfTheUsersOwnIsMadePrivate) {
  install_lpstat("no system default destination");
  work.write("order-sheet.txt", "earlier page\n");
  // Mode 0644 before printing, readable by group and others.
  fs::permissions(sheet_file(), fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read);
  print_page();
  // The earlier page is kept and the new one appended after it.
  EXPECT_EQ(read_file(sheet_file()), "earlier page\n" + page_text(work.path()));
  EXPECT_EQ(fs::status(sheet_file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SystemPrinterTest, ALinkedOrForeignSheetFileIsRefusedAndThePageNotSaved) {
  install_lpstat("no system default destination");
  work.write("elsewhere.txt", "someone's file\n");
  const auto foreign_user = ordinary_user();
  // Handing a file to another user needs root and an ordinary user to hand it to.
  const bool can_show_foreign = ::geteuid() == 0 && foreign_user.has_value();
  const struct {
    const char* why;
    std::function<void()> prepare;
    const char* detail;
  } cases[] = {
      {"a link to a file", [&] { fs::create_symlink(work.path() / "elsewhere.txt", sheet_file()); },
       "is a symbolic link, which is not followed"},
      {"a link to no file yet", [&] { fs::create_symlink(work.path() / "new.txt", sheet_file()); },
       "is a symbolic link, which is not followed"},
      {"another user's file",
       [&] {
         work.write("order-sheet.txt", "");
         give_to_ordinary_user(sheet_file());
       },
       "belongs to another user"},
  };
  for (const auto& c : cases) {
    if (std::string(c.why) == "another user's file" && !can_show_foreign) {
      // Without root the case is skipped, so on an ordinary account only the two link cases run.
      continue;  // only root can make a file that belongs to another user
    }
    // Clears the previous case's link or file before preparing the next one.
    fs::remove(sheet_file());
    c.prepare();
    const ProgramError error = failed_print(c.why);
    EXPECT_EQ(error.code(), error_code::permission_denied) << c.why;
    // The message names the file, its directory and the reason, then says the page was not saved.
    const std::string expected =
        "order-sheet.txt in " + work.path().string() + " " + c.detail + "\nThe page was not saved.";
    EXPECT_NE(std::string(error.what()).find(expected), std::string::npos)
        << c.why << ": [" << error.what() << "]";
    // The link's target keeps its contents, so nothing was written through the link.
    EXPECT_EQ(read_file(work.path() / "elsewhere.txt"), "someone's file\n") << c.why;
    // A link pointing at no file must not cause its target to be created.
    EXPECT_FALSE(fs::exists(work.path() / "new.txt")) << c.why;
  }
}

// Whatever goes wrong with the spooler, the page is kept in the sheet file and the
// report says why the spooler failed, in its own words where it gave any.
TEST_F(SystemPrinterTest, ASpoolerThatFailsKeepsThePageInTheSheetFile) {
  install_lpstat("system default destination: office");
  const struct {
    // The first case reports only the first line from standard error; in the second, from "\n
    // \033[2Jcleared\r\n" the blank line, leading spaces, the escape character and the carriage
    // return are dropped, leaving "[2Jcleared".
    const char* lp_body;  // empty: no lp at all
    int code;
    const char* reason;
  } cases[] = {
      {"cat > /dev/null\necho 'lp: Destination \"office\" is not accepting jobs.' >&2\n"
       "echo 'second line' >&2\nexit 1\n",
       error_code::device_fault,
       "The print spooler refused the page: lp: Destination \"office\" is not accepting jobs."},
      {"cat > /dev/null\nprintf '\\n  \\033[2Jcleared\\r\\n' >&2\nexit 1\n",
       error_code::device_fault, "The print spooler refused the page: [2Jcleared"},
      {"cat > /dev/null\nexit 3\n", error_code::device_fault,
       "The print spooler refused the page: lp ended with status 3"},
      {"exit 0\n", error_code::device_fault,
       "The print spooler refused the page: lp did not read the whole page"},
      {"kill -9 $$\n", error_code::device_fault,
       "The print spooler refused the page: lp was ended by a signal"},
      {"", error_code::device_io_error, "The print spooler cannot be started"},
  };
  for (const auto& c : cases) {
    fs::remove(programs() / "lp");
    fs::remove(sheet_file());
    // An empty body installs no lp, which must give device_io_error instead of device_fault.
    if (*c.lp_body != '\0') {
      install_program("lp", c.lp_body);
    }
    SystemPrinter printer(settings());
    // One mebibyte is more than a Linux pipe holds, so an lp that exits without reading cannot
    // leave the printer blocked on the write; the true argument ends the text with a line end, as
    // the file check shows.
    printer.write_text(std::string(1 << 20, 'x'), true);  // more than a pipe holds
    try {
      printer.form_feed();
      ADD_FAILURE() << c.reason << ": no error";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), c.code) << c.reason;
      const std::string expected = std::string(c.reason);
      // The reason must open the message.
      EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
      // After it, every case says where the page was saved.
      EXPECT_NE(std::string(error.what())
                    .find("\nThe page was saved to order-sheet.txt in " + work.path().string()),
                std::string::npos)
          << error.what();
    }
    // The whole page is in the sheet file, even when lp took part of it first.
    EXPECT_EQ(read_file(sheet_file()), std::string(1 << 20, 'x') + "\n\f\n") << c.reason;
    EXPECT_EQ(printer.last_page_destination(),
              (PageDestination{PageDestination::Kind::file, "order-sheet.txt"}));
  }
}

TEST_F(SystemPrinterTest, ASpoolerThatHangsTimesOutAndKeepsThePage) {
  // Each case lets either lpstat or lp hang: lpstat silent, lpstat answering but not exiting, lp
  // reading but not exiting, or lp never reading.
  const struct {
    const char* lpstat_body;
    const char* lp_body;
    const char* reason;
  } cases[] = {
      {"sleep 30\n", "cat > /dev/null\n",
       "The print spooler did not answer: lpstat gave no answer within 0.5 seconds."},
      {"echo 'system default destination: office'\nexec sleep 30\n", "cat > /dev/null\n",
       "The print spooler did not answer: lpstat gave no answer within 0.5 seconds."},
      {"echo 'system default destination: office'\n", "cat > /dev/null\nsleep 30\n",
       "The print spooler did not answer: lp did not take the page within 0.5 seconds."},
      {"echo 'system default destination: office'\n", "sleep 30\n",
       "The print spooler did not answer: lp did not take the page within 0.5 seconds."},
  };
  for (const auto& c : cases) {
    fs::remove(sheet_file());
    install_program("lpstat", c.lpstat_body);
    install_program("lp", c.lp_body);
    const auto started = std::chrono::steady_clock::now();
    const ProgramError error = failed_print(c.reason);
    const auto waited = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(error.code(), error_code::device_timeout) << c.reason;
    EXPECT_EQ(std::string(error.what()).substr(0, std::string(c.reason).size()), c.reason);
    // The wait lasts at least the limit, so the timeout came from the limit and not from an early
    // error.
    EXPECT_GE(waited, test_time_limit) << c.reason;
    EXPECT_LT(waited, std::chrono::seconds(10)) << c.reason << ": the sleeping child was killed";
    // The page is kept in the sheet file after every timeout.
    EXPECT_EQ(read_file(sheet_file()), page_text(work.path())) << c.reason;
  }
}

// An lpstat that never stops writing is read only up to the bound; what it said there
// names no printer.
TEST_F(SystemPrinterTest, ASpoolerThatNeverStopsWritingIsReadUpToTheBound) {
  // exec makes lpstat itself the endless writer, so no shell is left to stop it, and the repeated
  // text names no printer.
  install_program("lpstat", "exec yes 'no system default destination'\n");
  install_lp(0);
  const SystemPrinter printer = print_page();
  EXPECT_EQ(read_file(sheet_file()), page_text(work.path()));
  EXPECT_EQ(printer.last_page_destination(),
            (PageDestination{PageDestination::Kind::file, "order-sheet.txt"}));
}

TEST_F(SystemPrinterTest, ALpThatLeavesAChildBehindIsNotWaitedFor) {
  install_lpstat("system default destination: office");
  // The background sleep outlives lp; finishing well under its 30 seconds shows printing ends when
  // lp itself exits.
  install_program("lp", "cat > /dev/null\nsleep 30 &\nexit 0\n");
  const auto started = std::chrono::steady_clock::now();
  const SystemPrinter printer = print_page();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(printer.last_page_destination(),
            (PageDestination{PageDestination::Kind::printer, "office"}));
}

// Ctrl-C or SIGTERM while lp waits: the wait ends at once, lp is killed, the page is kept
// in the sheet file and the request stays for the program's next wait to act on.
TEST_F(SystemPrinterTest, AStopRequestEndsTheWaitForTheSpoolerAndKeepsThePage) {
  const struct {
    const char* lpstat_body;
    const char* lp_body;
    const char* why;
  } cases[] = {
      {"sleep 30\n", "cat > /dev/null\n", "lpstat hangs"},
      {"echo 'system default destination: office'\n", "cat > /dev/null\nsleep 30\n", "lp hangs"},
  };
  for (const auto& c : cases) {
    fs::remove(sheet_file());
    install_program("lpstat", c.lpstat_body);
    install_program("lp", c.lp_body);
    SystemPrinter printer(
        {"Order sheet", sheet_file(), std::chrono::seconds(20), std::chrono::seconds(20)});
    printer.write_text("page", true);
    std::thread user([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // Records SIGINT from another thread after 300 ms, while form_feed is still waiting on the
      // hanging script.
      record_stop_request(SIGINT);
    });
    const auto started = std::chrono::steady_clock::now();
    // Returns without throwing: the page goes to the sheet file instead.
    printer.form_feed();
    const auto waited = std::chrono::steady_clock::now() - started;
    user.join();

    EXPECT_LT(waited, std::chrono::seconds(5)) << c.why;
    // The request is left pending for the program to act on.
    EXPECT_EQ(pending_stop_request(), SIGINT) << c.why;
    // Cleared so later tests do not start with a stop already requested.
    clear_stop_request();
    EXPECT_EQ(read_file(sheet_file()), "page\n\f\n") << c.why;
    EXPECT_EQ(printer.last_page_destination(),
              (PageDestination{PageDestination::Kind::file, "order-sheet.txt"}));
  }
}

TEST_F(SystemPrinterTest, APageThatCannotBeKeptAfterASpoolerFailureSaysSo) {
  install_lpstat("system default destination: office");
  install_program("lp", "cat > /dev/null\necho 'lp: out of paper' >&2\nexit 1\n");
  // A directory where the sheet file should be makes the fallback fail as well.
  fs::create_directory(sheet_file());
  const ProgramError error = failed_print("lp fails, the sheet file is a directory");
  EXPECT_EQ(error.code(), error_code::device_fault);
  // The spooler's reason comes first, then the file's error with the system's wording, then the
  // note that the page is lost.
  EXPECT_EQ(std::string(error.what()),
            "The print spooler refused the page: lp: out of paper\norder-sheet.txt in " +
                work.path().string() +
                " cannot be opened (Is a directory)\nThe page was not saved.");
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
    SystemPrinter printer({"Order sheet", c.path, test_time_limit, test_time_limit});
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
