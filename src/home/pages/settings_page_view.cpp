#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"
#include "home/pager/pages.h"
#include "home/pages/profile_card.h"
#include "home/pages/settings_page.h"

namespace tilva {
namespace {

constexpr float kKnobTravel = 43;
constexpr Vec2 kWideButton{820, 140};

using Switch = SoundAndMusicSliderButton;

void AddSwitch(const kit::Box& parent, Switch::buttonType type, std::string_view icon, std::string_view text,
               float y) {
  const auto row = parent.Well({820, 136}).At(0, y);
  row.Icon(icon, 108).At(-330, 0);
  TextStyle style = kit::Brown(56);
  style.align = TextAlign::kLeft;
  row.Styled(Text(text), style, {420, 0}).At(-40, 0);
  Switch::Build(row.Group("switch", {170, 100}).At(295, 0).object(), type);
}

/// Not a button: nothing shows that it is there.
void AddHiddenTap(Object& area, Callback<> action) {
  area.Add<PointerListener>().clicked.Connect([action](const PointerEvent&) { action(); });
}

void AddHelp(const kit::Box& card, SettingPage& page) {
  auto& support = card.object().Add<SupportButton>();
  AddHiddenTap(card.object(), {&support, &SupportButton::clickopendebug});

  const auto column = card.Group("buttons", {820, 760}).At(0, -160);
  column->Add<StackLayout>(StackOptions{.spacing = 10});
  const auto add = [&](std::string_view name, std::string_view text, Callback<> action) {
    const auto button = column.Button(name, Text(text), std::move(action), kit::Tone::kBlue, kWideButton);
    button.label().object().SetSize({520, 0});
    button.Icon("home/setting_" + std::string(name), 104).At(-330, 8);
    return button;
  };
  add("language", "Language", {&support, &SupportButton::Click});
  add("mail", "Contact us", {&support, &SupportButton::ClickEmail});
  support.fbshareobj = add("share", "Share", {&support, &SupportButton::clicksharefacebook});
  add("save", "Save progress", {&support, &SupportButton::clicksavedata});
  add("skip", "Skip level", {&page, &SettingPage::clickSkiplevel});
}

}  // namespace

SettingPage::SettingPage() : SidePage(Text("Settings")) {
  AddHiddenTap(*topBlock, [] { Pages::pages->clickshowdebug(); });
  const kit::Box box(*body);
  box.Group("profile", {980, 260}).At(0, 600)->Add<UI_Player_IDCard>();

  const auto card = box.Picture("ui/dialog", {980, 1200}).At(0, -136);
  AddSwitch(card, Switch::buttonType::music, "home/setting_music", "Music", 462);
  AddSwitch(card, Switch::buttonType::sound, "home/setting_sound", "Sound", 312);
  AddHelp(card, *this);
}

Switch& SoundAndMusicSliderButton::Build(Object& place, buttonType type) {
  auto& button = place.Add<Switch>();
  button.btp = type;
  const auto track = kit::Box(place).PictureButton(type == buttonType::music ? "music" : "sound",
                                                   "ui/toggle_off", {&button, &Switch::Click});
  track->SetPadding({20, 20});
  button.greenImage = track.Picture("ui/toggle_on");
  button.block = track.Picture("ui/toggle_knob");
  return button;
}

void SoundAndMusicSliderButton::Draw(bool on) {
  greenImage->SetActive(on);
  block->At(on ? kKnobTravel : -kKnobTravel, -2);
}

}  // namespace tilva
