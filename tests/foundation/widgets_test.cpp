/*
 * Builds single widgets under the scene root, lets the game run for set times and reads back what
 * they show. The event tests register handlers with GlobalEvent and dispatch by hand, so they
 * count exactly how often a handler answers. The last test compares the picture catalogues by
 * index and needs no widget.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/widgets/global_event.h"
#include "foundation/widgets/language_text.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using GlobalEvent::EventHandle;

TEST(WidgetsTest, ABarGlidesToItsValueAndLeavesItsTextAlone) {
  TestEngine game;
  const Ref<ProgressBar> bar = kit::Box(SceneRoot()).Bar({400, 60});
  // 0.999 is shown as 99%, so the percentage is cut and not rounded. The glide that follows must
  // leave that text alone.
  bar->DirectSetValue(0.999f, false);
  game.Step();
  // The target is below the range and is held at 0: the fill passes about 0.36 after 0.4 seconds
  // and ends at exactly 0.
  bar->SetValue(-3);
  game.Run(0.4f);
  EXPECT_NEAR(bar->image->fill(), 0.36f, 0.02f);
  game.Run(3);
  EXPECT_EQ(bar->image->fill(), 0);
  EXPECT_EQ(bar->text->text(), "99%");
}

TEST(WidgetsTest, LabelsAreTranslatedByTheirTextsAndAbsentOnesSkipped) {
  TestEngine game;
  const kit::Box screen(SceneRoot());
  const Ref<Label> key = screen.Label("Level");
  const Ref<Label> other = screen.Label("not a key");
  // The null entry stands between two labels, so skipping it must not end the pass over the list.
  SceneRoot().Add<languagetext>(std::vector<Ref<Label>>{key, nullptr, other});
  // The trailing space belongs to the table's text and tells the translated label from its key.
  EXPECT_EQ(key->text(), "Level ");
  EXPECT_EQ(other->text(), "not a key");
}

TEST(WidgetsTest, OnlyButtonsThatAreMeantToPulseAnswerTheEvent) {
  TestEngine game;
  const auto plain = kit::Box(SceneRoot()).Button("plain", "", {});
  const auto breathing = kit::Box(SceneRoot()).Button("breathing", "", {});
  breathing->btntype = ButtonAnimation::BtnType::BREATHE;
  int heard_once = 0;
  GlobalEvent::AddEvent(
      GameEventEnum::ButtonScale, [&] { ++heard_once; }, true);
  for (int pulse = 0; pulse < 2; ++pulse) {
    GlobalEvent::DispatchEvent(GameEventEnum::ButtonScale);
    // Half a second after the event the button is near its largest scale. The further 0.8 seconds
    // let it settle before the next pulse.
    game.Run(0.5f);
    EXPECT_NEAR(breathing.object().scale().x, 1.04f, 0.005f);
    game.Run(0.8f);
  }
  EXPECT_EQ(plain.object().scale().x, 1);
  EXPECT_EQ(heard_once, 1);
}

TEST(WidgetsTest, AOnceOnlyHandlerOfTheSameOwnerIsRefusedWithTheEventsName) {
  TestEngine game;
  int heard = 0;
  const EventHandle once{&SceneRoot(), [&] { ++heard; }};
  GlobalEvent::AddEvent(GameEventEnum::GoldChange, once, true);
  // Capture begins after the first registration, so the warning can only come from the second.
  testing::internal::CaptureStderr();
  GlobalEvent::AddEvent(GameEventEnum::GoldChange, once, true);
  const std::string warned = testing::internal::GetCapturedStderr();
  EXPECT_NE(warned.find("already existing EventType: GoldChange handle: "), std::string::npos) << warned;
  GlobalEvent::DispatchEvent(GameEventEnum::GoldChange);
  GlobalEvent::DispatchEvent(GameEventEnum::GoldChange);
  // Two dispatches, one answer: the repeat was not added, and the accepted handler left after its
  // first call.
  EXPECT_EQ(heard, 1);
}

TEST(WidgetsTest, TheCataloguesAreWholeAndAgreeWithEachOther) {
  TestEngine game;
  // The index is the reward type and the value its item, so type 0 shares the picture of item 14.
  // Types 8 and 9 both lead to item 10.
  constexpr int kItemOfRewardType[] = {14, 6, 7, 8, 3, 2, 5, 1, 10, 10, 12, 11, 13, 9};
  for (int type = 0; type < 14; ++type) {
    EXPECT_TRUE(MyImages::GetRewardSprite(type));
    EXPECT_EQ(MyImages::GetRewardSprite(type), newImagereward::GetRewardSprite(kItemOfRewardType[type]))
        << type;
  }
  // Runs one past both ends: 0 and 22 have no picture, 1 to 21 do.
  for (int item = 0; item <= 22; ++item) {
    EXPECT_EQ(bool(newImagereward::GetRewardSprite(item)), item >= 1 && item <= 21);
  }
  EXPECT_TRUE(newImagereward::GetTeamIcon(newImagereward::kTeamIconCount - 1));
  EXPECT_TRUE(newImagereward::GetPlayerFrame(newImagereward::kPlayerFrameCount - 1));
  EXPECT_FALSE(newImagereward::GetPlayerIcon(newImagereward::kPlayerIconCount));
  EXPECT_FALSE(MyImages::GetRewardPropsSkillSprite(static_cast<PlayPropsSkillType>(3)));
  // A name that is no number gets the icon of index 0.
  EXPECT_EQ(newImagereward::GetTeamIcon("x"), newImagereward::GetTeamIcon(0));
}

}  // namespace
}  // namespace tilva
