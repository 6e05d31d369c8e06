/*
 * Reads the current terminal's string, flag and number capabilities from terminfo into
 * TerminalCapabilities, stripping padding delays, and fills in parameterised capabilities with
 * tiparm. of_current_terminal needs a description already loaded by setupterm or newterm;
 * select_graphic_parameters pulls the parameter list out of an SGR sequence so that several can be
 * merged.
 */
#include "terminal/terminal_capabilities.h"

#include <cctype>
#include <cstdint>
#include <string_view>

#include "terminal/curses_include.h"

namespace brantwood {
namespace {

// The text of a string capability without its padding delays ("$<2>"), empty when the
// terminal lacks it.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (!string_capability_present(value)) {
    return {};
  }
  std::string text;
  // Each "$<...>" delay is skipped whole, while a "$<" with no closing ">" is copied as ordinary
  // text one character at a time; "a$<5>b" gives "ab".
  for (std::string_view rest = value; !rest.empty();) {
    if (rest.starts_with("$<")) {
      const auto end = rest.find('>');
      if (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        continue;
      }
    }
    text.push_back(rest.front());
    rest.remove_prefix(1);
  }
  return text;
}

// tigetflag gives -1 for a name that is no flag and 0 for an absent one, so only a positive result
// counts.
bool flag(const char* name) { return tigetflag(name) > 0; }

}  // namespace

bool string_capability_present(const char* value) {
  return value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1;
}

TerminalCapabilities TerminalCapabilities::of_current_terminal() {
  TerminalCapabilities caps;
  caps.cursor_address = capability("cup");
  caps.column_address = capability("hpa");
  caps.row_address = capability("vpa");
  caps.cursor_right = capability("cuf");
  caps.cursor_left = capability("cub");
  caps.cursor_up = capability("cuu");
  caps.cursor_down = capability("cud");
  caps.cursor_right_one = capability("cuf1");
  caps.cursor_left_one = capability("cub1");
  caps.cursor_up_one = capability("cuu1");
  caps.cursor_down_one = capability("cud1");
  caps.carriage_return = capability("cr");
  caps.scroll_region = capability("csr");
  caps.clear_screen = capability("clear");
  caps.clear_to_line_end = capability("el");
  caps.repeat_character = capability("rep");
  caps.auto_margins_off = capability("rmam");
  caps.auto_margins_on = capability("smam");
  caps.normal_attributes = capability("sgr0");
  caps.bold = capability("bold");
  caps.reverse = capability("rev");
  caps.set_foreground = capability("setaf");
  caps.set_background = capability("setab");
  caps.cursor_invisible = capability("civis");
  caps.cursor_normal = capability("cnorm");
  caps.cursor_very_visible = capability("cvvis");
  caps.bell = capability("bel");
  caps.background_erase = flag("bce");
  caps.auto_margins = flag("am");
  caps.late_wrap = flag("xenl");
  // tigetnum gives -1 when the terminal lacks the number and -2 for a name that is no number; both
  // become 0 colours.
  caps.colors = std::max(tigetnum("colors"), 0);
  return caps;
}

std::string with_parameters(const std::string& capability, int first, int second) {
  if (capability.empty()) {
    return {};
  }
  // tiparm is given both parameters whether or not the capability uses them; its text is copied
  // into the returned string.
  const char* filled = tiparm(capability.c_str(), first, second);
  return filled == nullptr ? std::string() : std::string(filled);
}

std::optional<std::string> select_graphic_parameters(const std::string& sequence) {
  constexpr std::string_view introducer = "\x1b[";
  // At least one character must lie between "\x1b[" and "m", so "\x1b[m" is refused.
  if (!sequence.starts_with(introducer) || !sequence.ends_with('m') ||
      sequence.size() <= introducer.size() + 1) {
    return std::nullopt;
  }
  // The length leaves out the two-character introducer and the final m: "\x1b[1;37m" has size 7,
  // giving the 4 characters "1;37".
  std::string parameters = sequence.substr(introducer.size(), sequence.size() - 3);
  for (const char character : parameters) {
    // Only digits and semicolons pass; anything else, such as a "?" marker, means the sequence is
    // not a plain SGR.
    if (std::isdigit(static_cast<unsigned char>(character)) == 0 && character != ';') {
      return std::nullopt;
    }
  }
  return parameters;
}

}  // namespace brantwood
