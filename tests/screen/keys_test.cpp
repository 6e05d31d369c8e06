/*
 * These tests check that a Key holds nothing, one ordinary character, or an extended key
 * identified only by its scan code. The tests then check the named constants against their codes,
 * and check that an ordinary key and an extended key carrying the same number never compare equal.
 * Both kinds must carry every value given: all 256 characters and scan codes beyond any keyboard.
 */
#include "screen/keys.h"

#include <gtest/gtest.h>

#include "support/keys.h"

namespace brantwood {
namespace {

TEST(Key, IsNothingOneCharacterOrAnExtendedKeyWithItsScanCode) {
  EXPECT_TRUE(Key{}.empty());
  EXPECT_EQ(Key{}.character(), std::nullopt);
  EXPECT_EQ(Key{}.scan_code(), std::nullopt);

  const Key letter = Key::ordinary('H');
  EXPECT_FALSE(letter.empty());
  EXPECT_EQ(letter.character(), 'H');
  EXPECT_EQ(letter.scan_code(), std::nullopt);

  EXPECT_FALSE(Key::up.empty());
  EXPECT_EQ(Key::up.character(), std::nullopt);
  EXPECT_EQ(Key::up.scan_code(), 72);
}

TEST(Key, AnOrdinaryKeyIsNeverTheExtendedKeyWithTheSameCode) {
  EXPECT_NE(Key::ordinary('H'), Key::up);  // 'H' is 72, Up's scan code
  EXPECT_NE(Key::ordinary('\0'), Key{});
  // Enter is an ordinary '\r', so an extended key with code 13 is a different key.
  EXPECT_NE(Key::extended(13), Key::enter);
  EXPECT_EQ(Key::extended(72), Key::up);
  EXPECT_EQ(Key::ordinary('\r'), Key::enter);
}

TEST(Key, CarriesEveryByteAndAnyScanCode) {
  // Each char value round-trips, including '\0' and the bytes above 127.
  for (int code = 0; code < 256; ++code) {
    const char character = static_cast<char>(code);
    EXPECT_EQ(Key::ordinary(character).character(), character) << code;
  }
  // Codes of keys the PC keyboard never had are carried too.
  for (const int scan_code : {0, 15, 255, 256, 1000}) {
    EXPECT_EQ(Key::extended(scan_code).scan_code(), scan_code);
  }
}

TEST(Key, TheNamedKeysAreTheClassicCodes) {
  const struct {
    Key key;
    int scan_code;
  } extended[] = {
      {Key::up, 72},  {Key::down, 80},    {Key::left, 75},      {Key::right, 77},  {Key::home, 71},
      {Key::end, 79}, {Key::page_up, 73}, {Key::page_down, 81}, {Key::insert, 82}, {Key::del, 83},
      {Key::f1, 59},  {Key::f2, 60},      {Key::f3, 61},        {Key::f4, 62},     {Key::f5, 63},
      {Key::f6, 64},  {Key::f7, 65},      {Key::f8, 66},        {Key::f9, 67},     {Key::f10, 68},
  };
  for (const auto& c : extended) {
    EXPECT_EQ(c.key.scan_code(), c.scan_code);
  }
  // These named keys are ordinary characters and have no scan code.
  EXPECT_EQ(Key::enter.character(), 13);
  EXPECT_EQ(Key::escape.character(), 27);
  EXPECT_EQ(Key::backspace.character(), 8);
  EXPECT_EQ(Key::tab.character(), 9);
}

}  // namespace
}  // namespace brantwood
