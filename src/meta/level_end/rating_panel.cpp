/*
 * Builds the rating dialog and handles the ways out of it. Showing it stores the day's flag and
 * logs the event. The rate button picks its bridge call by a stored flag, and every way out ends
 * in `Des`, which opens the win panel.
 */
#include "meta/level_end/rating_panel.h"

#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "meta/level_end/win_panel.h"

namespace tilva {
namespace {

constexpr char kEvent[] = "HaoPingPane";
constexpr UserData::Value<bool> kShownToday{.key = "tilvatodayHaoping", .daily = true};

}  // namespace

void HaoPing1Pane::BuildView() {
  constexpr int kStars = 5;
  const kit::Dialog dialog(*this, Text("Having fun?"), {880, 1040});
  dialog.CloseButton({this, &HaoPing1Pane::Des});
  dialog.Picture("panels/reef_window").At(0, 230).Icon("panels/happy_friend", 270).Pulsing();
  for (int i = 0; i < kStars; ++i) dialog.Icon("icons/star", 140).At(kit::Spread(i, kStars, 142), -20);
  dialog.Paragraph(Text("If you like Tilva, please tell us what you think!"), {720, 170}).At(0, -190);
  dialog.Button("rate", Text("Rate"), {this, &HaoPing1Pane::Click}).At(0, -375);
}

void HaoPing1Pane::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  tlivamatchAPI::readPay();
  kShownToday.Set(true);
  tlivamatchAPI::clog(kEvent, "show");
}

// The first press finds the flag unset, sets it and takes the `haoping1` branch. A press on a
// later showing finds it set and takes `haoping2`, so the two branches can never both run for one
// press.
void HaoPing1Pane::Click() {
  AudioManage::Bt();
  if (UserData::DB_qelHaoPing1Pane.Get()) {
    UserData::DB_qelHaoPing1Pane2.Set(true);
    tlivamatchAPI::haoping2();
    tlivamatchAPI::clog(kEvent, "CLick2");
  } else {
    UserData::DB_qelHaoPing1Pane.Set(true);
    tlivamatchAPI::haoping1();
    tlivamatchAPI::clog(kEvent, "CLick1");
  }
  Des();
}

void HaoPing1Pane::Des() {
  MyUIBase::Des();
  MyUiManager::OpenUI<WINUIPanel>();
}

}  // namespace tilva
