/*
 * Drives a TerminalConsole over a PseudoTerminal. Each test opens a console on the pty's terminal
 * end, types bytes with pty.type, and reads the resulting keys back through wait_key or poll_key.
 * It can also collect what the console drew, using pty.sync and pty.output. Signals are raised
 * inside the test process, and the console reports a recorded one as an Interrupted exception at
 * its next wait, pause or poll. Tests also check what the console leaves behind on the terminal
 * when it closes or crashes.
 */
#include "terminal/terminal_console.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/keys.h"
#include "terminal/pseudo_terminal.h"

namespace brantwood {
namespace {

using testing::PseudoTerminal;

// Shorthands so the table below can list expected keys compactly: an extended key by its scan
// code, and an ordinary key by its character.
Key ext(int scan) { return Key::extended(scan); }
Key plain(char character) { return Key::ordinary(character); }

// The pty's one terminal descriptor serves as both the console's input and its output, so keys
// typed into the pty reach the console and everything it draws can be read back from the pty.
TerminalConnection connection_to(const PseudoTerminal& pty, std::string type) {
  return {pty.terminal_fd(), pty.terminal_fd(), std::move(type)};
}

class TerminalConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window size must come from the terminal, as in real use.
    unsetenv("LINES");
    unsetenv("COLUMNS");
  }
};

using KeyTyping = std::pair<std::string, Key>;

// One terminal type and the byte sequences it sends, each paired with the Key that wait_key must
// return for it.
struct TerminalKeys {
  const char* type;
  std::vector<KeyTyping> keys;
};

// What each kind of terminal sends for the keys the program uses, as its terminal
// description (and, where the description is silent, common practice) has it.
const std::vector<TerminalKeys>& keys_by_terminal() {
  // Built once on first call and returned by reference, so every pass of the test loop reads the
  // same table.
  static const std::vector<TerminalKeys> table = {
      {"xterm-256color",
       {{"\x1bOA", ext(72)},
        {"\x1bOB", ext(80)},
        {"\x1bOD", ext(75)},
        {"\x1bOC", ext(77)},
        {"\x1bOH", ext(71)},
        {"\x1bOF", ext(79)},
        {"\x1b[5~", ext(73)},
        {"\x1b[6~", ext(81)},
        {"\x1b[2~", ext(82)},
        {"\x1b[3~", ext(83)},
        {"\x1bOP", ext(59)},
        {"\x1bOQ", ext(60)},
        {"\x1bOR", ext(61)},
        {"\x1bOS", ext(62)},
        {"\x1b[15~", ext(63)},
        {"\x1b[17~", ext(64)},
        {"\x1b[18~", ext(65)},
        {"\x1b[19~", ext(66)},
        {"\x1b[20~", ext(67)},
        {"\x1b[21~", ext(68)},
        {"\r", plain('\r')},
        {"\x1bOM", plain('\r')},
        {"\x7f", plain('\b')},
        {"\b", plain('\b')},
        {"\t", plain('\t')},
        {"H", plain('H')},
        {"\xc3\xa9", plain('\x82')},
        // Cursor keys in the terminal's normal mode.
        {"\x1b[A", ext(72)},
        {"\x1b[H", ext(71)},
        {"\x1b[F", ext(79)},
        {"\x1b", plain('\x1b')},
        // Keys without a PC code of their own reach the program all the same.
        {"\x1b[Z", ext(15)},
        {"\x1b[23~", ext(133)},
        {"\x1b[24~", ext(134)},
        {"\x1b[1;5D", ext(115)},
        {"\x1b[1;5C", ext(116)},
        {"\x1b[1;3B", ext(160)},
        {"\x1b[1;2P", ext(84)},
        {"\x1b[1;2A", ext(72)},
        {"\x01", plain('\x01')},
        {"\x13", plain('\x13')},
        {std::string(1, '\0'), ext(3)},
        {"\xe2\x82\xac", ext(255)}}},
      {"screen",
       {{"\x1bOA", ext(72)},
        {"\x1bOD", ext(75)},
        {"\x1b[1~", ext(71)},
        {"\x1b[4~", ext(79)},
        {"\x1bOP", ext(59)},
        {"\x1b[21~", ext(68)},
        {"\x1b[2~", ext(82)},
        {"\x1b", plain('\x1b')},
        {"\x1b[Z", ext(15)},
        {"\x1b[1;5C", ext(116)}}},
      {"tmux-256color",
       {{"\x1bOB", ext(80)},
        {"\x1b[1~", ext(71)},
        {"\x1b[4~", ext(79)},
        {"\x1b[6~", ext(81)},
        {"\x1bOS", ext(62)},
        {"\x1b[15~", ext(63)},
        {"\x1b[3~", ext(83)},
        {"\x1b[1;5H", ext(119)}}},
      {"linux",
       {{"\x1b[A", ext(72)},   {"\x1b[B", ext(80)},   {"\x1b[D", ext(75)},  {"\x1b[C", ext(77)},
        {"\x1b[1~", ext(71)},  {"\x1b[4~", ext(79)},  {"\x1b[5~", ext(73)}, {"\x1b[6~", ext(81)},
        {"\x1b[2~", ext(82)},  {"\x1b[3~", ext(83)},  {"\x1b[[A", ext(59)}, {"\x1b[[B", ext(60)},
        {"\x1b[[C", ext(61)},  {"\x1b[[D", ext(62)},  {"\x1b[[E", ext(63)}, {"\x1b[17~", ext(64)},
        {"\x1b[21~", ext(68)}, {"\x7f", plain('\b')}, {"\r", plain('\r')},  {"\x1b", plain('\x1b')},
        {"\x1b\t", ext(15)},   {"\x1b[23~", ext(133)}}},
      // rxvt sends its modified keys otherwise; its description names them.
      {"rxvt",
       {{"\x1b[7~", ext(71)},
        {"\x1b[8~", ext(79)},
        {"\x1b[11~", ext(59)},
        {"\x1bOd", ext(115)},
        {"\x1bOc", ext(116)},
        {"\x1b[d", ext(75)},
        {"\x1b[Z", ext(15)}}},
  };
  return table;
}

// Every terminal type gets its own fresh 25x80 pty and console, so one type's key setup cannot
// leak into the next. Within a type, the sequences are typed one at a time, and each must come
// back as exactly one key, in table order.
TEST_F(TerminalConsoleTest, TerminalKeysArriveAsClassicKeys) {
  for (const TerminalKeys& terminal : keys_by_terminal()) {
    PseudoTerminal pty(25, 80);
    TerminalConsole console(connection_to(pty, terminal.type));
    for (const auto& [typed, key] : terminal.keys) {
      pty.type(typed);
      // substr(1) prints the bytes after the leading ESC. For one-byte entries such as "\r" that
      // part is empty, and the length tells them apart.
      EXPECT_EQ(console.wait_key(), key) << terminal.type << ": bytes of length " << typed.size()
                                         << " after ESC: " << typed.substr(1);
    }
  }
}

// poll_key on an empty input must return the empty Key{} at once rather than block. The two bytes
// typed next form one UTF-8 character that yields no key, so the following 'x' must be the first
// key returned.
TEST_F(TerminalConsoleTest, PollReturnsNothingWhenNoKeyWaitsAndSkipsUnusedCharacters) {
  PseudoTerminal pty(25, 80);
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  EXPECT_EQ(console.poll_key(), Key{});
  pty.type("\xc2\x85");  // a C1 control is no key
  pty.type("x");
  EXPECT_EQ(console.wait_key(), plain('x'));
}

// ESC followed at once by a letter is not merged into one key: wait_key returns the ESC first and
// then the letter as a separate ordinary key.
TEST_F(TerminalConsoleTest, AltAndALetterIsEscThenTheLetter) {
  PseudoTerminal pty(25, 80);
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  pty.type("\x1bx");
  EXPECT_EQ(console.wait_key(), plain('\x1b'));
  EXPECT_EQ(console.wait_key(), plain('x'));
}

// Each expected status is 128 plus the signal number, as a shell reports a death by signal; for
// example SIGINT, number 2, gives 130.
TEST_F(TerminalConsoleTest, StopSignalsEndTheWaitsWithTheShellsExitStatus) {
  const struct {
    int signal_number;
    int exit_status;
  } cases[] = {{SIGINT, 130},  {SIGQUIT, 131}, {SIGTERM, 143}, {SIGHUP, 129},
               {SIGUSR1, 138}, {SIGUSR2, 140}, {SIGALRM, 142}};
  // A new pty and console per signal. After the first Interrupted, pause_briefly and poll_key must
  // throw as well, so the request stays recorded once it has been reported.
  for (const auto& c : cases) {
    PseudoTerminal pty(25, 80);
    TerminalConsole console(connection_to(pty, "xterm-256color"));
    std::raise(c.signal_number);  // only recorded: the program carries on to its wait
    try {
      console.wait_key();
      // Reached only if wait_key returns normally instead of throwing.
      ADD_FAILURE() << "the wait went on after signal " << c.signal_number;
    } catch (const Interrupted& stop) {
      EXPECT_EQ(stop.signal_number(), c.signal_number);
      EXPECT_EQ(stop.exit_status(), c.exit_status);
    }
    EXPECT_THROW(console.pause_briefly(), Interrupted);
    EXPECT_THROW(console.poll_key(), Interrupted);
  }
}

// The first console is destroyed at the end of the inner block while its SIGINT is still recorded.
// The second console on the same pty must not throw, so constructing a console clears any earlier
// request.
TEST_F(TerminalConsoleTest, ANewConsoleForgetsAnEarlierStopRequest) {
  PseudoTerminal pty(25, 80);
  {
    TerminalConsole console(connection_to(pty, "xterm-256color"));
    std::raise(SIGINT);
    EXPECT_THROW(console.wait_key(), Interrupted);
  }
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  pty.type("k");
  EXPECT_EQ(console.wait_key(), plain('k'));
}

// No signal is raised here: losing the terminal alone must end the wait, reported as SIGHUP.
TEST_F(TerminalConsoleTest, AClosedTerminalEndsTheWaitAsAHangup) {
  PseudoTerminal pty(25, 80);
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  pty.hang_up();
  try {
    console.wait_key();
    ADD_FAILURE() << "the wait went on without a terminal";
  } catch (const Interrupted& stop) {
    EXPECT_EQ(stop.signal_number(), SIGHUP);
  }
}

// The key waits serve as the points by which the console has sent its output. While the display is
// disabled, the written text must not reach the terminal. Once it is enabled, the same text, still
// held by the console, must appear.
TEST_F(TerminalConsoleTest, ShowsTheGridOnlyWhileTheDisplayIsEnabled) {
  PseudoTerminal pty(25, 80);
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  console.set_display_enabled(false);
  console.write_text("DRAWN WHILE BLANKED");
  pty.type("a");
  ASSERT_EQ(console.wait_key(), plain('a'));
  pty.sync();
  EXPECT_EQ(pty.output().find("DRAWN WHILE BLANKED"), std::string::npos);

  console.set_display_enabled(true);
  pty.type("b");
  ASSERT_EQ(console.wait_key(), plain('b'));
  pty.sync();
  EXPECT_NE(pty.output().find("DRAWN WHILE BLANKED"), std::string::npos);
}

// The text is written at 25x80 and must survive a shrink below the minimum size and a later
// growth.
TEST_F(TerminalConsoleTest, TooSmallATerminalShowsANoticeRefusesKeysAndLosesNothing) {
  PseudoTerminal pty(25, 80);
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  console.place_cursor(12, 30);
  console.write_text("KEPT ACROSS RESIZES");
  pty.type("a");
  ASSERT_EQ(console.wait_key(), plain('a'));

  // The resize comes while the program waits with no key typed, as in real use.
  pty.resize(20, 60);
  std::raise(SIGWINCH);
  // pause_briefly gives the console the chance to act on the recorded SIGWINCH and draw the notice
  // for the smaller size.
  console.pause_briefly();
  // sync returns the length of the output collected so far, used below as the offset where output
  // produced after the shrink begins.
  const std::size_t small_from = pty.sync();
  EXPECT_NE(pty.output().find("Please enlarge the terminal to 80x24"), std::string::npos);
  // A key typed blind under the notice is refused with a bell.
  pty.type("b");
  // The typed 'b' is refused rather than returned, so each poll yields Key{}. The loop polls up to
  // 1000 times until a bell shows up after small_from, giving the console time to read the key.
  for (int poll = 0; poll < 1000 && pty.output().find('\a', small_from) == std::string::npos;
       ++poll) {
    ASSERT_EQ(console.poll_key(), Key{});
    pty.sync();
  }
  EXPECT_NE(pty.output().find('\a', small_from), std::string::npos);

  pty.resize(30, 100);
  std::raise(SIGWINCH);
  // This poll lets the console handle the growth and produces no key. The 'c' typed next is then
  // accepted normally, and the kept text must be drawn again after small_from.
  EXPECT_EQ(console.poll_key(), Key{});
  pty.type("c");
  ASSERT_EQ(console.wait_key(), plain('c'));
  pty.sync();
  EXPECT_NE(pty.output().find("KEPT ACROSS RESIZES", small_from), std::string::npos);
}

// Checks what close_keeping_screen leaves on the terminal: the last picture printed once, rows up
// to the last written one, and the terminal settings from before the console was opened.
TEST_F(TerminalConsoleTest, ClosingLeavesThePictureAndTheTerminalSettings) {
  PseudoTerminal pty(25, 80);
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminal_fd(), &before), 0);
  TerminalConsole console(connection_to(pty, "xterm-256color"));
  ASSERT_EQ(console.color_depth(), ColorDepth::sixteen);
  console.set_colors(15, 1, 1);
  console.clear_screen();
  console.place_cursor(10, 1);
  console.write_text("CLOSING PICTURE");
  // Output before this offset is the console's own drawing while open; only what follows it is
  // checked as the output of closing.
  const std::size_t open_output = pty.sync();
  termios open{};
  ASSERT_EQ(tcgetattr(pty.terminal_fd(), &open), 0);
  ASSERT_NE(before.c_iflag & IXON, 0U) << "a terminal starts with flow control on";
  EXPECT_EQ(open.c_iflag & IXON, 0U) << "Ctrl-S must not freeze the program's output";

  console.close_keeping_screen();
  console.close_keeping_screen();  // a second close changes nothing
  pty.sync();
  std::string after_close;
  for (const char character : pty.output().substr(open_output)) {
    if (character != '\r') {  // the terminal may add carriage returns of its own
      after_close.push_back(character);
    }
  }
  const std::size_t picture = after_close.find("\x1b[0;97;44mCLOSING PICTURE");
  ASSERT_NE(picture, std::string::npos);
  // The match starts its text 10 bytes in, so searching from picture + 20 skips this copy, and any
  // hit has to be a second copy.
  EXPECT_EQ(after_close.find("CLOSING PICTURE", picture + 20), std::string::npos)
      << "the picture is printed once";
  // Rows 1 to 10 (the last one written), each ended by a reset and a line end.
  std::size_t row_ends = 0;
  // at is incremented after each match, so the next search starts past it; every
  // reset-plus-newline is counted once.
  for (std::size_t at = 0; (at = after_close.find("\x1b[0m\n", at)) != std::string::npos; ++at) {
    ++row_ends;
  }
  EXPECT_EQ(row_ends, 10U);

  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminal_fd(), &after), 0);
  EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), before.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_EQ(after.c_iflag & IXON, before.c_iflag & IXON);
  // Once closed, the console refuses to wait for keys.
  EXPECT_THROW(console.wait_key(), std::logic_error);
}

// A console alive at the moment of a crash must restore the normal screen and the terminal modes
// before the process dies of the signal.
TEST_F(TerminalConsoleTest, ACrashGivesTheTerminalBackBeforeTakingItsCourse) {
  // The child of a "fast" death test shares this process's pseudo-terminal.
  GTEST_FLAG_SET(death_test_style, "fast");
  PseudoTerminal pty(25, 80);
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminal_fd(), &before), 0);
  // Forking while the reader thread runs (or is still starting) can leave the child
  // waiting for a lock that thread held, as the sanitizers' allocator does.
  pty.pause_reading();
  // The child creates the console and raises SIGSEGV. KilledBySignal requires the child to end by
  // that same signal, so the console's restoring handler must let the crash take its course
  // afterwards.
  EXPECT_EXIT(
      {
        TerminalConsole console(connection_to(pty, "xterm-256color"));
        std::raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // The parent shares the pty with the child, so the child's restoring output and its terminal
  // settings are visible here.
  pty.resume_reading();
  pty.sync();
  EXPECT_NE(pty.output().find("\x1b[?1049l"), std::string::npos) << "the normal screen is back";
  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminal_fd(), &after), 0);
  EXPECT_EQ(after.c_lflag & (ICANON | ECHO), before.c_lflag & (ICANON | ECHO));
}

// unusable_reason is static and is checked without opening a console. The pipe ends stand in as
// descriptors that are not terminals, once for input and once for output.
TEST_F(TerminalConsoleTest, ExplainsWhyATerminalCannotBeUsed) {
  PseudoTerminal pty(25, 80);
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const int tty = pty.terminal_fd();
  const struct {
    TerminalConnection connection;
    const char* reason;  // a part of the explanation; empty when the terminal is usable
  } cases[] = {
      {{pipe_ends[0], tty, "xterm-256color"}, "standard input is not a terminal"},
      {{tty, pipe_ends[1], "xterm-256color"}, "standard output is not a terminal"},
      {{tty, tty, "no-such-terminal-type"}, "\"no-such-terminal-type\" is unknown"},
      {{tty, tty, "dumb"}, "\"dumb\" cannot place the cursor"},
      {{tty, tty, "xterm-256color"}, ""},
      {{tty, tty, "linux"}, ""},
  };
  for (const auto& c : cases) {
    const auto reason = TerminalConsole::unusable_reason(c.connection);
    // An empty reason marks a usable connection. gtest evaluates the streamed message only when
    // the expectation fails, which happens only when reason holds a value, so *reason is safe
    // there.
    if (*c.reason == '\0') {
      EXPECT_FALSE(reason.has_value()) << c.connection.terminal_type << ": " << *reason;
    } else {
      ASSERT_TRUE(reason.has_value()) << c.reason;
      EXPECT_NE(reason->find(c.reason), std::string::npos) << *reason;
      EXPECT_EQ(reason->find('\n'), std::string::npos) << "one line";
    }
  }
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  pty.sync();
  // The check for usability must not draw anything on the terminal, so no escape byte may appear
  // in its output.
  EXPECT_EQ(pty.output().find("\x1b"), std::string::npos) << "the check writes nothing";
}

}  // namespace
}  // namespace brantwood
