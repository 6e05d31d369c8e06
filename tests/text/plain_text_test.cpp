#include "text/plain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brantwood {
namespace {

// The order of text_before is std::string_view's, pair by pair: times with their colons,
// blanks left by Del, a text and the longer texts it begins, and bytes above 127, which
// come after every ASCII character.
TEST(TextBefore, OrdersTextsAsTheirComparisonDoes) {
  const std::vector<std::string> texts = {
      "",       " ",       "0", "39:0", "39:00", "3 :0", "59:9", "59:9 ", "0:50:0", "1:12:3",
      "2:30:0", "2:30:00", "Y", "y",    "\x7F",  "\x80", "\xFF", "a\xFF", "a\x01",  "ab"};
  for (const std::string& text : texts) {
    for (const std::string& other : texts) {
      EXPECT_EQ(text_before(text, other), std::string_view(text) < std::string_view(other))
          << '"' << text << "\" before \"" << other << '"';
    }
  }
}

}  // namespace
}  // namespace brantwood
