/*
 * Checks how long effects live, where they are placed, and how removal particles are reused. The
 * fixture hangs an FxGeneration on a board with an effects layer under it; its tests show an
 * effect, run the clock to just before and just after its end, and read the busy state or the
 * layer's children. The particle pool, the dissolve and the animation events do without the
 * fixture and build their own objects under the scene root.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/draw/sprite.h"
#include "legacy_board/fx/dissolve.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/fx/fx_pool.h"
#include "legacy_board/fx/props_effects.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/test_engine.h"

namespace tilva::legacy {
namespace {

// Members are built in the order they are declared: the engine before anything is added to the
// scene, then the board, its layer, and the component that is given the layer. Moving one above
// what it uses would break the setup.
struct Effects : testing::Test {
  TestEngine game;
  Object& board = SceneRoot().AddChild("board");
  Object& effects = board.AddChild("effects");
  FxGeneration& fx = board.Add<FxGeneration>(effects);

  int Running() const {
    int count = 0;
    // An effect already marked for destruction can still be among the children, so the list's size
    // alone would count too many.
    for (const Object* child : effects.children()) count += child->IsActive() && !child->IsBeingDestroyed();
    return count;
  }
};

TEST_F(Effects, AnEffectHoldsTheBoardBusyForItsLifetime) {
  EXPECT_TRUE(fx.checkFxingisNull());
  fx.PottingFx({1, 2});
  EXPECT_FALSE(fx.checkFxingisNull());
  // 4.9 seconds and then 0.2 more put the checks on either side of five seconds.
  game.Run(4.9f);
  EXPECT_FALSE(fx.checkFxingisNull());
  game.Run(0.2f);
  EXPECT_TRUE(fx.checkFxingisNull());
}

TEST_F(Effects, EachBlastLivesItsOwnTime) {
  struct Case {
    std::string_view name;
    void (*show)(FxGeneration&);
    float seconds;
  };
  const Case cases[] = {
      {"landing", [](FxGeneration& it) { it.Fx_XDown_Skill({}); }, 1},
      {"special made", [](FxGeneration& it) { it.Fx_Create_Skill({}); }, 1},
      {"row", [](FxGeneration& it) { it.Fx_H_Skill({}, 0); }, 2},
      {"bomb", [](FxGeneration& it) { it.Fx_T_Skill({}, 3); }, 2},
      {"directed line", [](FxGeneration& it) { it.Fx_TH_Skill({}, 1); }, 3},
      {"swap", [](FxGeneration& it) { it.Fx_Swop({}, 45); }, 0.7f},
      {"hammer", [](FxGeneration& it) { it.Fx_PropsPointRemove_Skill({}); }, 0.9f},
      {"colour pair", [](FxGeneration& it) { it.Fx_CC_Play2({}); }, 2.8f},
  };
  // The cases share one generator, so each effect has to be over before the next is shown. A
  // two-second blast is looked at after 1.95 seconds and again after 2.05.
  for (const Case& each : cases) {
    each.show(fx);
    game.Run(each.seconds - 0.05f);
    EXPECT_FALSE(fx.checkFxingisNull()) << each.name;
    game.Run(0.1f);
    EXPECT_TRUE(fx.checkFxingisNull()) << each.name;
  }
}

TEST_F(Effects, AColumnBlastIsTheRowBlastTurned) {
  fx.Fx_H_Skill({0.76f, 0}, 0);
  fx.Fx_V_Skill({0, 1.52f}, 0);
  ASSERT_EQ(effects.children().size(), 2u);
  EXPECT_EQ(effects.children()[0]->rotation(), 0);
  EXPECT_EQ(effects.children()[1]->rotation(), 90);
  EXPECT_EQ(effects.children()[1]->LocalPosition(), Vec2(0, 1.52f));
}

TEST_F(Effects, APortalFlashesAtItsExitAFifthOfASecondLater) {
  fx.Fx_ChuangsongUp({0, 0}, {0, -3});
  EXPECT_EQ(Running(), 1);
  // The checks fall at 0.25, 0.35, 1.05 and 1.35 seconds. The second flash starts between the
  // first two, one of the pair is over by the third, and both are by the last.
  game.Run(0.25f);
  EXPECT_EQ(Running(), 1);
  game.Run(0.1f);
  EXPECT_EQ(Running(), 2);
  EXPECT_EQ(effects.children().back()->LocalPosition(), Vec2(0, -3));
  game.Run(0.7f);
  EXPECT_EQ(Running(), 1);
  game.Run(0.3f);
  EXPECT_TRUE(fx.checkFxingisNull());
}

TEST_F(Effects, TheColumnBoosterPutsItsSecondArmApartAndTheRowBoosterKeepsBoth) {
  // Moving the board off the origin tells local places from world ones: the column's second arm at
  // (0, 8) ends up at (1, 9). The row's second arm ignores (5, 5) and stays with the first, (-3,
  // 2) plus (1, 1), which is (-2, 3).
  board.SetLocalPosition({1, 1});
  fx.Fx_PropsV_Skill({6, 0}, {0, 8});
  fx.Fx_PropsH_Skill({-3, 2}, {5, 5});
  const Object& column = *effects.children()[0];
  const Object& row = *effects.children()[1];
  EXPECT_EQ(column.Get<PropsHV>()->_v->WorldPosition(), Vec2(1, 9));
  EXPECT_EQ(row.Get<PropsHV>()->_v->WorldPosition(), Vec2(-2, 3));
}

TEST(RemovalParticles, TenAreMadeAheadAndMoreWhenTheyRunOut) {
  TestEngine game;
  Object& layer = SceneRoot().AddChild("particles");
  fxpool& pool = layer.Add<fxpool>(layer, DefaultFxTemplates().fxobj1);
  EXPECT_EQ(legacy::TheLevel().fxPool.get(), &pool);
  EXPECT_EQ(pool.FreeCount(), 10);
  EXPECT_EQ(layer.children().size(), 10u);

  std::vector<Object*> taken;
  // One more than the pool holds, so the eleventh request has to make a particle instead of
  // failing.
  for (int i = 0; i < 11; ++i) {
    Object& particle = pool.GetObjFromPool({i * 0.5f, 1}, "Obj_RemoveObj");
    particle.Get<objparticle>()->InitColor(i % kParticleColours);
    EXPECT_TRUE(particle.IsActive());
    EXPECT_EQ(particle.WorldPosition(), Vec2(i * 0.5f, 1));
    taken.push_back(&particle);
  }
  EXPECT_EQ(pool.FreeCount(), 0);
  EXPECT_EQ(layer.children().size(), 11u);
  // Only the burst of its own colour shows.
  const auto& bursts = taken[3]->Get<objparticle>()->blast_partx;
  for (int colour = 0; colour < kParticleColours; ++colour)
    EXPECT_EQ(bursts[colour]->IsActive(), colour == 3);

  // The extra particle is kept too, so eleven are free afterwards and not ten.
  for (Object* particle : taken) pool.Recycle(*particle);
  EXPECT_EQ(pool.FreeCount(), 11);
  EXPECT_EQ(std::set(taken.begin(), taken.end()).size(), 11u);
  EXPECT_FALSE(taken[0]->IsActive());
  // Oldest first.
  EXPECT_EQ(&pool.GetObjFromPool({}, ""), taken[0]);
}

TEST(Dissolve, FadesInFromWhereItStartsAtOneUnitASecond) {
  TestEngine game;
  Object& picture = SceneRoot().AddChild("picture");
  auto& sprite = picture.Add<Sprite>();
  auto& dissolve = picture.Add<Dissolve>(0.4f);
  // The fade starts at 0.4 and gains 0.3 here, giving 0.7. The next 0.35 would make 1.05, so the
  // value has to stop at 1.
  game.Run(0.3f);
  EXPECT_TRUE(dissolve.isDissolving);
  EXPECT_NEAR(sprite.color().a, 0.7f, 0.02f);
  game.Run(0.35f);
  EXPECT_FALSE(dissolve.isDissolving);
  EXPECT_EQ(dissolve.fade, 1);
  EXPECT_EQ(sprite.color().a, 1);
}

TEST(AnimationEvents, TheEndOfTheReadyClipShowsTheSpecialsToSend) {
  TestEngine game;
  Object& holder = SceneRoot().AddChild("send").SetActive(false);
  auto& events = SceneRoot().AddChild("clip").Add<animaEvent>(&holder);
  events.OnEvent("startreadgo");
  EXPECT_FALSE(holder.IsActive());
  events.OnEvent("Endreadgo");
  EXPECT_TRUE(holder.IsActive());
  // The event may still come after its object has gone; the last call passes by returning without
  // a crash.
  holder.Destroy();
  game.Step();
  events.Endreadgo();
}

}  // namespace
}  // namespace tilva::legacy
