/*
 * Checks that cp437_from_unicode undoes cp437_to_unicode for all 256 bytes and gives an empty
 * optional for code points the PC set lacks.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

namespace brantwood {
namespace {

TEST(Cp437, EveryByteComesBackFromItsUnicodeCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto pc = static_cast<unsigned char>(byte);
    const auto back = cp437_from_unicode(cp437_to_unicode(pc));
    // ASSERT stops the test before an empty *back could be read.
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, pc) << byte;
  }
}

TEST(Cp437, CharactersThePcSetLacksHaveNoByte) {
  for (const char32_t lacking : {U'\u00A4', U'\u2603', U'\u2501', U'\U0001F40E', U'\uFFFF'}) {
    EXPECT_FALSE(cp437_from_unicode(lacking).has_value()) << static_cast<int>(lacking);
  }
}

}  // namespace
}  // namespace brantwood
