#include "terminal/terminal_console.h"

#include <poll.h>
#include <termios.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "system/descriptor_io.h"
#include "terminal/curses_include.h"
#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_picture.h"
#include "text/utf8.h"

namespace brantwood {
namespace {

// Long enough that a human's Esc is not mistaken for the start of an arrow key's
// sequence, short enough that Esc answers at once (curses waits a whole second).
constexpr int escape_delay_ms = 25;
constexpr int pause_ms = 50;
constexpr long nanoseconds_per_millisecond = 1'000'000;
constexpr int milliseconds_per_second = 1000;

// The capabilities that undo what curses did to the terminal, for a crash that gives no
// time for curses to do it: normal attributes, visible cursor, cursor keys back to normal
// mode, the normal screen.
constexpr std::array<const char*, 4> reset_capabilities = {"sgr0", "cnorm", "rmkx", "rmcup"};

// What the terminal needs again when the program continues after Ctrl-Z: the full-screen
// mode and the cursor keys' application mode.
constexpr std::array<const char*, 2> enter_capabilities = {"smcup", "smkx"};

// The named string capabilities the terminal has, one after another.
template <std::size_t count>
std::string joined_capabilities(const std::array<const char*, count>& names) {
  std::string sequence;
  for (const char* name : names) {
    const char* value = tigetstr(name);
    if (string_capability_present(value)) {
      sequence += value;
    }
  }
  return sequence;
}

std::string crash_reset_sequence() { return joined_capabilities(reset_capabilities) + "\r\n"; }

bool no_color_requested() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

std::FILE* open_stream(int fd, const char* mode) {
  const int copy = ::dup(fd);
  if (copy < 0) {
    return nullptr;
  }
  std::FILE* stream = ::fdopen(copy, mode);
  if (stream == nullptr) {
    ::close(copy);
  }
  return stream;
}

void teach_key_sequences() {
  for (const KeySequence& entry : common_key_sequences()) {
    if (key_defined(entry.sequence.c_str()) == 0) {
      define_key(entry.sequence.c_str(), entry.curses_code);
    }
  }
  // The modified keys replace what the description calls them: curses would give them
  // codes of its own that mean nothing to the program.
  for (const KeyCapability& capability : modified_key_capabilities()) {
    const char* sequence = tigetstr(capability.name.c_str());
    if (string_capability_present(sequence)) {
      define_key(sequence, capability.curses_code);
    }
  }
  for (const KeySequence& entry : modified_key_sequences()) {
    define_key(entry.sequence.c_str(), entry.curses_code);
  }
}

void turn_off_flow_control(int terminal_fd) {
  // Ctrl-S would otherwise freeze every output (and a stop request's last picture behind
  // it) until Ctrl-Q; with flow control off both arrive as keys. curses keeps the modes
  // as its program mode, so they come back after a suspension, and gives back the
  // terminal's own when the program ends or is suspended.
  termios modes{};
  if (tcgetattr(terminal_fd, &modes) != 0) {
    return;
  }
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (tcsetattr(terminal_fd, TCSANOW, &modes) == 0) {
    def_prog_mode();
  }
}

void set_up_input() {
  // cbreak rather than raw: Ctrl-C and Ctrl-Z stay signals, so the user can always stop
  // or suspend the program.
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) {
    set_escdelay(escape_delay_ms);
  }
  teach_key_sequences();
}

}  // namespace

TerminalConsole::TerminalConsole(const TerminalConnection& connection)
    : input_fd_(connection.input_fd), output_fd_(connection.output_fd) {
  unicode_ = take_character_type_from_locale();
  if (const char* dump = std::getenv("BRANTWOOD_SCREEN_DUMP")) {
    screen_dump_path_ = dump;
  }
  // Our handlers go in before curses starts, so curses leaves the stop signals, the
  // window size and Ctrl-Z to us.
  signals_ = std::make_unique<SignalGuard>(connection.input_fd, connection.output_fd);
  events_ = std::make_unique<TerminalEvents>(connection.input_fd);
  start_curses(connection);
  set_up_input();
  turn_off_flow_control(connection.input_fd);
  set_up_output();
  SignalGuard::set_crash_reset_sequence(crash_reset_sequence());
}

TerminalConsole::~TerminalConsole() {
  if (!closed_) {
    closed_ = true;
    release_terminal();
  }
}

void TerminalConsole::start_curses(const TerminalConnection& connection) {
  input_ = open_stream(connection.input_fd, "r");
  output_ = open_stream(connection.output_fd, "w");
  if (input_ != nullptr && output_ != nullptr) {
    const char* type =
        connection.terminal_type.empty() ? nullptr : connection.terminal_type.c_str();
    // The size comes from the terminal itself, never from LINES and COLUMNS left over
    // in the environment.
    use_tioctl(TRUE);
    screen_ = newterm(type, output_, input_);
  }
  if (screen_ == nullptr) {
    release_terminal();
    throw std::runtime_error("the terminal cannot be used for the full-screen display");
  }
  set_term(screen_);
}

void TerminalConsole::set_up_output() {
  capabilities_ = TerminalCapabilities::of_current_terminal();
  const bool has_colors =
      !capabilities_.set_foreground.empty() && !capabilities_.set_background.empty();
  depth_ = color_depth_for(has_colors, capabilities_.colors, no_color_requested());
  painter_ = std::make_unique<TerminalPainter>(capabilities_, depth_);
  // Curses switches to the full-screen mode and blanks it once; every picture after
  // that is the painter's.
  wrefresh(stdscr);
  measure_terminal();
  events_->set_program_mode(output_fd_, crash_reset_sequence(),
                            joined_capabilities(enter_capabilities));
}

void TerminalConsole::release_terminal() {
  if (screen_ != nullptr) {
    if (painter_) {
      write_to_terminal(painter_->leave());
    }
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
  }
  for (std::FILE** stream : {&input_, &output_}) {
    if (*stream != nullptr) {
      std::fclose(*stream);
      *stream = nullptr;
    }
  }
  events_.reset();
  signals_.reset();
}

void TerminalConsole::close_keeping_screen() {
  if (closed_) {
    return;
  }
  closed_ = true;
  const std::string picture = screen_as_sgr_text(grid(), depth_, unicode_);
  release_terminal();
  // A terminal that is gone leaves nobody to read the picture: nothing to report.
  static_cast<void>(write_all(output_fd_, picture));
}

void TerminalConsole::tone(int /*hertz*/, int /*ticks*/) {
  // A terminal has no speaker to tune; its bell is the nearest thing.
  bell();
}

void TerminalConsole::bell() {
  if (screen_ != nullptr) {
    write_to_terminal(capabilities_.bell.empty() ? std::string("\a") : capabilities_.bell);
  }
}

std::string TerminalConsole::time_of_day() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, sizeof "HH:MM:SS"> text{};
  std::strftime(text.data(), text.size(), "%H:%M:%S", &local);
  return text.data();
}

void TerminalConsole::pause_briefly() {
  SignalGuard::throw_if_stop_requested();
  take_terminal_events();
  render_if_changed();
  sleep_until_input(pause_ms, false);
  SignalGuard::throw_if_stop_requested();
}

void TerminalConsole::wait_for_next_second(bool key_ends_wait) {
  SignalGuard::throw_if_stop_requested();
  take_terminal_events();
  render_if_changed();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // One millisecond past the next whole second, so the clock reads the new second.
  const int to_next_second =
      milliseconds_per_second - static_cast<int>(now.tv_nsec / nanoseconds_per_millisecond) + 1;
  sleep_until_input(to_next_second, key_ends_wait);
  SignalGuard::throw_if_stop_requested();
}

}  // namespace brantwood
