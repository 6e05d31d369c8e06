#include <chrono>
#include <csignal>
#include <stdexcept>

#include "terminal/curses_include.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_keys.h"

namespace brantwood {
namespace {

// Each read waits this long at most, so stop requests and resizes are seen promptly while
// the program sleeps in the read in between.
constexpr int wait_slice_ms = 200;

// A read that fails long before its time, again and again, means the terminal has gone
// (its input is at end of file); waiting on would spin.
constexpr int failures_meaning_hangup = 50;

// Keys the program does not use are skipped, but a poll stops after this many so a
// flood of them cannot hold it up.
constexpr int poll_reads = 16;

constexpr char32_t first_non_ascii = 0x80;

void require_open(bool closed) {
  if (closed) {
    throw std::logic_error("the terminal console was used after it was closed");
  }
}

}  // namespace

Key TerminalConsole::poll_key() {
  require_open(closed_);
  SignalGuard::throw_if_stop_requested();
  render_if_changed();
  for (int read = 0; read < poll_reads; ++read) {
    wtimeout(stdscr, 0);
    wint_t input = 0;
    const int status = wget_wch(stdscr, &input);
    if (status == ERR) {
      break;
    }
    if (auto key = translate_input(status, input)) {
      return *key;
    }
  }
  return {};
}

Key TerminalConsole::wait_key() {
  require_open(closed_);
  for (;;) {
    SignalGuard::throw_if_stop_requested();
    render_if_changed();
    if (auto key = read_key(wait_slice_ms)) {
      return *key;
    }
  }
}

std::optional<Key> TerminalConsole::read_key(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  wint_t input = 0;
  const auto started = std::chrono::steady_clock::now();
  const int status = wget_wch(stdscr, &input);
  if (status == ERR) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    note_hangup_if_input_is_gone(status, timeout_ms, waited.count());
    return std::nullopt;
  }
  quick_failures_ = 0;
  return translate_input(status, input);
}

void TerminalConsole::note_hangup_if_input_is_gone(int status, int timeout_ms,
                                                   long long waited_ms) {
  const bool failed_early = status == ERR && waited_ms < timeout_ms / 2;
  if (!failed_early || SignalGuard::pending_stop()) {
    quick_failures_ = 0;
    return;
  }
  if (++quick_failures_ >= failures_meaning_hangup) {
    SignalGuard::request_stop(SIGHUP);
    SignalGuard::throw_if_stop_requested();
  }
}

std::optional<Key> TerminalConsole::translate_input(int status, unsigned int input) {
  if (status == KEY_CODE_YES) {
    if (input == KEY_RESIZE) {
      // The margin and the grid's place change: everything is drawn afresh.
      shown_.valid = false;
      clearok(curscr, TRUE);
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
