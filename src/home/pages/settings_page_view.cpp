#include <algorithm>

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
constexpr Vec2 kProfileSize{980, 260};
constexpr float kCardWidth = 980;
/// The body of a screen of 1080 x 1920, which the rows fill as they stand.
constexpr float kUsualBodyHeight = 1530;
/// Above the profile card, and between it and the card of the rows.
constexpr float kProfileMargin = 35;
constexpr float kCardsGap = 6;
/// Of the rows in the card, from its top: the switches' middles, the buttons' top.
constexpr float kFirstSwitch = 138;
constexpr float kSwitchPitch = 150;
constexpr float kButtonsTop = 380;
constexpr float kCardFoot = 80;
/// The rows, and the gaps above, between and below them that share a tall screen's room.
constexpr int kRows = 7;
/// So that on a very tall window the rows keep together.
constexpr float kMostSpread = 80;

using Switch = SoundAndMusicSliderButton;

Object& AddSwitch(const kit::Box& parent, Switch::buttonType type, std::string_view icon,
                  std::string_view text) {
  const auto row = parent.Well({820, 136});
  row.Icon(icon, 108).At(-330, 0);
  TextStyle style = kit::Brown(56);
  style.align = TextAlign::kLeft;
  row.Styled(Text(text), style, {420, 0}).At(-40, 0);
  Switch::Build(row.Group("switch", {170, 100}).At(295, 0).object(), type);
  return row.object();
}

/// Not a button: nothing shows that it is there.
void AddHiddenTap(Object& area, Callback<> action) {
  area.Add<PointerListener>().clicked.Connect([action](const PointerEvent&) { action(); });
}

Object& AddHelp(const kit::Box& card, SettingPage& page) {
  auto& support = card.object().Add<SupportButton>();
  AddHiddenTap(card.object(), {&support, &SupportButton::clickopendebug});

  // From the card's top, so that the list closes up when the share button goes.
  const auto column = card.Group("buttons", {820, 0});
  column->SetPivot(anchor::kTop).SetAnchor(anchor::kTop);
  column->Add<StackLayout>(StackOptions{.spacing = kButtonSpacing, .align = anchor::kTop, .fits = true});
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
  return column.object();
}

}  // namespace

SettingPage::SettingPage() : SidePage(Text("Settings")) {
  AddHiddenTap(*topBlock, [] { Pages::pages->clickshowdebug(); });
  const kit::Box box(*body);
  profile_ = box.Group("profile", kProfileSize).object();
  profile_->Add<UI_Player_IDCard>();

  const auto card = box.Picture("ui/dialog", {kCardWidth, 0});
  card_ = card.object();
  switches_ = {AddSwitch(card, Switch::buttonType::music, "home/setting_music", "Music"),
               AddSwitch(card, Switch::buttonType::sound, "home/setting_sound", "Sound")};
  buttons_ = AddHelp(card, *this);
  Fit();
}

void SettingPage::OnLateUpdate() {
  const auto shown = static_cast<float>(std::ranges::count_if(buttons_->children(), &Object::IsActive));
  if (Vec2{body->Size().y, shown} != fitted_) Fit();
}

// The profile card keeps to the top of the body, and the card of the rows keeps its top below it. On a
// screen taller than the usual, the rows spread over the room.
void SettingPage::Fit() {
  const float room = body->Size().y;
  const auto shown = static_cast<float>(std::ranges::count_if(buttons_->children(), &Object::IsActive));
  fitted_ = {room, shown};
  const float spread = std::clamp((room - kUsualBodyHeight) / (kRows + 1), 0.f, kMostSpread);

  const float profile_y = room / 2 - kProfileMargin - kProfileSize.y / 2;
  profile_->At(0, profile_y);
  for (int index = 0; index < std::ssize(switches_); ++index)
    switches_[index]
        ->SetAnchor(anchor::kTop)
        .At(0, -(kFirstSwitch + index * kSwitchPitch + (index + 1) * spread));
  StackLayout& column = *buttons_->Get<StackLayout>();
  column.options.spacing = kButtonSpacing + spread;
  column.Arrange();
  const float buttons_top = kButtonsTop + std::ssize(switches_) * spread + spread;
  buttons_->At(0, -buttons_top);
  const float height = buttons_top + buttons_->Size().y + kCardFoot + spread;
  const float card_top = profile_y - kProfileSize.y / 2 - kCardsGap;
  card_->SetSize({kCardWidth, height});
  card_->At(0, card_top - height / 2);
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
