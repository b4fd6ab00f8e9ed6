#include "tools/debug/home_debug.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "foundation/kit/kit.h"
#include "foundation/player/configuration.h"
#include "foundation/sound/music_and_sounds.h"
#include "home/home_scene.h"
#include "home/hub/hub_view.h"
#include "home/pager/pages.h"
#include "home/pages/entry.h"
#include "home/pages/settings_page.h"
#include "home/pages/side_page.h"
#include "tools/debug/cheat_keys.h"
#include "tools/debug/debug_gesture.h"
#include "tools/debug/debug_widgets.h"

namespace tilva {
namespace {

// Lengths of the 1080-wide screen.
constexpr float kFrameRateY = -144;
/// Under the hub's top bar.
constexpr float kHubFrameRateY = -150;
constexpr Vec2 kEntryButton{170, 90};
constexpr float kGearSide = 96;
constexpr Vec2 kPopupSize{600, 300};
/// The hidden spots fill the corners beside the settings card, which has hidden taps of its own.
constexpr Vec2 kSpotSize{44, 260};
constexpr Vec2 kMapButton{150, 100};
constexpr float kMapButtonsX[] = {-445, -285};

void AddEntryButton(Object& column) {
  Object& place = column.AddChild("newdebug").SetSize(kEntrySize).SetSiblingIndex(0);
  auto& entry = place.Add<newdebug>();
  kit::Box(place).Button("newdebug", "Debug",
                         {&entry,
                          [&entry] {
                            AudioManage::Bt();
                            entry.clickshowdebugwindow();
                          }},
                         kit::Tone::kGrey, kEntryButton);
}

void AddGear(SettingPage& page) {
  const kit::Box title(*page.topBlock);
  const auto popup = kit::Box(*page.body)
                         .Picture("ui/dialog", kPopupSize)
                         .At(anchor::kTopRight, -kPopupSize.x / 2 - 30, -kPopupSize.y / 2 - 10)
                         .Named("debug settings")
                         .Hidden();
  // Level with the title, which keeps to the bottom of its bar when a tall screen makes the bar higher.
  Object& gear_object = title.Group("Debug_Setting", {kGearSide, kGearSide})
                            .At(anchor::kBottomRight, -80, SidePage::kTitleAboveFoot)
                            .object();
  auto& setting = gear_object.Add<Debug_Setting>(popup.object());
  const auto press = [&setting](auto action) {
    return Callback<>(&setting, [&setting, action] {
      AudioManage::Bt();
      action(setting);
    });
  };
  kit::Box(gear_object)
      .PictureButton("Debug_Setting", "ui/gear", press([](Debug_Setting& s) { s.Setting2(); }),
                     {kGearSide, kGearSide});
  popup
      .Button("debugpanel", "Debug panel", press([](Debug_Setting& s) { s.Click(); }), kit::Tone::kGrey,
              {520, 100})
      .At(0, 70);
  int choice = 0;
  for (const int rate : kFrameRateChoices) {
    const std::string caption = rate > 0 ? std::to_string(rate) : "None";
    popup
        .Button(fmt::format("SetFPS{}", rate), caption, press([rate](Debug_Setting& s) { s.SetFPS(rate); }),
                kit::Tone::kGrey, {124, 90})
        .At(kit::Spread(choice++, 4, 136), -70);
  }
}

void AddPattern(SettingPage& page) {
  const auto spots = kit::Box(*page.body).Group("UI_GM");
  auto& pattern = spots.object().Add<UI_GM>();
  for (const int spot : {1, 2}) {
    const float side = spot == 1 ? 1 : -1;
    // Unmarked: a button without a picture.
    spots
        .PictureButton(fmt::format("UI_GM/{}", spot), {},
                       {&pattern, [&pattern, spot] { pattern.Click(spot); }}, kSpotSize)
        .At(spot == 1 ? anchor::kBottomLeft : anchor::kBottomRight, side * kSpotSize.x / 2, kSpotSize.y / 2);
  }
}

/// Where the tank's fish buttons are in the other home.
void AddMapButtons(GMCodeTool& keys, const HomePlaces& home) {
  const kit::Box row(*home.main.play->parent());
  const auto add = [&](std::string_view name, std::string_view text, void (GMCodeTool::*action)(), float x) {
    row.Button(name, text,
               {&keys,
                [&keys, action] {
                  AudioManage::Bt();
                  (keys.*action)();
                }},
               kit::Tone::kGrey, kMapButton)
        .At(anchor::kBottom, x, home.main.play->AnchoredPosition().y);
  };
  add("UpLevel", "Win", &GMCodeTool::UpLevel, kMapButtonsX[0]);
  add("ToTest1Scene", "Splash", &GMCodeTool::ToTest1Scene, kMapButtonsX[1]);
}

}  // namespace

void AddHomeDebugWidgets(Object& root, const HomePlaces& home, SliderHome kind) {
  auto& keys = root.AddChild("GMCodeTool").Add<GMCodeTool>();
  AddFrameRate(*home.main.coins->parent(), 32).object().SetAnchor(anchor::kTop).At(0, kFrameRateY);
  if (kind == SliderHome::kLevelMap) {
    // They are makers' buttons on a home that players may see.
    if (Configuration::debugmode) AddMapButtons(keys, home);
    return;
  }
  AddEntryButton(*home.main.sign_in->parent());

  SettingPage& settings = *home.pager.recs[kSettingsPage]->Get<SettingPage>();
  AddGear(settings);
  AddPattern(settings);
}

void AddHubDebugWidgets(Object& root, const HubPlaces& hub) {
  root.AddChild("GMCodeTool").Add<GMCodeTool>();
  AddFrameRate(hub.overlay, 32).object().SetAnchor(anchor::kTop).At(0, kHubFrameRateY);
}

}  // namespace tilva
