/*
 * Opens the saga map at chosen pass levels and checks its panels, buttons, scrolling and balloon.
 * The first panel holds levels 1 to 7; above it four ring panels of twelve levels each are reused
 * in ever higher slots as the view climbs. Positions are compared in the content's own space, so
 * scrolling does not disturb them. The tests of a win set a static end state before the scene
 * loads again, and put it back to Exit at their end because it outlives the game.
 */
#include "home/maps/saga_map.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/player/level_handover.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

LevelMapManager& Saga() { return *LevelMapManager::instance; }

/// The shown button of `level`.
LevelMapButton* ButtonOf(int level) {
  // Panels of the ring are reused, so the number is read from the button as it stands now, and
  // only among buttons active in the scene. The result is null when the level is not laid out, and
  // callers that dereference it rely on the level being shown.
  for (LevelMapButton* button : SceneRoot().GetAllInTree<LevelMapButton>()) {
    if (button->object().IsActiveInScene() && button->GetNum() == level) return button;
  }
  return nullptr;
}

Vec2 InContent(const Object& object) {
  return Saga().rect->WorldTransform().Inverse().Point(object.WorldPosition());
}

class SagaMapTest : public testing::Test {
 protected:
  void Open(int pass_level, bool won = false) {
    game.emplace(HeadlessOptions{.start = {.first_scene = "sagamap"}});
    game->store().SetInt("tilvaPassLevel", pass_level);
    game->Boot();
    if (won) {
      // The end state must be set before the scene is loaded again, because the map built by Boot
      // has already started without a win.
      GameManager::gameEndState = GameEndState::Win;
      game->Do("scene sagamap");
      game->Step();
    }
  }

  /// How far the balloon floats from the button of `level`.
  static Vec2 BalloonFrom(int level) {
    return Saga().balloon->LocalPosition() - InContent(ButtonOf(level)->object());
  }

  std::optional<TestGame> game;
};

TEST_F(SagaMapTest, TheFirstPanelHoldsSevenLevelsAndTheRingTheRest) {
  Open(1);
  const auto& first = *Saga().levelMaps[0];
  EXPECT_EQ(first.GetLevelCount(), 7);
  EXPECT_EQ(first.GetBt(6).GetNum(), 7);
  EXPECT_EQ(Saga().levelMaps[1]->GetBt(0).GetNum(), 8);
  EXPECT_THAT(Saga().vs, ElementsAre(12, 12, 12, 12));
  // Four panels of twelve later, level 8 is on the first ring panel again, one slot higher.
  EXPECT_EQ(Saga().GetTotapMap(8), 1);
  // Slots count from 1 at level 8 in steps of twelve: 47 / 12 + 1 = 4, and 48 / 12 + 1 = 5. Level
  // 55 is thus the last of slot 4 and level 56 opens slot 5.
  EXPECT_EQ(Saga().GetTotapMap(8 + 47), 4);
  EXPECT_EQ(Saga().GetTotapMap(8 + 48), 5);
}

TEST_F(SagaMapTest, TheContentReachesTwoHundredLevelsBeyondThePassLevel) {
  for (const int pass_level : {1, 300}) {
    Open(pass_level);
    // For pass level 1 this is the slot of level 201: 193 / 12 + 1 = 17, so the content is 17 *
    // 3967 + 1884 = 69323 high.
    const int slots = Saga().GetTotapMap(pass_level + 200);
    EXPECT_EQ(Saga().totalGapPanelCount, slots);
    EXPECT_FLOAT_EQ(Saga().rect->Size().y, slots * 3967.f + 1884);
  }
}

TEST_F(SagaMapTest, AtLevelThreeHundredItsButtonsAreLaidOutAndInView) {
  Open(300);
  game->Run(1);
  for (const int level : {299, 300, 301}) {
    ASSERT_NE(ButtonOf(level), nullptr) << level;
  }
  const Rect view = Saga().scrollRect->object().WorldRect();
  EXPECT_TRUE(view.Contains(ButtonOf(300)->object().WorldPosition()));
  // The three pictures tell the current level, a passed one and a locked one apart; the locked one
  // also hides its stars.
  EXPECT_EQ(ButtonOf(300)->image->picture(), Saga().redBt);
  EXPECT_EQ(ButtonOf(299)->image->picture(), Saga().blueBt);
  EXPECT_EQ(ButtonOf(301)->image->picture(), Saga().huiBt);
  EXPECT_FALSE(ButtonOf(301)->starObj->IsActive());
  EXPECT_EQ(BalloonFrom(300), Vec2(0, 150));
}

TEST_F(SagaMapTest, ScrollingLaysTheRingOutAhead) {
  Open(20);
  game->Run(1);
  ScrollView& view = *Saga().scrollRect;
  // As a drag moves it: a little in each frame.
  for (int frame = 1; frame <= 200; ++frame) {
    view.SetNormalisedPosition({0, .5f * static_cast<float>(frame) / 200});
    game->Step();
  }
  // Pass level 20 gives 18 slots, so halfway up is 9. Counted from zero that slot starts at level
  // 12 * 9 + 8 = 116, and the one above it, at 128, must be laid out too.
  const int slot = static_cast<int>(.5f * Saga().totalGapPanelCount);
  EXPECT_EQ(Saga().currentMapValue, slot);
  EXPECT_NE(ButtonOf(12 * slot + 8), nullptr);
  EXPECT_NE(ButtonOf(12 * (slot + 1) + 8), nullptr);
}

TEST_F(SagaMapTest, MovingToAButtonJumpsGlidesOrStays) {
  Open(100);
  game->Run(1);
  ScrollView& view = *Saga().scrollRect;
  const float at = view.NormalisedPosition().y;
  // Already there: a press does nothing, the set-up's call moves all the same.
  Saga().MoveLevelBtPos(100, true);
  EXPECT_EQ(view.NormalisedPosition().y, at);
  // Far away: at once.
  Saga().MoveLevelBtPos(2, true);
  EXPECT_LT(view.NormalisedPosition().y, .01f);
  // Near: in 0.2 s.
  Saga().MoveLevelBtPos(7, true);
  Saga().MoveLevelBtPos(20, true);
  const float start = view.NormalisedPosition().y;
  // Six frames in, the glide has to be under way. The two readings after it are .2 s apart and
  // must be equal, which shows that it has ended and not merely slowed.
  game->Step(6);
  EXPECT_GT(view.NormalisedPosition().y, start);
  game->Run(.2);
  const float end = view.NormalisedPosition().y;
  game->Run(.2);
  EXPECT_EQ(view.NormalisedPosition().y, end);
}

TEST_F(SagaMapTest, AfterAWinTheBalloonFliesFromTheLastPassedLevelInASecond) {
  Open(20, true);
  EXPECT_TRUE(Saga().isWin);
  // It waits for the ring to be laid out in its slots, which the set-up's glide ends.
  ASSERT_TRUE(game->RunUntil([] { return Saga().isInitBalloon; }, .5));
  // Within a frame of its flight.
  EXPECT_LT(glm::distance(BalloonFrom(19), Vec2(0, 150)), 15.f);
  // Halfway through the flight the balloon must be clear of both buttons, which rules out a jump
  // to the end.
  game->Run(.5);
  EXPECT_GT(glm::distance(BalloonFrom(19), Vec2(0, 150)), 100.f);
  EXPECT_GT(glm::distance(BalloonFrom(20), Vec2(0, 150)), 1.f);
  // A drag during the flight moves the whole map: the balloon still lands on its button.
  game->Do("drag 540 900 540 1000");
  game->Run(.5);
  EXPECT_EQ(BalloonFrom(20), Vec2(0, 150));
  GameManager::gameEndState = GameEndState::Exit;
}

TEST_F(SagaMapTest, WithoutTheLevelBeforeTheBalloonWaitsOnTheCurrentButton) {
  // There is no level 0 to fly from, so even after a win the flight never starts and five seconds
  // change nothing.
  Open(1, true);
  game->Run(5);
  EXPECT_FALSE(Saga().isInitBalloon);
  EXPECT_EQ(BalloonFrom(1), Vec2(0, 150));
  GameManager::gameEndState = GameEndState::Exit;
}

TEST_F(SagaMapTest, StoredStarsShowOnPassedLevels) {
  Open(1);
  game->store().SetInt("tilvaLevelStar5", 2);
  game->store().SetInt("tilvaLevelStar6", 0);
  game->store().SetInt("tilvaPassLevel", 9);
  // The stars and the pass level were stored after the map was built, so the scene is loaded again
  // to show them.
  game->Do("scene sagamap");
  game->Step(2);
  const auto lit = [](int level) {
    int count = 0;
    for (const Object* star : ButtonOf(level)->starObjs) count += star->IsActive();
    return count;
  };
  EXPECT_EQ(lit(5), 2);
  EXPECT_EQ(lit(6), 0);
  // A passed level without stars still shows the holder of its stars, unlike a locked level, where
  // the holder is hidden.
  EXPECT_TRUE(ButtonOf(6)->starObj->IsActive());
}

TEST_F(SagaMapTest, AReachedLevelOpensThePlayPanelOnItAndALockedOneNothing) {
  Open(9);
  game->Run(1);
  game->Do("press 10");
  game->Run(1);
  EXPECT_THAT(PanelNames(), IsEmpty());
  // The ring's panel below the first slot still shows old levels, under the first panel.
  EXPECT_THAT(ButtonNames(), testing::Not(testing::Contains("55")));
  game->Do("press 7");
  game->Run(1);
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(game->store().GetInt("tilvaSelectLevel"), 7);
  EXPECT_THAT(VisibleTexts(), testing::Contains("Level 7"));
}

TEST(SagaMapWithoutRing, RefusesWithAnError) {
  TestGame game;
  game.Boot();
  RegisterScene("bare saga", [](Object& root) {
    // Only the first panel, the canvas and the content are set. The ring is left empty, and the
    // set-up must report that as an error.
    auto& manager = root.Add<LevelMapManager>();
    Object& first = root.AddChild("first");
    manager.levelMaps.push_back(&first.Add<LevelMap>());
    manager.mapCanvas = root;
    manager.rect = root;
  });
  LoadScene("bare saga");
  game.Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("its ring has no buttons")));
}

}  // namespace
}  // namespace tilva
