/*
 * Runs a long level map with few panels: a fixed first one and a ring that moves along with the
 * scrolling. `OnStart` numbers the panels, works out the height and scrolls to the pass level.
 * After that the scroll position gives a slot, and `RefreshMap` places the ring round it and
 * renumbers buttons. Panels report the buttons of the pass level and the one before it, which
 * place the balloon. After a win it waits on the earlier button and flies once both are known.
 */
#include "home/maps/saga_map.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "engine/ui/scroll_view.h"
#include "foundation/panels/level_select.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {
namespace {

/// The scroll target's lengths, which differ a little from the layout's.
constexpr float kTargetPanelHeight = 3969;
constexpr float kTargetFirstPanelHeight = 1889;
constexpr float kNearEnough = .01f;
constexpr float kJumpBeyond = .2f;
constexpr float kGlideSeconds = .2f;
constexpr float kPollSeconds = .2f;
// With the first wait this makes 20 waits of .2 s, so a win gives its buttons 4 s at most to turn
// up.
constexpr int kMorePolls = 19;
/// How far the balloon floats above its button.
constexpr Vec2 kBalloonAbove{0, 150};

}  // namespace

void LevelMapManager::OnCreate() {
  instance = this;
  isWin = GameManager::gameEndState == GameEndState::Win;
}

void LevelMapManager::OnStart() {
  passLevel = UserData::DB_PassLevel.Get();
  rectVec2 = mapCanvas->Size();
  vs.clear();
  if (levelMaps.empty()) return ReportError("saga map", "it has no panels");
  int num = 1;
  // The ring's panels are not at their places yet, so `Init` must not report their buttons'
  // positions; `SetPos` sets the flag again.
  for (const Ref<LevelMap>& ring : levelMapRects) ring->placed = false;
  for (int panel = 0; panel < std::ssize(levelMaps); ++panel) {
    LevelMap& map = *levelMaps[panel];
    map.Init(num);
    // `vs` leaves out the fixed first panel, so `vs[0]` belongs to `levelMaps[1]`.
    if (panel > 0) vs.push_back(map.GetLevelCount());
    num += map.GetLevelCount();
  }
  // Without a button in the ring no number of slots would reach a level.
  if (std::ranges::none_of(vs, [](int count) { return count > 0; })) {
    return ReportError("saga map", "its ring has no buttons");
  }
  totalGapPanelCount = GetTotapMap(passLevel + 200);
  totalPanelHight = totalGapPanelCount * kPanelHeight + kFirstPanelHeight;
  rect->SetSize({rect->Size().x, totalPanelHight});
  MoveLevelBtPos(passLevel, false);
  if (isWin) Win();
}

int LevelMapManager::GetTotapMap(int level) const {
  // A ring without a button would never reach the level: the scene must give it some.
  if (vs.empty() || std::ranges::all_of(vs, [](int count) { return count <= 0; })) {
    ReportError("saga map", "its ring has no buttons");
    return 1;
  }
  // With ring counts of 10, 12 and 15, a remainder of 25 falls to 15 and then 3, which fits the
  // third panel, so the result is 3.
  int left = level - kFirstRingLevel;
  int count = 0;
  for (size_t panel = 0;; ++panel) {
    if (panel == vs.size()) panel = 0;
    ++count;
    if (left < vs[panel]) return count;
    left -= vs[panel];
  }
}

// Slot -1 stands for the fixed panel. Otherwise the slot counts ring panels from the first without
// wrapping, while the index into `vs` wraps, and the remainder picks the button within its panel.
// The caller must make sure that `vs` is not empty.
std::pair<LevelMapButton*, int> LevelMapManager::ButtonOf(int level) const {
  if (level < kFirstRingLevel) return {&levelMaps[0]->GetBt(level - 1), -1};
  int left = level - kFirstRingLevel;
  int slot = 0;
  for (size_t panel = 0; left >= vs[panel];) {
    left -= vs[panel];
    ++slot;
    if (++panel == vs.size()) panel = 0;
  }
  return {&levelMapRects[slot % levelMapRects.size()]->GetBt(left), slot};
}

void LevelMapManager::MoveLevelBtPos(int level, bool click) {
  LogInfo("Saga map to level {}", level);
  if (vs.empty()) return;
  const auto [button, slot] = ButtonOf(std::max(level, 1));
  const float button_y = button->object().AnchoredPosition().y;
  const float height = totalPanelHight;
  const float window = rectVec2.y;
  const float panel_y = slot < 0 ? 0 : slot * kTargetPanelHeight + kTargetFirstPanelHeight;
  // The first term brings the button roughly to the lower edge of the window, and the second goes
  // back half a window to centre it.
  const float target = (panel_y + button_y) / (height - window) - .5f * window / height;
  const float distance = std::abs(target - scrollRect->NormalisedPosition().y);
  // Only a click may stop here: the call from `OnStart` has to lay out the ring even if the view
  // is already in place.
  if (distance < kNearEnough && click) return;
  if (distance > kJumpBeyond) {
    scrollRect->SetNormalisedPosition({0, target});
    RefreshMapPosAll();
  } else {
    tween::Number(*scrollRect, scrollRect->NormalisedPosition().y, target, kGlideSeconds,
                  [view = Ref<ScrollView>(scrollRect)](float y) {
                    view->SetNormalisedPosition({0, y});
                  })
        .OnComplete({this, &LevelMapManager::RefreshMapPosAll});
  }
  // A glide would refresh only at its end; after a jump the slot is already current and the call
  // does nothing.
  if (slot < 0) RefreshMapPosAll();
}

void LevelMapManager::RefreshMapPosAll() {
  // With 40 panels a position of .52 gives 20.8, hence slot 20.
  const int slot = static_cast<int>(scrollRect->NormalisedPosition().y * totalGapPanelCount);
  if (slot == currentMapValue) return;
  currentMapValue = slot;
  RefreshMap(slot, true);
}

void LevelMapManager::RefreshMapPos() {
  const int slot = static_cast<int>(scrollRect->NormalisedPosition().y * totalGapPanelCount);
  if (slot == currentMapValue) return;
  // The first layout is whole: until then the ring's panels stand where the scene put them.
  RefreshMap(slot, std::exchange(currentMapValue, slot) < 0);
}

// Written for a ring of four. The panels take the offsets 0, 1, -2 and -1 from the current slot,
// so with `current` 5 panels 1, 2, 3 and 0 go to slots 5, 6, 3 and 4. A slot thus keeps its panel,
// and a step of one slot moves a single panel.
void LevelMapManager::RefreshMap(int current, bool isAll) {
  const int panels = static_cast<int>(levelMapRects.size());
  if (panels == 0) return;
  int panel = current % panels;
  for (int each = 0; each < panels; ++each) {
    const int offset = each < 2 ? each : each - 4;
    LevelMap& map = *levelMapRects[panel];
    // Comes before the refresh, which measures the buttons where the panel now stands.
    map.SetPos(0, kFirstPanelHeight + kPanelHeight * (current + offset));
    // After one step only the panel at 1, going up, or at -2, going down, is new. The start level
    // multiplies this panel's count by the slot, so the ring's panels must hold equally many
    // buttons.
    if (isAll || offset == 1 || offset == -2)
      map.RefreshInit(vs[panel] * (current + offset) + kFirstRingLevel);
    map.object().SetActive(offset > -2);
    panel = (panel + 1) % panels;
  }
}

void LevelMapManager::ClickLevel(int num) {
  AudioManage::PlayME("button");
  if (passLevel >= num) select_level_on_map(num);
}

Vec2 LevelMapManager::InContent(const LevelMapButton& button) const {
  // One space for buttons of different panels, so the balloon can fly between them.
  return rect->WorldTransform().Inverse().Point(button.object().WorldPosition());
}

void LevelMapManager::PutBalloon(Vec2 at) {
  // A flight still running would carry the balloon off again.
  tween::Kill(*balloon);
  balloon->SetLocalPosition(at + kBalloonAbove);
}

void LevelMapManager::SetPassBt(LevelMapButton& levelMapButton) {
  mapPassButton = &levelMapButton;
  mapPassButtonPos = InContent(levelMapButton);
  isSetPassData = true;
  RefreshBalloonPos();
}

void LevelMapManager::SetLastPassBt(LevelMapButton& levelMapButton) {
  mapLastPassButton = &levelMapButton;
  mapLastPassButtonPos = InContent(levelMapButton);
  isSetLastPassData = true;
  // Once the flight has begun, a new layout must not pull the balloon back to its start.
  if (isWin && !isInitBalloon) PutBalloon(mapLastPassButtonPos);
}

void LevelMapManager::RefreshBalloonPos() {
  balloon->SetActive(true);
  mapPassBtWarnImg->SetLocalPosition(mapPassButtonPos);
  if (auto* clip = mapPassBtWarnImg->Get<Animator>()) {
    clip->SetEnabled(true);
    clip->Play("LevelBtItem", 0);
  }
  if (!isWin) PutBalloon(mapPassButtonPos);
}

void LevelMapManager::Win() {
  if (isWin) StartSequence(enumerator());
}

Sequence LevelMapManager::enumerator() {
  co_await Seconds(kPollSeconds);
  for (int poll = 0; poll < kMorePolls; ++poll) {
    const bool waiting = LoadingObj::instance || !isSetLastPassData || !isSetPassData;
    if (isInitBalloon || !waiting) break;
    co_await Seconds(kPollSeconds);
  }
  // The polls may have run out: with only the pass button known the balloon is put there without a
  // flight, and without it the balloon stays.
  if (isInitBalloon) {
    if (isSetPassData) PutBalloon(mapPassButtonPos);
  } else if (isSetPassData && isSetLastPassData) {
    InitBalloonMove();
  } else if (isSetPassData) {
    PutBalloon(mapPassButtonPos);
  }
}

void LevelMapManager::InitBalloonMove() {
  if (std::exchange(isInitBalloon, true)) return;
  PutBalloon(mapLastPassButtonPos);
  // It lands on the button as it stands then, should the ring have been laid out again meanwhile.
  tween::MoveLocal(*balloon, mapPassButtonPos + kBalloonAbove, kBalloonFlight)
      .OnComplete({this, [this] {
                     // By then the button may have been given another level, and the balloon must
                     // not follow it.
                     if (mapPassButton && mapPassButton->GetNum() == passLevel)
                       PutBalloon(InContent(*mapPassButton));
                   }});
}

void LevelMap::Init(int num) {
  rect = object();
  RefreshInit(num);
}

void LevelMap::RefreshInit(int num) {
  if (num < 0) return;
  LevelMapManager& manager = *LevelMapManager::instance;
  const int pass_level = UserData::DB_PassLevel.Get();
  for (int index = 0; index < GetLevelCount(); ++index) {
    LevelMapButton& button = *levelMapButtons[index];
    const int level = num + index;
    if (level == pass_level - 1 && placed) manager.SetLastPassBt(button);
    if (level < pass_level) {
      button.Init(level, LevelMapButton::kPassed, manager.blueBt);
    } else if (level == pass_level) {
      button.Init(level, LevelMapButton::kCurrent, manager.redBt);
      if (placed) manager.SetPassBt(button);
    } else {
      button.Init(level, LevelMapButton::kLocked, manager.huiBt);
    }
  }
}

void LevelMap::SetPos(float x, float y) {
  object().At(x, y);
  placed = true;
}

void LevelMapButton::Init(int level, int type, const Picture& sprite) {
  object().SetActive(true).SetName(std::to_string(level));
  num = level;
  if (type == kLocked) {
    text->SetText("");
    starObj->SetActive(false);
  } else {
    text->SetNumber(level);
    const int stars = UserData::DB_LevelStar(level, false, 0);
    for (int star = 0; star < std::ssize(starObjs); ++star) starObjs[star]->SetActive(star < stars);
    starObj->SetActive(true);
  }
  image->SetPicture(sprite);
}

void LevelMapButton::Click() { LevelMapManager::instance->ClickLevel(num); }

void LevelBtItem::OnCreate() {
  if (auto* clip = object().Get<Animator>()) {
    clip->OnEvent("Play", {this, &LevelBtItem::Play});
    clip->OnEvent("End", {this, &LevelBtItem::End});
  }
}

void LevelBtItem::Play() {
  AudioManage::Play3DME("ui_win_crown");
  par->Play();
}

void LevelBtItem::End() {
  // An animator switched off here must be enabled before it plays again, as `RefreshBalloonPos`
  // does for the one on `mapPassBtWarnImg`.
  if (auto* clip = object().Get<Animator>()) clip->SetEnabled(false);
}

}  // namespace tilva
