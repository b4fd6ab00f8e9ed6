/*
 * Places a top band and, when a map node is given, scrolls a level map made of five tiles that are
 * reused for page after page. Creation sizes the map, hands the tiles their recycling bounds and
 * centres the stored level; after that the late update corrects for a resized view, advances the
 * eased scroll and moves the clouds, in that order. `GetLevelHeight` turns a level into a scroll
 * position and also leaves its tile and button in `currentMapIndex` and `currentLevelIndex`, which
 * the scroll reads when it ends. Scroll positions run from 0 at the foot of the map down to the
 * negative `LowestPosition` at its head.
 */
#include "home/level_map/main_page_animation_show.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "engine/ui/scroll_view.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/strings.h"
#include "home/level_map/map_tile.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

// The sine of 1, the greatest value that `sin(sin(x))` reaches; the eased scroll uses it to
// stretch its wave to the range 0 to 1.
constexpr float kSinOne = 0.841471f;
/// A frame's travel of the eased scroll beyond which nobody reads the numbers going by: twice their height.
constexpr float kUnreadableStep = 120;
/// The band's place below the top while no background has set it.
constexpr float kBandRest = 150;

/// The stored map level, within the levels that the map has: one below 1 would locate the button before the
/// first.
int StoredMapLevel() { return std::clamp(Configuration::GetMapMoveLevel(), 1, Configuration::maxLevel); }

}  // namespace

// Levels count from 1, pages and buttons from 0. The division puts a page's last level on the next
// page, so that case steps back: level 20 gives page 2 and button 9, corrected to page 1, while
// level 21 gives page 2 and button 0. `level` must be at least 1.
std::pair<int, int> MainPageAnimationShow::Locate(int level) {
  int page = level / UI_Map::kButtons;
  const int button = (level - 1) % UI_Map::kButtons;
  if (button == UI_Map::kButtons - 1) --page;
  return {page, button};
}

void MainPageAnimationShow::OnCreate() {
  // Set before the tiles are filled below, because their buttons read `racing` through it.
  mainPage = this;
  if (Animator* animator = object().Get<Animator>()) {
    animator->OnEvent("Audio_HideMenu", {this, &MainPageAnimationShow::Audio_HideMenu});
    animator->OnEvent("Audio_ShowMenu", {this, &MainPageAnimationShow::Audio_ShowMenu});
  }
  if (node) nodeOrigin = node->LocalPosition();
  if (!HasMap()) return;

  const float height = rect->Size().y;
  viewHeight = height;
  // The scroll offset that brings the middle of page 0 to the middle of the view: at scale 1 and a
  // view height of 1920 it is (3500 - 1920 + 188) / 2 = 884.
  mid = (Scale() * UI_Map::kPageHeight - height + kMapMargin) * .5f;
  ratio = mapNode->Size().x / kMapWidth;
  mapNode->SetScale(mapNode->scale() * ratio);
  const float pages = static_cast<float>(Configuration::maxLevel / UI_Map::kButtons);
  mapContent->SetSize({mapContent->Size().x, Scale() * pages * UI_Map::kPageHeight + kMapMargin});

  // The bounds lie half a page inside the highest tile as the scene placed it, and as far below the middle.
  const UI_Map& highest = *fiveMap.back();
  const float highest_in_view = mapContent->AnchoredPosition().y + mapNode->AnchoredPosition().y +
                                highest.object().LocalPosition().y * Scale() - height / 2;
  topLimit->At(0, highest_in_view - Scale() * UI_Map::kPageHeight * .5f);
  bottomLimit->At(0, -topLimit->AnchoredPosition().y);
  // This must come before `Positioning`, which passes on the bounds that each tile already holds.
  for (int tile = 0; tile < UI_Map::kTiles; ++tile) {
    fiveMap[tile]->Refresh(tile, topLimit->AnchoredPosition().y, bottomLimit->AnchoredPosition().y);
  }
  Positioning();
}

void MainPageAnimationShow::OnStart() {
  if (!Configuration::mapstate) return;
  // Without this the first late update would take the initial placing of the map for a scroll and
  // shift the clouds by it.
  if (HasMap()) contentBeforeY = ContentY();
  UpdateIcon();
}

float MainPageAnimationShow::Scale() const { return mapNode->scale().x; }

float MainPageAnimationShow::LowestPosition() const { return -(mapContent->Size().y - rect->Size().y); }

float MainPageAnimationShow::ContentY() const { return mapContent->AnchoredPosition().y; }

void MainPageAnimationShow::SetContentY(float y) { mapContent->At(mapContent->AnchoredPosition().x, y); }

// The band.

void MainPageAnimationShow::UpdateTopPosition(float dis) {
  node->SetLocalPosition(node->LocalPosition() + Vec2(0, dis));
  top->SetSize({top->Size().x, top->Size().y - dis});
  nodeOrigin = node->LocalPosition();
  for (Object* column : {left.get(), right.get()})
    column->SetLocalPosition(column->LocalPosition() + Vec2(0, dis));
}

void MainPageAnimationShow::TopToDownButtonClick() {
  // The flag lets the shift be applied once and taken back once, however often either method is
  // called.
  if (!std::exchange(iSiPhoneX, true)) UpdateTopPosition(-kTallScreenShift);
}

void MainPageAnimationShow::TopToUpButtonClick() {
  if (std::exchange(iSiPhoneX, false)) UpdateTopPosition(kTallScreenShift);
}

void MainPageAnimationShow::SetPosition(float pos) {
  const float lowered = iSiPhoneX ? kTallScreenShift : 0;
  top->SetSize({top->Size().x, lowered - pos});
  // Measured before the band moves, so that the columns get only the difference; a second call
  // with the same `pos` moves them by 0.
  const float drop = pos - lowered + kBandRest - node->LocalPosition().y;
  node->SetLocalPosition({0, pos - lowered + kBandRest});
  // The side columns hang under the band, so they go down with it rather than stand under the counters.
  for (Object* column : {left.get(), right.get()}) {
    if (column) column->SetLocalPosition(column->LocalPosition() + Vec2(0, drop));
  }
}

void MainPageAnimationShow::Audio_HideMenu() { AudioManage::Play3DME("hvcreate1"); }

void MainPageAnimationShow::Audio_ShowMenu() { AudioManage::Play3DME("ui_card_fly"); }

// The map.

float MainPageAnimationShow::GetLevelHeight(int level) {
  const auto [page, button] = Locate(level);
  currentMapIndex = page % UI_Map::kTiles;
  currentLevelIndex = button;
  const float button_y = fiveMap[currentMapIndex]->buttons[button]->object().AnchoredPosition().y;
  // Not clamped to the map's ends; callers do that. At scale 1 and `mid` 884, level 25 is button 4
  // of page 2, at about -37 in its tile: -7000 - 884 + 37 = -7847.
  const float height = Scale() * (page * -UI_Map::kPageHeight) - mid - button_y * Scale();
  LogDebug("Map height of level {}: {}", level, height);
  return height;
}

void MainPageAnimationShow::UpdateIcon() {
  if (!Configuration::mapstate || !HasMap()) return;
  icon->SetPicture(
      newImagereward::GetPlayerIcon(TryParseInt<int>(tlivamatchAPI::getmyusericon()).value_or(0)));
  edge->SetPicture(newImagereward::GetPlayerFrame(tlivamatchAPI::getmyusericonf()));
}

void MainPageAnimationShow::Positioning() {
  if (!Configuration::mapstate) return;
  slider->StopMovement();
  SetCurrentMap();
}

void MainPageAnimationShow::SetCurrentMap() {
  const int level = StoredMapLevel();
  const auto [page, button] = Locate(level);
  const int tile = page % UI_Map::kTiles;
  const int last_page = Configuration::maxLevel / UI_Map::kButtons;
  for (int each = 0; each < UI_Map::kTiles; ++each) {
    int offset = each - tile;
    // Brings the offset into -2 to 2, so that the tiles surround the level's page: for page 5 on
    // tile 0, tile 4 takes page 4 rather than 9.
    if (std::abs(offset) >= 3) offset -= UI_Map::kTiles * (offset > 0 ? 1 : -1);
    int shown = page + offset;
    // Moving by five keeps the page's remainder, by which `GetLevelHeight` finds the tile: at page
    // 0, tile 4 goes from -1 to 4.
    if (shown < 0) {
      shown += UI_Map::kTiles;
    } else if (shown > last_page) {
      shown -= UI_Map::kTiles;
    }
    UI_Map& map = *fiveMap[each];
    map.Refresh(shown, map.top, map.bottom);
    map.object().SetLocalPosition({0, shown * UI_Map::kPageHeight});
  }
  // Only now do the tiles stand at their new pages, so the button's world position is right.
  arrow->SetWorldPosition(fiveMap[tile]->buttons[button]->object().WorldPosition());
  // Within the map's ends, where the view would have sprung back to.
  SetContentY(std::clamp(GetLevelHeight(level), LowestPosition(), 0.f));
}

void MainPageAnimationShow::ShowOnlyCircle(int tile, int button) {
  for (int each = 0; each < UI_Map::kTiles; ++each) fiveMap[each]->HideCircle();
  fiveMap[tile]->ShowCircle(button);
}

void MainPageAnimationShow::MoveToLevel() {
  const int pass_level = UserData::DB_PassLevel.Get();
  if (!HasMap()) return tlivamatchAPI::openui();
  const int map_level = StoredMapLevel();
  if (map_level == pass_level) {
    GetLevelHeight(map_level);
    ShowOnlyCircle(currentMapIndex, currentLevelIndex);
    return tlivamatchAPI::openui();
  }
  startHeight = GetLevelHeight(map_level);
  // Located last, so that the current indices stay on the pass level for the marker's target and
  // the final ring.
  const float target = GetLevelHeight(pass_level);
  dt = 0;
  moveSlider = true;
  moveDistance = target - startHeight;
  Pages::pages->AddControl();
  // Stored before the scroll ends, so that tiles relabelled on the way already put the ring on the
  // pass level.
  Configuration::SetMapMoveLevel(pass_level);
  habStartPos = arrow->LocalPosition();
  const float target_x = fiveMap[currentMapIndex]->buttons[currentLevelIndex]->object().AnchoredPosition().x;
  // The marker climbs by as much as the content sinks, which holds it at its height in the view
  // while the map is not clamped.
  habDirection = {target_x * Scale() - arrow->AnchoredPosition().x, -moveDistance};
  slider->StopMovement();
}

void MainPageAnimationShow::OnLateUpdate() {
  if (!Configuration::mapstate || !HasMap()) return;
  FollowViewHeight();
  StepEasedScroll();
  MoveClouds();
  DriftClouds();
}

void MainPageAnimationShow::FollowViewHeight() {
  // `mid` is worked out once, from the height that the view had when it was made. A window that then
  // grows or shrinks would keep the old middle, and a level placed there would stand under the counters
  // or far below them, so the middle follows the view, and the map moves by as much to keep its place.
  const float height = rect->Size().y;
  if (height == viewHeight) return;
  // Half the change in height: from 1920 to 2120 it is -100, which takes `mid` from 884 to 784 and
  // the content up by 100.
  const float change = (viewHeight - height) * .5f;
  viewHeight = height;
  mid += change;
  // A scroll under way started from the old middle. `moveDistance` is a difference of two heights
  // and needs no change.
  startHeight -= change;
  SetContentY(std::clamp(ContentY() - change, LowestPosition(), 0.f));
}

void MainPageAnimationShow::StepEasedScroll() {
  if (!moveSlider) return;
  dt += DeltaTime() / moveTime;
  const float wave = std::sin(std::sin(std::numbers::pi_v<float> * dt - std::numbers::pi_v<float> / 2));
  // `dt` is the elapsed share of `moveTime`. At 0, .25 and .5 this gives 0, about .11 and .5, so
  // the scroll starts gently and is fastest halfway.
  const float eased = (wave + kSinOne) / (2 * kSinOne);
  if (dt >= 1) {
    dt = 1;
    moveSlider = false;
    // Pairs with the `AddControl` in `MoveToLevel`.
    Pages::pages->RemoveControl();
    tlivamatchAPI::openui();
    ShowOnlyCircle(currentMapIndex, currentLevelIndex);
  }
  const float before = ContentY();
  // Only the content is clamped. From level 1 to 2 in a view 1920 high both heights are above 0,
  // so the map stays still and the marker alone climbs.
  SetContentY(std::max(std::min(startHeight + eased * moveDistance, 0.f), LowestPosition()));
  arrow->SetLocalPosition(habStartPos + eased * habDirection);
  // The labels are refreshed only in the frame where racing stops; the last frame counts as
  // stopped however far it moved.
  const bool was_racing =
      std::exchange(racing, moveSlider && std::abs(ContentY() - before) > kUnreadableStep);
  if (!was_racing || racing) return;
  for (UI_Map* tile : fiveMap) {
    for (UI_Map_Button* button : tile->buttons) button->Refresh();
  }
}

void MainPageAnimationShow::MoveClouds() {
  const float position = ContentY();
  if (position == contentBeforeY) return;
  const float change = position - contentBeforeY;
  const float upper = cloudsTop->LocalPosition().y;
  const float lower = cloudsBottom->LocalPosition().y;
  for (int each = 0; each < std::ssize(clouds); ++each) {
    Vec2 at = clouds[each]->LocalPosition();
    // The factor makes each cloud travel at its own rate. The double `fmod` below also handles
    // negative distances: with bounds at -1220 and 1220, a cloud at -1300 reappears at 1140.
    at.y += change * heights[each];
    // A cloud that has gone a long way in one frame wraps as often as it takes.
    at.y = lower + std::fmod(std::fmod(at.y - lower, upper - lower) + (upper - lower), upper - lower);
    clouds[each]->SetLocalPosition(at);
  }
  contentBeforeY = position;
}

void MainPageAnimationShow::DriftClouds() {
  for (int each = 0; each < std::ssize(clouds); ++each) {
    Vec2 at = clouds[each]->LocalPosition();
    at.x += (each % 2 == 0 ? 1 : -1) * DeltaTime() * vh * heights[each];
    // Worked out before `x` is changed, since afterwards neither test would hold and the sprite
    // would not be told of the jump.
    const bool wraps = at.x > cloudsRight->LocalPosition().x || at.x < cloudsLeft->LocalPosition().x;
    if (at.x > cloudsRight->LocalPosition().x) {
      at.x = cloudsLeft->LocalPosition().x;
    } else if (at.x < cloudsLeft->LocalPosition().x) {
      at.x = cloudsRight->LocalPosition().x;
    }
    clouds[each]->SetLocalPosition(at);
    if (Sprite* sprite = clouds[each]->Get<Sprite>(); wraps && sprite != nullptr) sprite->Jumped();
  }
}

}  // namespace tilva
