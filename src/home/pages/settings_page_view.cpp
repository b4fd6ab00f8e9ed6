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
constexpr float kButtonSpacing = 10;
/// Where the middle of the column of buttons lies below the top of the card, which holds all in place when
/// the card gives up the row of the share button.
constexpr float kButtonsBelowTop = -760;

using Switch = SoundAndMusicSliderButton;

void AddSwitch(const kit::Box& parent, Switch::buttonType type, std::string_view icon, std::string_view text,
               float below_top) {
  const auto row = parent.Well({820, 136}).At(anchor::kTop, 0, below_top);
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

  // From the card's top, so that the list closes up when the share button goes.
  const auto column = card.Group("buttons", {820, 760}).At(anchor::kTop, 0, kButtonsBelowTop);
  column->Add<StackLayout>(StackOptions{.spacing = kButtonSpacing, .align = anchor::kTop});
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
  AddSwitch(card, Switch::buttonType::music, "home/setting_music", "Music", -138);
  AddSwitch(card, Switch::buttonType::sound, "home/setting_sound", "Sound", -288);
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
