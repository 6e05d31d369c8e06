#include "text/utf8.h"

#include <gtest/gtest.h>

namespace brantwood {
namespace {

TEST(DecodeUtf8, ReadsOneToFourByteCharacters) {
  const struct {
    const char* bytes;
    std::u32string code_points;
  } cases[] = {
      {"", U""},
      {"Brantwood", U"Brantwood"},
      {"\xe2\x95\x94\xe2\x95\x90", U"\u2554\u2550"},  // box corner and double line
      {"\xc2\xbd mile", U"\u00bd mile"},
      {"\xf0\x9f\x90\x8e", U"\U0001F40E"},
      {"\xef\xbf\xbf", U"\uFFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_utf8(c.bytes), c.code_points) << c.bytes;
  }
}

TEST(DecodeUtf8, RejectsMalformedBytes) {
  const char* const cases[] = {
      "\x80",              // a continuation byte without a lead
      "\xc3",              // a lead byte cut off at the end
      "\xe2\x95",          // a three-byte form cut off
      "\xe2\x41\x90",      // a lead followed by an ordinary character
      "\xc0\xa0",          // overlong form of a blank
      "\xe0\x80\xa0",      // overlong form of a blank in three bytes
      "\xed\xa0\x80",      // a surrogate
      "\xf4\x90\x80\x80",  // past U+10FFFF
      "\xff",              // no lead byte starts like this
      "ok\xf8\x88\x80\x80\x80",
  };
  for (const char* bytes : cases) {
    EXPECT_FALSE(decode_utf8(bytes).has_value()) << testing::PrintToString(bytes);
  }
}

TEST(EncodeUtf8, RoundTripsThroughDecode) {
  for (const char32_t code_point :
       {U'A', U'\u00e9', U'\u2591', U'\u2588', U'\uFFFD', U'\U0001F40E', U'\U0010FFFF'}) {
    EXPECT_EQ(decode_utf8(encode_utf8(code_point)), std::u32string(1, code_point));
  }
  EXPECT_EQ(encode_utf8(U'\u2550'), "\xe2\x95\x90");
  EXPECT_EQ(encode_utf8(static_cast<char32_t>(0x110000)), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace brantwood
