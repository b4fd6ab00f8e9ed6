#include "home/level_map/map_tile.h"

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
  object().SetName(std::to_string(level));
  levelText->SetNumber(level);
  const int pass_level = UserData::DB_PassLevel.Get();
  const Face face = level == pass_level ? kCurrent : level > pass_level ? kLocked : kPassed;
  for (int each = 0; each < std::ssize(sprites); ++each) sprites[each]->SetActive(each == face);
  levelText->object().SetActive(face != kLocked);
  level == Configuration::GetMapMoveLevel() ? ShowCircle() : HideCircle();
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
  // A long eased scroll moves tens of thousands of units in a frame: step until the tile is back in bounds.
  const auto move_by = [&](int tiles) {
    object().SetLocalPosition(object().LocalPosition() + Vec2(0, tiles * kPageHeight));
    LocalRefresh(index + tiles);
  };
  if (HeightInView() < bottom && index + kTiles < pages) {
    while (HeightInView() < bottom && index + kTiles < pages) move_by(kTiles);
  } else {
    while (HeightInView() > top && index - kTiles >= 0) move_by(-kTiles);
  }
}

}  // namespace tilva
