/*
 * Tests the conversions between floats and text. number_to_text puts a blank before non-negative
 * values, and negative zero also prints as " 0". text_to_number reads leniently: blanks, tabs and
 * line ends are skipped anywhere, a sign after digits ends the reading, as do any other character
 * and a second decimal point. It must also give exactly the float of its digit-by-digit reading.
 * round_half_even sends ties to the even integer.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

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
    // EXPECT_FLOAT_EQ allows a few units in the last place, so these cases check the reading rules
    // rather than rounding; for example "1 2" reads as 12 because the blank is skipped, and
    // "1.2.3" stops at the second point, giving 1.2.
    EXPECT_FLOAT_EQ(text_to_number(c.text), c.value) << '"' << c.text << '"';
  }
}

// The exact single-precision result, bit for bit, of texts whose reading could be rounded
// differently: whole parts on both sides of 2^53, long decimals, a negative zero, values
// past the largest float.
TEST(TextToNumber, GivesExactlyTheFloatOfTheDigitByDigitReading) {
  const struct {
    const char* text;
    std::uint32_t bits;
  } cases[] = {
      {"9007199254740993", 0x5A000000u},
      {"900719925474099", 0x584CCCCDu},
      {"9007199254740989", 0x5A000000u},
      {"9007199254740992", 0x5A000000u},
      {"90071992547409931", 0x5BA00000u},
      {"12345678901234567890", 0x5F2B54AAu},
      {"123456789012345678901234567890.5", 0x6FC77488u},
      {"99999999999999999999999999999999999999999", 0x7F800000u},
      {"-0", 0x80000000u},
      {"-0.0", 0x80000000u},
      {"0.1", 0x3DCCCCCDu},
      {"0.3", 0x3E99999Au},
      {"1.15", 0x3F933333u},
      {"7.5", 0x40F00000u},
      {"-7.25", 0xC0E80000u},
      {"  117.", 0x42EA0000u},
      {"  5.", 0x40A00000u},
      {"12.", 0x41400000u},
      {"-.", 0x80000000u},
      {"1.2.3", 0x3F99999Au},
      {" 1 234 567 . 8 9", 0x4996B43Fu},
      {"0.00000000000000000000000000000000000000000000001", 0x00000000u},
      {"0.0000000000000000000000000000000000000000000000000001", 0x00000000u},
      {"16777217", 0x4B800000u},
      {"16777217.5", 0x4B800001u},
      {"3.14159265358979", 0x40490FDBu},
      {"1e5", 0x3F800000u},
      {"+-1", 0x00000000u},
      {"--1", 0x80000000u},
      {"12+3", 0x41400000u},
  };
  for (const auto& c : cases) {
    const float value = text_to_number(c.text);
    std::uint32_t bits = 0;
    // Copying the bits compares exactly, so negative zero differs from zero and no rounding slack
    // is allowed.
    std::memcpy(&bits, &value, sizeof bits);
    EXPECT_EQ(bits, c.bits) << '"' << c.text << "\" gives " << value;
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNumber) {
  // 20.5 goes down to 20 and 21.5 up to 22, each to its even neighbour.
  EXPECT_EQ(round_half_even(20.5), 20);
  EXPECT_EQ(round_half_even(21.5), 22);
  EXPECT_EQ(round_half_even(17.5), 18);
  EXPECT_EQ(round_half_even(-0.4), 0);
}

}  // namespace
}  // namespace brantwood
