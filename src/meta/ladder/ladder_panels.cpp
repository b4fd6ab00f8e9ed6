/*
 * Runs the ladder through three panels that share one stored number, the level to play next.
 * EnterLadderLevel hands that number to the level scene and marks it as a ladder level. A win goes
 * through Climb, which raises the number, pays and enters the next level or, past the last, loads
 * the home map. A loss leaves the number alone, so trying again plays the same level.
 */
#include "meta/ladder/ladder_panels.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/kit/dialog.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr UserData::Value<int> kLadderLevel{"tilvamyhdlevelindex", 1};
constexpr int kCatFood = 1;
constexpr int kCatFoodForVideo = 3;

// The number is that of the next level, so the ladder is climbed at 301; at 300 the last level is
// still to be won.
bool IsLadderClimbed() { return kLadderLevel.Get() > huodong100Panel::hdlevemax; }

void EnterLadderLevel() {
  LevelManager::SetLevel(kLadderLevel.Get());
  LevelManager::hd100 = true;
  Transition::LoadLevel(SceneType::tilvamatch3);
}

}  // namespace

void huodong100Panel::BuildView() {
  constexpr int kColumns = 5;
  const kit::Dialog dialog(*this, "", {920, 1220});
  dialog.CloseButton();
  Leveltexts = dialog.title();
  const auto window = dialog.Picture("panels/reef_window").At(0, 320);
  window.Rays(310).At(-90, 0);
  window.Icon("panels/trophy", 250).At(-90, 0);
  window.Icon("icons/cat_food", 190).At(150, -45);
  dialog.Paragraph(Text("Climb * levels and earn cat food with every win!", hdlevemax), {760, 130}).At(0, 85);
  const auto well = dialog.Well({800, 340}).At(0, -170);
  for (int i = 0; i < kPageSize; ++i) {
    // Two lines of five: rung 7 is in column 2 of the lower line.
    const auto rung =
        well.Icon("ui/round_blue", 140).At(kit::Spread(i % kColumns, kColumns, 152), i < kColumns ? 72 : -82);
    rungs_[i].Selectobj = rung.Icon("ui/round_orange", 156);
    rungs_[i].text = rung.Label("", 52, 96).At(0, 3);
    rungs_[i].Selectobj2 = rung.Icon("icons/star", 64).At(50, 50).Pulsing(1.15f);
  }
  dialog.Button("play", Text("Play"), {this, &huodong100Panel::clickPlay}).At(0, -465);
}

void huodong100Panel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  // Filled in at each showing, because the level may have changed since the view was built.
  initnumber();
}

void huodong100Panel::initnumber() {
  const int current = kLadderLevel.Get();
  // Finds the first level of the page: 20 gives 19 / 10 * 10 + 1 = 11, and 21 gives 21. A climbed
  // ladder's 301 is clamped to 300 and shows 291 to 300, with no rung marked, since the marks
  // compare with the number before clamping.
  int level = (std::clamp(current, 1, hdlevemax) - 1) / kPageSize * kPageSize + 1;
  for (const Rung& rung : rungs_) {
    rung.text->SetNumber(level);
    rung.Selectobj->SetActive(level == current);
    rung.Selectobj2->SetActive(level == current);
    ++level;
  }
  Leveltexts->SetText(Text("Level") + std::to_string(current));
}

void huodong100Panel::clickPlay() {
  Close();
  // Once the ladder is climbed, the button just closes the panel.
  if (!IsLadderClimbed()) EnterLadderLevel();
}

void huodong100winPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Well done!"), {880, 820});
  dialog.Rays(560).At(0, 80);
  dialog.Item("icons/cat_food", fmt::format("+{}", kCatFood), 330).At(0, 90);
  dialog.Button("continue", Text("Continue"), {this, &huodong100winPanel::clickContinue}).At(0, -265);
  adsbtn = dialog
               .VideoButton("video", fmt::format("+{}", kCatFoodForVideo),
                            {this, &huodong100winPanel::clickreard2})
               .At(anchor::kBottom, 0, -95);
}

void huodong100winPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  adsbtn->SetActive(PayManager::PD_CanShowVideoAd("hd100"));
}

void huodong100winPanel::clickContinue() { Climb(kCatFood); }

void huodong100winPanel::clickreard2() { PayManager::ShowVideoAd("HD100"); }

void huodong100winPanel::video2hd100() {
  // A video's result that comes when the panel is already closing is dropped; otherwise one win
  // could climb two levels and pay twice.
  if (TakesInput()) Climb(kCatFoodForVideo);
}

void huodong100winPanel::Climb(int cat_food) {
  Close();
  // The number must go up before the test below: winning level 300 makes it 301, which leads to
  // the map instead of a level beyond the last.
  kLadderLevel.Add(1);
  UserData::DB_CatFoodCount.Add(cat_food);
  if (IsLadderClimbed()) return Transition::LoadLevel(SceneType::HomeMap);
  EnterLadderLevel();
}

void huodong100losePanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Level failed"), {880, 720});
  dialog.CloseButton({this, &huodong100losePanel::clickcloseandexit});
  dialog.Picture("panels/reef_window").At(0, 70).Icon("panels/sad_friend", 270).At(0, -5);
  dialog.Button("retry", Text("Try again"), {this, &huodong100losePanel::clickreplay}).At(0, -215);
}

void huodong100losePanel::clickreplay() {
  Close();
  EnterLadderLevel();
}

void huodong100losePanel::clickcloseandexit() {
  Close();
  Transition::LoadLevel(SceneType::HomeMap);
}

}  // namespace tilva
