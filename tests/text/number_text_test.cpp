#include "text/number_text.h"

#include <gtest/gtest.h>

namespace brantwood {
namespace {

TEST(NumberToText, WritesALeadingBlankOrAMinusSign) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {12, " 12"},   {-5, "-5"},     {0, " 0"},     {-0.0f, " 0"},
      {100, " 100"}, {7.5f, " 7.5"}, {150, " 150"}, {-14, "-14"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
  }
}

TEST(TextToNumber, ReadsSignDigitsAndDecimalsSkippingBlanks) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"", 0},     {"   ", 0},   {" 7", 7},     {"73", 73}, {"- 5", -5},      {"+12", 12},
      {"1 2", 12}, {"12x3", 12}, {"7.5", 7.5f}, {"abc", 0}, {"\t1\r\n2", 12}, {"1.2.3", 1.2f},
      {"-", 0},    {"5-", 5},    {" 0.", 0},    {"48", 48}, {"00", 0},        {"9:9", 9},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNumber) {
  EXPECT_EQ(round_half_even(20.5), 20);
  EXPECT_EQ(round_half_even(21.5), 22);
  EXPECT_EQ(round_half_even(17.5), 18);
  EXPECT_EQ(round_half_even(-0.4), 0);
}

}  // namespace
}  // namespace brantwood
