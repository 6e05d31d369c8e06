#include "screen/yes_no.h"

#include "text/plain_text.h"

namespace brantwood {

char yes_no_key_wait(Console& console) {
  for (;;) {
    const Key key = console.wait_key();
    if (key.size() != 1) {
      continue;  // extended keys are never an answer
    }
    const char answer = to_upper(key[0]);
    if (answer == 'Y' || answer == 'N') {
      return answer;
    }
  }
}

void wait_any_key(Console& console) { static_cast<void>(console.wait_key()); }

}  // namespace brantwood
