#include "home/level_map/map_tile.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "foundation/panels/level_select.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "home/level_map/main_page_animation_show.h"

namespace tilva {

void UI_Map_Button::SetLevel(int level) {
  level_ = level;
  stale_ = !object().IsActiveInScene() || MainPageAnimationShow::mainPage->racing;
  if (!stale_) Show();
}

void UI_Map_Button::Refresh() {
  if (std::exchange(stale_, false)) Show();
}

void UI_Map_Button::Show() {
  const int level = level_;
  object().SetName(std::to_string(level));
  levelText->SetNumber(level);
  const int pass_level = UserData::DB_PassLevel.Get();
  const Face face = level == pass_level ? kCurrent : level > pass_level ? kLocked : kPassed;
  for (int each = 0; each < std::ssize(sprites); ++each) sprites[each]->SetActive(each == face);
  levelText->object().SetActive(face != kLocked);
  level == Configuration::GetMapMoveLevel() ? ShowCircle() : HideCircle();
}

void UI_Map_Button::OnEnable() {
  if (!MainPageAnimationShow::mainPage->racing) Refresh();
}

void UI_Map_Button::ShowCircle() {
  circle->SetActive(true);
  if (auto* animator = circle->Get<Animator>()) animator->Play("spin", 0);
}

void UI_Map_Button::HideCircle() { circle->SetActive(false); }

void UI_Map_Button::Click() {
  LogInfo("Level {}", level_);
  if (levelText->object().IsActive()) select_level_on_map(level_);
}

int UI_Map::PageCount() {
  const int levels = Configuration::maxLevel;
  return levels / kButtons + (levels % kButtons > 0 ? 1 : 0);
}

void UI_Map::Refresh(int page, float top_height, float bottom_height) {
  top = top_height;
  bottom = bottom_height;
  LocalRefresh(page);
}

void UI_Map::LocalRefresh(int page) {
  index = page;
  for (int button = 0; button < kButtons; ++button) buttons[button]->SetLevel(page * kButtons + button + 1);
}

void UI_Map::ShowCircle(int button) {
  HideCircle();
  buttons.at(button)->ShowCircle();
}

void UI_Map::HideCircle() {
  for (UI_Map_Button* button : buttons) button->HideCircle();
}

float UI_Map::HeightInView() const {
  const MainPageAnimationShow& page = *MainPageAnimationShow::mainPage;
  const float scale = page.mapNode->scale().y;
  // The two large terms first, so that they cancel before the small ones are added: far up the map both are
  // millions, where a float keeps half a unit.
  const float content = page.mapContent->AnchoredPosition().y + object().LocalPosition().y * scale;
  return content + page.mapNode->AnchoredPosition().y - page.rect->Size().y / 2;
}

void UI_Map::OnUpdate() {
  if (index < 0 || !MainPageAnimationShow::mainPage) return;
  const int pages = PageCount();
  // A long eased scroll moves tens of thousands of units in a frame: as many steps as bring the tile back
  // within its bounds, all at once.
  const float height = HeightInView();
  const float step = kRecycleStep * MainPageAnimationShow::mainPage->mapNode->scale().y;
  int steps = 0;
  if (height < bottom && index + kTiles < pages) {
    steps = std::min(static_cast<int>(std::ceil((bottom - height) / step)), (pages - 1 - index) / kTiles);
  } else if (height > top && index - kTiles >= 0) {
    steps = -std::min(static_cast<int>(std::ceil((height - top) / step)), index / kTiles);
  }
  if (steps != 0) {
    object().SetLocalPosition(object().LocalPosition() + Vec2(0, steps * kRecycleStep));
    LocalRefresh(index + steps * kTiles);
  }
  // Out of sight it costs no drawing, and its buttons take no taps.
  const float reach = MainPageAnimationShow::mainPage->rect->Size().y / 2 + kPageHeight / 2;
  if (art) art->SetActive(std::abs(HeightInView()) < reach);
}

}  // namespace tilva
