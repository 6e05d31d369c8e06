#include "race/entry_texts.h"

#include <gtest/gtest.h>

namespace brantwood {
namespace {

// Whole numbers on both sides of three digits and of the largest a float holds exactly,
// signs, a negative zero, and values with a fraction, as a race file writes them.
TEST(PlainNumberText, WritesWholeNumbersWithoutAPointAndOthersAsTheProgramDoes) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0F, "0"},
      {5, "5"},
      {10, "10"},
      {99, "99"},
      {100, "100"},
      {999, "999"},
      {1000, "1000"},
      {12345, "12345"},
      {-1, "-1"},
      {-14, "-14"},
      {-999, "-999"},
      {16777215, "16777215"},
      {-16777215, "-16777215"},
      {16777216, "1.677722e+07"},
      {1.5F, "1.5"},
      {0.25F, "0.25"},
      {-2.75F, "-2.75"},
      {123.4F, "123.4"},
      {1e-7F, "1e-07"},
      {-1.1754944e-38F, "-1.175494e-38"},  // as long as a number's text gets
      {-3.4028235e38F, "-3.402823e+38"},
      {0.0001234567F, "0.0001234567"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plain_number_text(c.value), c.text) << c.value;
  }
  std::string line = "a,";
  append_plain_number(line, 7);
  EXPECT_EQ(line, "a,7") << "appended after what the line holds";
}

}  // namespace
}  // namespace brantwood
