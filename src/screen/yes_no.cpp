/*
 * Key waits for prompts: one returns only on Y or N, and the other takes any single key.
 */
#include "screen/yes_no.h"

#include <optional>

#include "text/plain_text.h"

namespace brantwood {

char yes_no_key_wait(Console& console) {
  for (;;) {
    const std::optional<char> character = console.wait_key().character();
    if (!character) {
      continue;  // extended keys are never an answer
    }
    // to_upper lets lower-case y and n count. Any other key loops back to wait again.
    const char answer = to_upper(*character);
    if (answer == 'Y' || answer == 'N') {
      return answer;
    }
  }
}

void wait_any_key(Console& console) { static_cast<void>(console.wait_key()); }

}  // namespace brantwood
