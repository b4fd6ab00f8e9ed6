/*
 * Builds, fills and runs one panel for whichever TaskEvent it is given, and asks the event's
 * functions for title, reward, tasks and time instead of keeping copies. BuildView makes the
 * widgets empty; initdata writes them at each Show and after the panel has changed the tasks,
 * while OnUpdate rewrites the countdown. Both claim buttons lead to Claim: the plain one directly
 * with 1, the video one by way of adsreturn with 2.
 */
#include "meta/task_events/event_panels.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/util/clock_text.h"
#include "foundation/widgets/progress_bar.h"
#include "home/pager/pages.h"
#include "meta/level_entry/play_panel.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/store/pay_manager.h"

namespace tilva {

void TaskEventPanel::BuildView() {
  const kit::Dialog dialog(*this, "", {900, 1280});
  dialog.CloseButton();
  name = dialog.title();
  dialog.Picture(fmt::format("events/{}_banner", event_.name)).At(0, 360);
  timetext = dialog.Counter("icons/clock", "", 340).At(0, 190);
  titleremark = dialog.Paragraph("", {760, 210}, 44).At(0, 30);

  const auto well = dialog.Well({780, 200}).At(0, -190);
  line = well.Bar({500, 72}).At(-110, 0);
  well.Icon("icons/coins_3", 150).At(265, 20);
  gbcount = well.Label("", 50, 200).At(265, -54);

  playobj = dialog.Button("play", Text("Play"), {this, &TaskEventPanel::clickplay}).At(0, -450);
  lingquobj = dialog.Button("claim", Text("Claim"), {this, &TaskEventPanel::clicklingqu}, kit::Tone::kGreen,
                            {370, 150});
  lingquobjads =
      dialog.VideoButton("double", "×2", {this, &TaskEventPanel::clicklingquAds}, {370, 150}).At(195, -450);
}

void TaskEventPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  initdata();
}

void TaskEventPanel::initdata() {
  name->SetText(event_.title());
  titleremark->SetText(event_.remark());
  gbcount->SetText(fmt::format("+{}", event_.reward()));
  const int tasks = event_.tasks();
  // Capped, as tasks beyond ten are kept for the next claim: 7 tasks fill .7 of the bar, 23 fill
  // all of it.
  line->DirectSetValue(std::min(static_cast<float>(tasks) / TaskEvent::kTasksForReward, 1.f), true);
  line->text->SetText(fmt::format("{}/{}", TaskEvent::kTasksForReward, tasks));
  // The claim button stands alone at x 0, or moves to -195 to make room for the video button at
  // 195.
  const bool with_video = event_.CanClaim() && PayManager::PD_CanShowVideoAd(event_.video);
  playobj->SetActive(!event_.CanClaim());
  lingquobj->SetActive(event_.CanClaim()).At(with_video ? -195 : 0, -450);
  lingquobjads->SetActive(with_video);
}

void TaskEventPanel::OnUpdate() {
  // A festival that is over reports -1, which is shown as zero. Hours are not split into days:
  // 100,000 seconds give 27 hours and a rest of 2,800 seconds.
  const int seconds = std::max(event_.seconds_left(), 0);
  timetext->SetText(fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds % 3600)));
  if (Configuration::debugmode && input().WentDown(KeyOf('A'))) {
    event_.add_tasks(1);
    initdata();
  }
}

void TaskEventPanel::Claim(int times) {
  const int coins = event_.Claim(times);
  // Nothing was paid, so no reward panel opens and this one stays.
  if (coins == 0) return;
  MyUiManager::OpenUI<BuySuccessPanel>().sendgb(coins);
  initdata();
  // The claim has used up tasks, so the home's red dot may have to go. The pager can be null.
  if (Pages::pages) Pages::pages->shuaxinhongdian();
  Close();
}

void TaskEventPanel::clicklingqu() {
  AudioManage::Bt();
  LogDebug("Claim");
  Claim(1);
}

void TaskEventPanel::clicklingquAds() {
  AudioManage::Bt();
  LogDebug("{}", event_.closes_for_video ? "Claim" : "Claimads");
  // Without this, a video could play for a claim that pays nothing.
  if (!event_.CanClaim()) return;
  PayManager::ShowVideoAd(event_.placement);
  if (event_.closes_for_video) Close();
}

void TaskEventPanel::adsreturn() { Claim(2); }

void TaskEventPanel::clickplay() {
  AudioManage::Bt();
  Close();
  MyUiManager::OpenUI<PlayPanel>();
}

}  // namespace tilva
