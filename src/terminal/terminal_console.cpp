#include "terminal/terminal_console.h"

#include <langinfo.h>
#include <termios.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "system/descriptor_io.h"
#include "terminal/curses_include.h"
#include "terminal/terminal_keys.h"
#include "terminal/terminal_picture.h"

namespace brantwood {
namespace {

// Long enough that a human's Esc is not mistaken for the start of an arrow key's
// sequence, short enough that Esc answers at once (curses waits a whole second).
constexpr int escape_delay_ms = 25;
constexpr long pause_ns = 50'000'000;

// The capabilities that undo what curses did to the terminal, for a crash that gives no
// time for curses to do it: normal attributes, visible cursor, cursor keys back to normal
// mode, the normal screen.
constexpr const char* reset_capabilities[] = {"sgr0", "cnorm", "rmkx", "rmcup"};

bool capability_present(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

std::string crash_reset_sequence() {
  std::string sequence;
  for (const char* name : reset_capabilities) {
    const char* value = tigetstr(name);
    if (capability_present(value)) {
      sequence += value;
    }
  }
  return sequence + "\r\n";
}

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
    if (capability_present(sequence)) {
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

}  // namespace

TerminalConsole::TerminalConsole(const TerminalConnection& connection)
    : output_fd_(connection.output_fd) {
  // Only the character type follows the user's locale: numbers keep the decimal point
  // the printouts rely on.
  std::setlocale(LC_CTYPE, "");
  unicode_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  // Our handlers go in before curses starts, so curses leaves SIGINT and SIGTERM to us.
  signals_ = std::make_unique<SignalGuard>(connection.input_fd, connection.output_fd);
  start_curses(connection);
  set_up_input();
  turn_off_flow_control(connection.input_fd);
  set_up_colors();
  signals_->set_crash_reset_sequence(crash_reset_sequence());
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
    screen_ = newterm(type, output_, input_);
  }
  if (screen_ == nullptr) {
    release_terminal();
    throw std::runtime_error("the terminal cannot be used for the full-screen display");
  }
  set_term(screen_);
}

void TerminalConsole::set_up_input() {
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

void TerminalConsole::set_up_colors() {
  pairs_.fill(-1);
  if (has_colors() && !no_color_requested() && start_color() == OK) {
    depth_ = color_depth_for(true, COLORS, false);
  } else {
    depth_ = ColorDepth::none;
  }
}

void TerminalConsole::release_terminal() {
  if (screen_ != nullptr) {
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
    beep();
  }
}

std::string TerminalConsole::time_of_day() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[sizeof "HH:MM:SS"];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

void TerminalConsole::pause_briefly() {
  SignalGuard::throw_if_stop_requested();
  render_if_changed();
  const timespec pause{0, pause_ns};
  nanosleep(&pause, nullptr);
  SignalGuard::throw_if_stop_requested();
}

}  // namespace brantwood
