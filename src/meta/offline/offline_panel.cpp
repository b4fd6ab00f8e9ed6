/*
 * Lays out the offline rewards as a winding queue of six slots and keeps its rows in step with the
 * day and with what has been taken. LixianData holds the states and decides whether a claim pays;
 * BuildRows makes a row for each reward, and UpdatePosition hands out the slots, so it has to
 * follow each BuildRows and each claim. The home button runs the day's evaluation through
 * checkrewared when it starts; the panel itself does not start one.
 */
#include "meta/offline/offline_panel.h"

#include <utility>

#include "engine/input/input.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/sound/music_and_sounds.h"
#include "home/pages/entry.h"
#include "meta/offline/offline_row.h"
#include "meta/offline/offline_rules.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr int kSlotCount = 6;
constexpr Vec2 kSlotPitch{440, 366};
constexpr int kDebugMinutesAway = 3 * 24 * 60;

}  // namespace

// Each line of two runs the other way than the one before, so that neighbours in the queue are
// side by side or one above the other. Slots 0 and 1 lie at x = -220 and 220 in the top line,
// slots 2 and 3 at 220 and -220 below.
Vec2 lixianPanel::SlotPosition(int slot) {
  const int line = slot / 2;
  const bool on_left = slot % 2 == line % 2;
  return kSlotPitch * Vec2(on_left ? -.5f : .5f, 1 - line);
}

void lixianPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Offline rewards"), {960, 1700});
  dialog.Picture("offline/banner").At(0, 590);
  greeting_ = dialog.Paragraph("", {800, 100}, 40).At(0, 378);

  const auto well = dialog.Well({870, 1110}).At(0, -238);
  well.Picture("offline/halo", lixianobj::kSize + 40.f).At(SlotPosition(0).x, SlotPosition(0).y);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Vec2 at = SlotPosition(slot);
    well.Picture("ui/rounded", lixianobj::kSize - 16.f).At(at.x, at.y)->SetColor(Color::Hex(0xe3b978));
    if (slot == 0) continue;
    const Vec2 way = SlotPosition(slot - 1) - at;
    well.Icon("ui/arrow", 66).At(at.x + way.x / 2, at.y + way.y / 2).Turned(AngleOf(way));
  }
  queue_ = well.Group("queue");
  dialog.CloseButton();
}

void lixianPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  lixian = this;
  if (!IsUpToDate()) BuildRows();
  // An evaluation may have come since the last showing.
  for (const Ref<lixianobj>& row : Listobj) row->ResetData();
  UpdatePosition();
}

void lixianPanel::OnUpdate() {
  if (Configuration::debugmode && input().WentDown(KeyOf('T'))) clicktesttime();
  if (IsUpToDate()) return;
  BuildRows();
  UpdatePosition();
}

bool lixianPanel::IsUpToDate() const { return day_ == LixianData::GetNowTime_Day(); }

// The rows are made again each day, as their states and taken marks are the day's.
void lixianPanel::BuildRows() {
  day_ = LixianData::GetNowTime_Day();
  // A video asked for by a row of the day before must not pay a new row.
  watching_ = nullptr;
  Listobj.clear();
  queue_->DestroyChildren();
  for (const LixianData::OfflineReward& reward : LixianData::m_OfflineRewards()) {
    Listobj.push_back(queue_->AddChild("row").Add<lixianobj>(reward, *this));
  }
}

void lixianPanel::UpdatePosition() {
  int next = 0;
  bool any_on_offer = false;
  // With rewards 1 and 2 taken, 3 to 8 get slots 0 to 5 and the later rows get none, so they stay
  // hidden.
  for (const Ref<lixianobj>& row : Listobj) {
    const int id = row->reward().indexID;
    any_on_offer |= LixianData::OfferOf(id) != LixianData::Offer::kNone;
    if (LixianData::IsTaken(id)) {
      row->Off();
    } else if (next < kSlotCount) {
      row->UpdatePosition(next++);
    }
  }
  greeting_->SetText(any_on_offer ? Text("The tide brought gifts while you were away. Take them one by one!")
                                  : Text("Come back later to see what the tide brings."));
}

void lixianPanel::payorads(lixianobj& row) {
  watching_ = row;
  if (PayManager::PD_CanShowVideoAd(kPlacement)) PayManager::ShowVideoAd(kPlacement);
}

void lixianPanel::payokoradsok() {
  // Clearing watching_ first means that a second call for the same video pays nothing.
  lixianobj* watched = std::exchange(watching_, nullptr);
  if (!watched || !IsUpToDate() || !LixianData::ClaimForVideo(watched->reward())) return;
  // The video may also have freed other rows, so all their buttons are chosen again.
  for (const Ref<lixianobj>& row : Listobj) row->ResetData();
  watched->ShowTaken();
}

void lixianPanel::clicktesttime() { LixianData::testinmaplixian(kDebugMinutesAway); }

lixianbtn::lixianbtn() {
  AddEntry(object(), "offline", "offline/icon", Text("Gifts"), {this, &lixianbtn::clickopen});
}

void lixianbtn::OnStart() {
  if (!LixianData::checkrewared()) object().Destroy();
}

void lixianbtn::clickopen() {
  AudioManage::Bt();
  MyUiManager::OpenUI<lixianPanel>();
}

}  // namespace tilva
