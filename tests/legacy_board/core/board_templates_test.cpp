/*
 * Checks that a level of type 4 gets moving water under its floor parent and that a level of type
 * 9 gets none, on boards alike in everything but the type.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

TEST(LegacyBoardTemplates, AFishLevelHasWaterAcrossItsBottomRowAndOtherLevelsNone) {
  for (const int type : {4, 9}) {
    LegacyGame game(LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD"}, type));
    game.Do("settle");
    const Object* wave = legacy::TheLevel().gridGeneration->floorParent->Find("wave");
    if (type != 4) {
      EXPECT_EQ(wave, nullptr);
      continue;
    }
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetAllInTree<Sprite>().size(), 7u) << "one copy of the water a column";
    // The band's place is compared only with itself, 0.8 seconds apart, so how far it sways stays
    // free.
    const float before = wave->Find("band")->LocalPosition().x;
    game.Run(0.8);
    EXPECT_NE(wave->Find("band")->LocalPosition().x, before) << "it sways";
  }
}

}  // namespace
}  // namespace tilva::legacy
