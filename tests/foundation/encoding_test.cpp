/*
 * Runs tables of input and expected output through the Base64 functions, both ways, and through
 * the first-letter capitaliser, with broken input beside sound input.
 */
#include "foundation/util/encoding.h"

#include <gtest/gtest.h>

namespace tilva {
namespace {

TEST(Base64, EncodesAndDecodesEveryLengthOfTail) {
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {std::string("\xfb\xff\0", 3), "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // A short or overlong padding, a space inside and an equals sign in front are refused as a
  // whole.
  for (const char* bad : {"Zg=", "Z===", "Z g=", "=AAA"}) EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
}

TEST(Capitalised, KnowsOtherAlphabetsAndLeavesBrokenTextAlone) {
  // A Cyrillic letter takes two bytes, and 海 has no capital. The literal is split after the byte
  // ff because the hex escape would take in the a; the byte d1 is half a letter.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"ann", "Ann"},
                                                       {"яна", "Яна"},
                                                       {"海a", "海a"},
                                                       {"\xff"
                                                        "a",
                                                        "\xff"
                                                        "a"},
                                                       {"\xd1", "\xd1"}};
  for (const auto& [text, capitalised] : cases) EXPECT_EQ(Capitalised(text), capitalised);
}

}  // namespace
}  // namespace tilva
