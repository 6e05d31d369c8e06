/*
 * Decides whether the full-screen console can run, giving a reason when it cannot: both
 * descriptors must be terminals, a terminal type must be known, and its terminfo description must
 * load and offer cursor addressing. The description is loaded as a separate TERMINAL and the one
 * current before is put back.
 */
#include <cstdlib>
#include <string>

#include "terminal/terminal_capabilities.h"
#include "terminal/terminal_console.h"
#include "terminal/terminfo_include.h"

namespace brantwood {
namespace {

std::string terminal_type_of(const TerminalConnection& connection) {
  // A type given with the connection takes precedence over TERM.
  if (!connection.terminal_type.empty()) {
    return connection.terminal_type;
  }
  const char* type = std::getenv("TERM");
  return type == nullptr ? std::string() : std::string(type);
}

// Loads the terminal's description without touching the terminal, and reports whether
// it can place the cursor anywhere on the screen.
std::optional<std::string> description_problem(const std::string& type, int output_fd) {
  TERMINAL* const previous = cur_term;
  int status = 0;
  const bool loaded = setupterm(type.c_str(), output_fd, &status) == OK;
  std::optional<std::string> problem;
  if (!loaded) {
    // setupterm sets status to -1 when no terminfo database is found, and to 0 when the type has
    // no entry.
    problem = status == -1 ? "no terminal descriptions (terminfo) were found"
                           : "the terminal type \"" + type + "\" is unknown";
  } else {
    const char* cup_sequence = tigetstr("cup");
    if (!string_capability_present(cup_sequence)) {
      problem = "the terminal type \"" + type + "\" cannot place the cursor";
    }
  }
  // set_curterm returns the description just loaded, which is then freed; after a failed load only
  // the previous one is put back.
  if (loaded) {
    del_curterm(set_curterm(previous));
  } else {
    set_curterm(previous);
  }
  return problem;
}

}  // namespace

std::optional<std::string> TerminalConsole::unusable_reason(const TerminalConnection& connection) {
  std::optional<std::string> problem;
  const std::string type = terminal_type_of(connection);
  if (isatty(connection.input_fd) == 0) {
    problem = "standard input is not a terminal";
  } else if (isatty(connection.output_fd) == 0) {
    problem = "standard output is not a terminal";
  } else if (type.empty()) {
    problem = "the terminal type is not set (TERM is empty)";
  } else {
    problem = description_problem(type, connection.output_fd);
  }
  return problem;
}

}  // namespace brantwood
