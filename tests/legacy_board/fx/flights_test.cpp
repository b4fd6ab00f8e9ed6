/*
 * Checks the arithmetic of the flights through static functions, so no game is needed.
 */
#include <gmock/gmock.h>

#include "legacy_board/fx/fly_generation.h"

namespace tilva::legacy {
namespace {

TEST(Flights, ATokenTakesLongerFromLowerAndFurtherRightAndLessForLaterTokensOfOneHit) {
  EXPECT_NEAR(FlyGeneration::TokenSeconds(9, 2, 3, 0), 1.44f, 1e-5f);
  EXPECT_NEAR(FlyGeneration::TokenSeconds(9, 2, 3, 2), 1.18f, 1e-5f);
  EXPECT_NEAR(FlyGeneration::CoinSeconds(9, 0), 1.35f, 1e-5f);
}

TEST(Flights, TheBowLiesAQuarterOfTheWayBesideTheMiddle) {
  // The middle of the two ends is (4, 0); the flag picks the side, +2 when true and -2 when false.
  const Vec2 left = FlyGeneration::GetCenterPost({0, 0}, {8, 0}, 2, true);
  const Vec2 right = FlyGeneration::GetCenterPost({0, 0}, {8, 0}, 2, false);
  EXPECT_EQ(left, Vec2(4, 2));
  EXPECT_EQ(right, Vec2(4, -2));
}

}  // namespace
}  // namespace tilva::legacy
