/*
 * Draws the score as a bar and lights a star as each threshold is reached. Init must run once the
 * level's scores are known, because RefreshFill compares against the shares it leaves in targetF.
 * The field index holds the last star lit, from -1 to 2, and only rises, so a star is lit once.
 */
#include "legacy_board/screen/star_bar.h"

#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr float kBarHeight = 44;
constexpr float kStarSide = 64;
constexpr float kMarkY = 4;

// Full width stands for the third threshold. Callers test it for 0 before dividing.
float Third() { return static_cast<float>(TheLevel().levelManager->levelMasteryScore3); }

}  // namespace

GameStarTop::GameStarTop() {
  const kit::Box box(object());
  object().SetSize({kWidth, kBarHeight + 30});
  box.Picture("ui/bar_back", {kWidth + 16, kBarHeight + 14}).Named("back");
  fill = box.Picture("ui/bar_orange", {kWidth, kBarHeight}).Named("fill");
  fill->SetFit(Sprite::Fit::kStretch);
  fill->SetFill(0);
  for (int i = 0; i < kStars; ++i) {
    const float x = kit::Spread(i, kStars, kWidth / 2);
    starObj_hui[i] = box.Icon("icons/star", kStarSide).At(x, kMarkY).Faded(0.45f).Named("mark");
    starObj[i] = box.Icon("icons/star", kStarSide).At(x, kMarkY).Named("star").Hidden();
    starObj_Fly[i] = box.Icon("icons/star", kStarSide).At(x, kMarkY - 120).Named("flying").Hidden();
  }
}

// Before the first star index is -1 too, so asking for -1 then gives 0.
int GameStarTop::GetNextScore(int i) const {
  if (i == -1) i = index;
  const LevelManager* level = ownLevel().levelManager;
  switch (i) {
    case 0:
      return level->levelMasteryScore1;
    case 1:
      return level->levelMasteryScore2;
    case 2:
      return level->levelMasteryScore3;
    default:
      return 0;
  }
}

// Thresholds of 1000, 2000 and 4000 give shares of 0.25, 0.5 and 1, and so marks at x = -125, 0
// and 250 on the 500 wide bar. Dim and lit stars move together; the flying ones keep their places.
void GameStarTop::Init() {
  targetF.assign(starObj_hui.size(), 0);
  const float third = Third();
  for (int i = 0; i < kStars; ++i) {
    const float share = third > 0 ? static_cast<float>(GetNextScore(i)) / third : 0;
    const Vec2 at = starObj_hui[i]->AnchoredPosition();
    const float x = share * kWidth - kWidth / 2;
    starObj_hui[i]->At(x, at.y);
    starObj[i]->At(x, at.y);
    targetF[i] = share;
  }
}

void GameStarTop::RefreshFill() {
  // The third star needs a share of 1, so the bar was already sent to full when it was lit.
  if (index > 2) return;
  const float third = Third();
  const float share = third > 0 ? static_cast<float>(DataManager::score) / third : 0;
  for (int i = 0; i < static_cast<int>(targetF.size()); ++i) {
    // One jump in score can light several stars: with the shares above, 2200 points from nothing
    // make 0.55, which passes 0 and 1 in the same call and sets DataManager::star to 2.
    if (i > index && share >= targetF[i]) {
      index = i;
      StarAnim(i);
      DataManager::star = index + 1;
    }
  }
  tween::Fill(*fill, std::min(share, 1.f), kFillSeconds);
}

void GameStarTop::StarAnim(int i) {
  AudioManage::Play3DME(fmt::format("ui_star_{}", i + 1));
  StartSequence(Fly(i));
}

// Each wait matches the tween before it, so the lit star appears after 1.2 seconds, while
// DataManager::star has counted it from the start.
Sequence GameStarTop::Fly(int i) {
  Object& flying = *starObj_Fly[i];
  flying.SetActive(true).SetScale(0);
  tween::Scale(flying, 1.4f, 0.3f);
  co_await Seconds(0.3f);
  tween::Scale(flying, 1, 0.2f);
  co_await Seconds(0.2f);
  tween::MoveWorld(flying, starObj[i]->WorldPosition(), 0.7f);
  co_await Seconds(0.7f);
  flying.SetActive(false);
  starObj[i]->SetActive(true);
}

}  // namespace tilva::legacy
