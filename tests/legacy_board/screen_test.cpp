/*
 * Hits a drawn fish again and again and checks the sounds of the hits and the number of pictures
 * drawn.
 */
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/draw/draw_list.h"
#include "legacy_board/screen/crack_fish.h"
#include "tests/support/test_engine.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CrackFish, EachHitShowsOneMoreCrackWithTheSoundsOfAllThatShow) {
  TestEngine game;
  fish10& fish = SceneRoot().AddChild("fish").Add<fish10>();
  game.Step();
  // A picture is drawn as four vertices.
  const auto pictures = [&game] { return game.engine().Draw().vertices.size() / 4; };
  EXPECT_EQ(pictures(), 1) << "the body alone";

  fish.lie();
  EXPECT_THAT(game.audio.played, ElementsAre("tilvasound3/potion_bottle_break1"));
  EXPECT_EQ(pictures(), 2);
  for (int hit = 2; hit <= 4; ++hit) {
    // Cleared before each hit, so that the list below holds the sounds of the fourth hit alone.
    game.audio.played.clear();
    fish.lie();
  }
  EXPECT_THAT(game.audio.played,
              ElementsAre("tilvasound3/potion_bottle_break1", "tilvasound3/potion_bottle_break2",
                          "tilvasound3/piggy_break2", "tilvasound3/piggy_break2"));
  EXPECT_EQ(pictures(), 5);
  fish.lie();
  game.audio.played.clear();
  // The sixth hit adds no crack: the body and five cracks make 6 pictures.
  fish.lie();
  EXPECT_THAT(game.audio.played, ElementsAre("tilvasound3/piggy_break2"));
  EXPECT_EQ(fish.index, fish10::kStages);
  EXPECT_EQ(pictures(), 6);
  fish.clearliehen();
  EXPECT_EQ(pictures(), 1);
}

}  // namespace
}  // namespace tilva::legacy
