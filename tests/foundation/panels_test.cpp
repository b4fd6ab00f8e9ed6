/*
 * Drives panels through MyUiManager on a test engine whose frames and input the tests control. The
 * Till panels record what reaches them; the fixture turns button names into pointer events and
 * steps the game until the queue is empty. Its counter follows PanelShown and PanelClosed, so a
 * signal sent twice or left out gives a wrong total. Panels animate and stay with the manager
 * after closing, so many checks must let time pass first.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/toast.h"
#include "foundation/scenes/transition.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

/// Its two buttons both take the player's money and close it.
class Till : public MyUIBase {
 public:
  void ResetUI() override { ++resets; }

  int paid = 0;
  int resets = 0;

 private:
  void BuildView() override {
    const kit::Dialog dialog(*this, "Till", {880, 900});
    dialog.Button("pay", "Pay", {this, &Till::Pay}).At(0, 100);
    dialog.Button("tip", "Tip", {this, &Till::Pay}).At(0, -100);
  }

  // Has no guard of its own against a second call, so paid goes past 1 whenever another tap gets
  // through.
  void Pay() {
    ++paid;
    Close();
  }
};

// Differs from Till only in its type, which lets a test have two panels open at once.
class OtherTill final : public Till {};

/// Its buttons come one a frame.
class SlowTill final : public Till {
 public:
  void Show(const PanelArgs& args) override {
    Till::Show(args);
    RevealInTurn({object().FindDescendant("pay"), object().FindDescendant("tip")});
  }

  std::pair<float, float> Alphas() const {
    return {object().FindDescendant("pay")->alpha(), object().FindDescendant("tip")->alpha()};
  }
};

template <int>
struct Menu final : Till {
  static constexpr MyUILayer kLayer = MyUILayer::_meun;
};

class PanelsTest : public testing::Test {
 protected:
  PanelsTest() {
    MyUiManager::PanelShown.Connect([this] { ++counted; });
    MyUiManager::PanelClosed.Connect([this] { --counted; });
    RegisterScene("tilvamatch3", [](Object&) {});
  }

  void Flush() {
    while (input().HasQueuedEvents()) game.Step();
  }

  // Aims at where the button is now, and moves the pointer before the button state changes, so a
  // release can land on another button than the press did.
  void Touch(const MyUIBase& panel, std::string_view button, bool down) {
    input().MovePointer(WorldToScreen(panel.object().FindDescendant(button)->WorldPosition()));
    input().SetButton(PointerButton::kPrimary, down);
    Flush();
  }

  void Tap(const MyUIBase& panel, std::string_view button) {
    Touch(panel, button, true);
    Touch(panel, button, false);
  }

  void Back() {
    input().SetKey(Key::kEscape, true);
    input().SetKey(Key::kEscape, false);
    Flush();
    game.Run(0.3f);
  }

  TestEngine game;
  /// What the home's pager would count.
  int counted = 0;
};

TEST_F(PanelsTest, APanelIsKeptAndComesBackInPlace) {
  Till& below = MyUiManager::OpenUI<OtherTill>();
  Till& till = MyUiManager::OpenUI<Till>();
  till.Close();
  // After 0.15 s the closing is still under way: OpenUI hands back the kept panel but does not
  // reopen it, and by 0.25 s it has closed.
  game.Run(0.15f);
  EXPECT_EQ(&MyUiManager::OpenUI<Till>(), &till) << "an opening during the closing is lost";
  game.Run(0.1f);
  EXPECT_FALSE(till.isOpenIng());
  EXPECT_EQ(below.resets, 1);
  EXPECT_EQ(MyUiManager::GetUICount(), 1);
  EXPECT_EQ(MyUiManager::GetUI("Till"), &till);

  MyUiManager::Register<Till>();
  EXPECT_EQ(&MyUiManager::OpenUI("Till"), &till);
  game.Run(0.3f);
  EXPECT_EQ(till.rect->LocalPosition(), Vec2(0, 0));
  EXPECT_THROW(MyUiManager::OpenUI("Nothing"), GameError);
}

TEST_F(PanelsTest, PartsShownInTurnAreAllThereByTheEndOfTheOpeningEvenAfterAnEarlyClosing) {
  SlowTill& till = MyUiManager::OpenUI<SlowTill>();
  // Each pair is what one frame draws: neither button, then pay alone, then both.
  for (const auto& drawn : {std::pair(0.f, 0.f), std::pair(1.f, 0.f), std::pair(1.f, 1.f)}) {
    game.engine().Step([&](const DrawList&) { EXPECT_EQ(till.Alphas(), drawn); });
  }
  // The panel has been open for three frames only. Shown again, it must hide both parts afresh and
  // still have them visible 0.25 s later.
  MyUiManager::CloseUI<SlowTill>();
  MyUiManager::OpenUI<SlowTill>();
  EXPECT_EQ(till.Alphas(), std::pair(0.f, 0.f));
  game.Run(0.25f);
  EXPECT_EQ(till.Alphas(), std::pair(1.f, 1.f));
}

TEST_F(PanelsTest, OpeningAMenuClosesTheOneBefore) {
  Till& first = MyUiManager::OpenUI<Menu<1>>();
  Till& second = MyUiManager::OpenUI<Menu<2>>();
  game.Run(0.3f);
  EXPECT_FALSE(first.isOpenIng());
  EXPECT_TRUE(second.isOpenIng());
}

TEST_F(PanelsTest, ThePagerHearsOfEachShowingAndItsEndOnce) {
  MyUiManager::OpenUI<Till>();
  MyUiManager::OpenUI<Till>();
  ShowToast("One");
  ShowToast("Two");
  // Opening a Till that is already shown is not counted again, while each toast is: 1 + 2 = 3.
  EXPECT_EQ(counted, 3);
  MyUiManager::CloseUI<Till>();
  MyUiManager::CloseUI<Till>();
  // At 1.9 s only the Till has gone, counted once for two CloseUI calls: 3 - 1 = 2. Both toasts
  // end within the next 0.2 s.
  game.Run(1.9f);
  EXPECT_EQ(counted, 2);
  game.Run(0.2f);
  EXPECT_EQ(counted, 0);
  EXPECT_TRUE(MyUiManager::ShownPanels().empty());

  MyUiManager::OpenUI<Till>();
  LoadScene(SceneType::tilvamatch3);
  game.Step();
  // Stands for the pager of a new scene, which starts at zero. A PanelClosed sent for the Till
  // opened before the change would take it to -1.
  counted = 0;
  MyUiManager::CloseUI<Till>();
  EXPECT_EQ(counted, 0) << "the new scene never counted it";

  MyUiManager::OpenUI<Till>().Des();
  EXPECT_EQ(counted, 0) << "a panel destroyed while it was shown still blocks the pager";
}

TEST_F(PanelsTest, NoSecondTapPaysAgainHoweverSoonItComes) {
  for (const char* second : {"pay", "tip"}) {
    for (int gap = 0; gap < 16; ++gap) {
      Till& till = MyUiManager::OpenUI<Till>();
      // The manager keeps the panel from round to round, so the last round's payment has to be
      // cleared.
      till.paid = 0;
      Tap(till, "pay");
      game.Step(gap);
      Tap(till, second);
      game.Run(0.5f);
      EXPECT_EQ(till.paid, 1) << second << " after " << gap << " frames";
    }
  }
}

TEST_F(PanelsTest, AButtonActsAfterSpringingBackAndNotWhenLeftOrDisabled) {
  Till& till = MyUiManager::OpenUI<Till>();
  Object& pay = *till.object().FindDescendant("pay");
  Touch(till, "pay", true);
  game.Run(0.2f);
  EXPECT_EQ(pay.scale(), Vec2(0.9f));
  Touch(till, "tip", false);
  game.Run(0.2f);
  EXPECT_EQ(pay.scale(), Vec2(1));

  pay.Get<Button>()->SetInteractable(false);
  Tap(till, "pay");
  game.Run(0.2f);
  Tap(till, "tip");
  // Zero here covers three taps: the press that was released elsewhere, the one on the disabled
  // button, and the one on tip, which pays only once it has sprung back.
  EXPECT_EQ(till.paid, 0);
  game.Run(0.1f);
  EXPECT_EQ(till.paid, 1);
}

TEST_F(PanelsTest, BackGoesToThePanelMadeFirstWhichMaySwallowIt) {
  Till& first = MyUiManager::OpenUI<Till>();
  Till& second = MyUiManager::OpenUI<OtherTill>();
  // The panel made first gets the key and refuses it, and the second must not receive it instead,
  // so both stay open.
  first.canEesClose = false;
  Back();
  EXPECT_EQ(MyUiManager::GetUICount(), 2);
  first.canEesClose = true;
  Back();
  EXPECT_FALSE(first.isOpenIng());
  EXPECT_TRUE(second.isOpenIng());
}

TEST_F(PanelsTest, BackWithNoPanelFollowsTheRecordedSceneButWaitsForTheOverlay) {
  MyUiManager::Register<Till>(panel::kExitGame);
  MyUiManager::Register<Till>(panel::kExitLevel);
  MyUiManager::Instance();
  Back();
  EXPECT_TRUE(MyUiManager::GetUI(panel::kExitGame)->isOpenIng());
  Back();
  EXPECT_EQ(MyUiManager::GetUICount(), 0);

  // Back is ignored while the overlay is up and is not kept for later: 2 s on there is still no
  // panel, and a fresh press is needed.
  Transition::LoadLevel(SceneType::tilvamatch3);
  Back();
  game.Run(2);
  EXPECT_EQ(MyUiManager::GetUICount(), 0);
  Back();
  EXPECT_TRUE(MyUiManager::GetUI(panel::kExitLevel)->isOpenIng());

  MyUiManager::Discard();
  MyUiManager::Instance();
  Transition::currentSceneType = SceneType::fishmap;
  Back();
  EXPECT_EQ(MyUiManager::GetUICount(), 0);
}

TEST_F(PanelsTest, ALongTextShrinksToItsButton) {
  const auto button = kit::Box(MyUiManager::OpenUI<Till>().object()).PriceButton("buy", 1, {});
  button.label().SetText(std::string(40, 'W'));
  game.Step();
  const Rect icon = button.object().Find("coin")->WorldRect();
  EXPECT_LT(button.label().Shrink(), 1);
  EXPECT_GT(icon.min.x, button.object().WorldRect().min.x);
  EXPECT_LT(button.label().object().WorldRect().max.x, button.object().WorldRect().max.x);
}

TEST_F(PanelsTest, AButtonsIconStandsBeforeItsTextInTheFrameThatMakesIt) {
  const auto button = kit::Box(MyUiManager::OpenUI<Till>().object()).PriceButton("buy", 800, {});
  // World rectangles wait for the frame; these do not.
  const Object& icon = *button.object().Find("coin");
  const Object& label = button.label().object();
  // Both sides are local positions: the icon's right edge is its centre plus half its width, the
  // text's left edge its centre less half the measured width.
  EXPECT_LT(icon.AnchoredPosition().x + icon.Size().x / 2,
            label.AnchoredPosition().x - button.label().TextSize().x / 2);
}

}  // namespace
}  // namespace tilva
