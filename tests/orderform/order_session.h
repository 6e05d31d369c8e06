#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/keys.h"
#include "support/program_session.h"

namespace brantwood::testing {

// The two screens of the order form and the colours of their display.
struct OrderVariant {
  const char* name;
  bool color;
  int screen;
  int text_color;
  int back_color;
};

inline constexpr OrderVariant order_variants[] = {
    {"monochrome", false, 9, 15, 0},
    {"colour", true, 10, 15, 1},
};

// The keys from the title picture to the order form: any key, then menu entry 4.
inline std::vector<Key> to_order_form() { return {key_of('x'), key_of('4')}; }

// Enter pressed as often as it takes to go from field 1 to the field.
inline std::vector<Key> enters_to_field(int field) {
  return std::vector<Key>(static_cast<std::size_t>(field - 1), enter);
}

// The key lists one after the other.
inline std::vector<Key> keys_of(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const std::vector<Key>& part : parts) {
    keys.insert(keys.end(), part.begin(), part.end());
  }
  return keys;
}

// Sets the session's monitor type and runs it from start-up with these keys.
inline void run_on(ProgramSession& session, const OrderVariant& variant,
                   const std::vector<Key>& keys) {
  session.dir().write("cap.cfg", variant.color ? "C\r\n" : "M\r\n");
  session.run(keys);
}

// The message line's first 78 columns, where messages and prompts are centred.
inline std::string message_line(const ProgramSession& session) {
  return session.row(message_row).substr(0, 78);
}

// A text centred on the message line as clear_row_centered writes it.
inline std::string centred_on_message_line(const std::string& text) {
  const std::size_t start = (80 - text.size()) / 2;
  std::string line(78, ' ');
  line.replace(start - 1, text.size(), text);
  return line;
}

}  // namespace brantwood::testing
