/*
 * Builds the home's bottom menu bar and keeps its look in step with the selected button. A tap
 * goes from MenuButton::click through onClick to SetIndex and, for a new button, on to
 * IndexChange, which sends the block along, swaps the two buttons' looks and stores index_. Parts
 * that glide are given a target on their UIMoveAnimation, which does the moving.
 * Configuration::teamMode decides between five buttons that make room for the selected one and
 * three wide ones that stay put.
 */
#include "home/pager/menu_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/draw/label.h"
#include "foundation/kit/kit.h"
#include "foundation/player/configuration.h"
#include "foundation/text/text.h"
#include "home/pager/mover.h"

namespace tilva {
namespace {

struct ButtonLook {
  std::string_view name;
  std::string_view text;
};
constexpr ButtonLook kButtonLooks[kPageCount] = {
    {"menu_shop", "Shop"},  {"menu_ranks", "Ranking"},     {"menu_tank", "Aquarium"},
    {"menu_team", "Areas"}, {"menu_settings", "Settings"},
};

constexpr Vec2 kSelectedIconPosition{0, 38};
/// Without the team pages three buttons share the bar, and the outer two move inwards.
constexpr float kWideButton = 376;
constexpr float kWideButtonShift = 94;

/// The x of a line or a button while the block, which is two pitches wide, is on `selected`.
float LineX(int line, int selected) { return kMenuPitch * (line - 2 + (line >= selected)); }
// The buttons beside the block give way by half a pitch. With 2 selected they stand at -450, -270,
// 0, 270 and 450; with 0 selected, button 0 is at -360 and button 1 at -90.
float ButtonX(int button, int selected) {
  return kMenuPitch * (button - 2 + ((button > selected) - (button < selected)) / 2.f);
}

// Keeps the target's y, so that the lines stay at their -10.
void AimAtX(UIMoveAnimation& mover, float x) { mover.SetTargetPosition({x, mover.targetLocalPosition.y}); }

}  // namespace

MenuButton& MenuButton::Build(Object& bar, int index) {
  const ButtonLook& look = kButtonLooks[index];
  const auto face =
      kit::Box(bar).PictureButton(look.name, {}, {}, {kMenuPitch, kMenuHeight}).At(ButtonX(index, 2), 0);
  auto& button = face.object().Add<MenuButton>();
  face->on_click.Connect(&button, &MenuButton::click);
  button.index = index;
  // Added after the face has its place, because the mover takes the object's position at that
  // moment as its first target.
  button.uIMoveAnimation = face.object().Add<UIMoveAnimation>();
  button.image = face.Icon("home/" + std::string(look.name), 150).Named("image");
  button.nam = face.Label(Text(look.text), 44, 300).At(0, -66).Hidden();
  button.animator = face.object().Add<Animator>("home/menu_button");
  return button;
}

void MenuButton::click() {
  Click();
  onClick(index);
}

void MenuButton::Selectted() {
  ShowOrHideText(true);
  image->SetLocalPosition(kSelectedIconPosition);
  Play(1, 0);
}

void MenuButton::Uncheck() {
  ShowOrHideText(false);
  image->SetLocalPosition({0, 0});
  // Runs the clip of Selectted backwards from .01, just past its start, so that little of it is
  // left to play.
  Play(-1, .01f);
}

void MenuButton::Play(float speed, float start) {
  animator->SetSpeed(speed);
  animator->Play("Menu_Button_Image_Scale0", start);
}

void MenuButton::ShowOrHideText(bool show) { nam->object().SetActive(show); }

MenuBarAnimation& MenuBarAnimation::Build(Object& object) {
  // The component exists before its parts. OnCreate and OnStart use the buttons and lines, so they
  // must not run until Build has filled them in.
  auto& bar = object.Add<MenuBarAnimation>();
  const kit::Box box(
      object.SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetSize({1080, kMenuHeight}));
  object.At(0, kMenuHeight / 2);
  box.Blocker();
  box.Picture("home/menu_bar", {1080, kMenuHeight + 10}).At(0, 5);
  for (int line = 0; line < std::ssize(bar.lines); ++line) {
    bar.lines[line] =
        box.Picture("home/menu_line").At(LineX(line, bar.index_), -10).object().Add<UIMoveAnimation>();
  }
  const auto block = box.Group("block", {2 * kMenuPitch, kMenuHeight});
  block.Picture("home/menu_block").At(0, 20);
  bar.block = block->Add<UIMoveAnimation>();
  // Last, so that the buttons lie above the blocker and the block.
  for (int index = 0; index < kPageCount; ++index) bar.buttons[index] = MenuButton::Build(object, index);
  return bar;
}

void MenuBarAnimation::OnCreate() {
  if (!Configuration::teamMode) HideTeamButtons();
}

void MenuBarAnimation::HideTeamButtons() {
  for (const int hidden : {1, 3}) buttons[hidden]->object().SetActive(false);
  for (const int hidden : {0, 3}) lines[hidden]->object().SetActive(false);
  for (const auto& [shown, shift] : {std::pair{0, kWideButtonShift}, {2, 0.f}, {4, -kWideButtonShift}}) {
    Object& button = buttons[shown]->object().SetSize({kWideButton, kMenuHeight});
    button.SetLocalPosition(button.LocalPosition() + Vec2(shift, 0));
    // Without a new target the mover would pull the button back, for button 0 from -356 to -450.
    buttons[shown]->uIMoveAnimation->SetTargetPosition(button.LocalPosition());
  }
}

void MenuBarAnimation::OnStart() {
  for (MenuButton* button : buttons) button->onClick.Connect(this, &MenuBarAnimation::SetIndex);
  // SetIndex would ignore the button that index_ already names, so its look is set directly.
  buttons[index_]->Selectted();
}

int MenuBarAnimation::ShownButton(int button) {
  if (Configuration::teamMode) return button;
  return button == 1 ? 0 : button == 3 ? 4 : button;
}

void MenuBarAnimation::SetIndex(int button) {
  LogDebug("SetIndex(){}", button);
  if (button != index_) DirectSetIndex(button);
}

void MenuBarAnimation::DirectSetIndex(int button) { IndexChange(button, button - index_); }

void MenuBarAnimation::IndexChange(int button, int dir) {
  // Counted from the target and not from where the block is, so that a tap during a glide still
  // leads to the right place. From 2 to 4 the target goes from 0 to 360.
  AimAtX(*block, block->targetLocalPosition.x + kMenuPitch * dir);
  if (Configuration::teamMode) MakeRoomFor(button);
  // index_ still names the old button here, so it is changed last.
  buttons[index_]->Uncheck();
  buttons.at(ShownButton(button))->Selectted();
  index_ = ShownButton(button);
}

void MenuBarAnimation::MakeRoomFor(int button) {
  for (int line = 0; line < std::ssize(lines); ++line) AimAtX(*lines[line], LineX(line, button));
  for (const MenuButton* other : buttons) AimAtX(*other->uIMoveAnimation, ButtonX(other->index, button));
}

}  // namespace tilva
