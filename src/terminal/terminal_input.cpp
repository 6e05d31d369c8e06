#include <poll.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "terminal/curses_include.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_keys.h"

namespace brantwood {
namespace {

// Input that is ready again and again without giving a key means the terminal has gone
// (its input is at end of file); waiting on would spin.
constexpr int empty_wakes_meaning_hangup = 50;

// Keys the program does not use are skipped, but a poll stops after this many so a
// flood of them cannot hold it up.
constexpr int poll_reads = 16;

constexpr char32_t first_non_ascii = 0x80;
constexpr char32_t first_non_control_above_ascii = 0xA0;  // 0x80-0x9F are C1 controls
constexpr char32_t first_printable = 0x20;
constexpr char32_t delete_character = 0x7F;
constexpr short gone = POLLHUP | POLLERR | POLLNVAL;

void require_open(bool closed) {
  if (closed) {
    throw std::logic_error("the terminal console was used after it was closed");
  }
}

void stop_as_hangup() {
  SignalGuard::request_stop(SIGHUP);
  SignalGuard::throw_if_stop_requested();
}

}  // namespace

// A poll only looks for a typed key and draws nothing: pictures are sent at the next wait
// or pause, so one that polls for type-ahead halfway through its drawing goes out whole.
Key TerminalConsole::poll_key() {
  require_open(closed_);
  SignalGuard::throw_if_stop_requested();
  take_terminal_events();
  if (auto key = next_waiting_key(poll_reads)) {
    if (!refused_under_notice()) {
      return *key;
    }
  }
  return {};
}

// Once the terminal has input, curses reads it straight away (no look for input first);
// it is asked for a key without input only while it may hold bytes read ahead.
Key TerminalConsole::wait_key() {
  require_open(closed_);
  for (;;) {
    SignalGuard::throw_if_stop_requested();
    take_terminal_events();
    render_if_changed();
    std::optional<Key> key;
    if (curses_may_hold_input_) {
      key = next_waiting_key(poll_reads);
    } else if (sleep_until_input(-1, true)) {
      key = read_ready_key();
    }
    if (key && !refused_under_notice()) {
      return *key;
    }
  }
}

// A key already typed, without waiting for one (curses still waits briefly after an Esc,
// to tell the Esc key from the start of another key's sequence).
std::optional<Key> TerminalConsole::next_waiting_key(int reads) {
  set_curses_timeout(0);
  for (int read = 0; read < reads; ++read) {
    wint_t input = 0;
    const int status = wget_wch(stdscr, &input);
    if (status == ERR) {
      curses_may_hold_input_ = false;
      return std::nullopt;
    }
    idle_wakes_ = 0;
    // Bytes left from a sequence that did not match may follow: curses is asked again
    // until it has nothing.
    curses_may_hold_input_ = true;
    if (auto key = translate_input(status, input)) {
      return key;
    }
  }
  return std::nullopt;
}

// The key whose first byte the terminal has ready.
std::optional<Key> TerminalConsole::read_ready_key() {
  set_curses_timeout(-1);
  wint_t input = 0;
  const int status = wget_wch(stdscr, &input);
  if (status == ERR) {
    curses_may_hold_input_ = true;  // nothing read: the next wait asks again, then sleeps
    return std::nullopt;
  }
  idle_wakes_ = 0;
  // Curses read this from nothing held: it holds something now only where a sequence
  // it began to match (one that starts with a control character) did not match, and
  // gave back its first character. A printable character or a whole key leaves nothing.
  const bool whole = status == KEY_CODE_YES ||
                     (input >= first_printable && input != delete_character &&
                      (input < first_non_ascii || input >= first_non_control_above_ascii));
  curses_may_hold_input_ = !whole;
  return translate_input(status, input);
}

void TerminalConsole::set_curses_timeout(int timeout_ms) {
  if (curses_timeout_ != timeout_ms) {
    wtimeout(stdscr, timeout_ms);
    curses_timeout_ = timeout_ms;
  }
}

// While only the notice to enlarge the terminal shows, a key would act on a screen the
// user cannot see: it is refused with a bell.
bool TerminalConsole::refused_under_notice() {
  if (screen_fit(rows_, columns_) != ScreenFit::too_small) {
    return false;
  }
  bell();
  return true;
}

// Sleeps until a signal comes, a key is typed (when watch_keys) or the time is up (never
// with a negative timeout); whether the terminal has input to read.
bool TerminalConsole::sleep_until_input(int timeout_ms, bool watch_keys) {
  std::array<pollfd, 2> watched{
      {{TerminalEvents::wake_fd(), POLLIN, 0}, {watch_keys ? input_fd_ : -1, POLLIN, 0}}};
  const int ready = poll(watched.data(), watched.size(), timeout_ms);
  if (ready > 0 && (watched[0].revents & POLLIN) != 0) {
    TerminalEvents::drain_wake_fd();
  }
  if (ready <= 0 || !watch_keys) {
    return false;
  }
  const short input = watched[1].revents;
  if ((input & POLLIN) == 0 && (input & gone) != 0) {
    stop_as_hangup();
  }
  if ((input & POLLIN) != 0 && ++idle_wakes_ >= empty_wakes_meaning_hangup) {
    stop_as_hangup();
  }
  return (input & POLLIN) != 0;
}

std::optional<Key> TerminalConsole::translate_input(int status, unsigned int input) {
  if (status == KEY_CODE_YES) {
    if (input == KEY_RESIZE) {
      measure_terminal();
      redraw_everything();
      return std::nullopt;
    }
    return classic_key_for_function_key(static_cast<int>(input));
  }
  if (!unicode_ && input >= first_non_ascii) {
    return std::nullopt;  // a byte of some other character set
  }
  TranslatedCharacter translated = classic_key_for_character(static_cast<char32_t>(input));
  switch (translated.meaning) {
    case CharacterMeaning::key:
      return translated.key;
    case CharacterMeaning::interrupt:
      SignalGuard::request_stop(SIGINT);
      SignalGuard::throw_if_stop_requested();
      break;
    case CharacterMeaning::ignored:
      break;
  }
  return std::nullopt;
}

}  // namespace brantwood
