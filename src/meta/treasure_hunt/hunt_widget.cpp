/*
 * Plays the hunt's news on the home as a chain of callbacks: items fly in, the bar fills, and a
 * full task sends its reward and is paid, after which the next task's bar begins. The stored
 * counts are the goal, and the display cursor marks how much the player has been shown. The chain
 * ends through End once the cursor has caught up or the last task is full.
 */
#include "meta/treasure_hunt/hunt_widget.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/kit/sparkles.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/durations.h"
#include "foundation/text/text.h"
#include "home/pager/pages.h"
#include "meta/treasure_hunt/hunt_flights.h"
#include "meta/treasure_hunt/hunt_panel.h"
#include "meta/treasure_hunt/hunt_rules.h"
#include "meta/treasure_hunt/task_progress.h"

namespace tilva {
namespace {

namespace hunt = zhenbao_TreasureHuntReward;

constexpr float refreshTime = .5f;
constexpr float kBarTime = .5f;
constexpr float kItemsStageScale = 1.7f;
constexpr float kRewardStageScale = 2.1f;
constexpr int kDebugItems = 100;

/// What is stored for the task at the display cursor.
int StoredCount() { return hunt::GetCollectionCount(hunt::GetUINow()); }

// The cast keeps the fraction: 30 of 40 gives .75, where whole numbers would give 0.
float ShareOfTask(int count) { return static_cast<float>(count) / hunt::ShownTask().TaskCount; }

// Both the task and the count must match. A cursor at task 2 while the data is at task 3 is
// behind, whatever its count.
bool HasCaughtUp() {
  const int data_task = hunt::GetDbIndex();
  return hunt::GetUINow() >= data_task && hunt::GetUICount() >= hunt::GetCollectionCount(data_task);
}

}  // namespace

UI_Book::UI_Book(Object& stage) {
  const auto body = kit::Box(object()).PictureButton("treasure_hunt", "hunt/board", {this, &UI_Book::Click});
  item = body;
  progress = UI_BookPanel_Progress::Build(body, {420, 60}, 116).At(0, 8);
  timeText = body.Counter("icons/clock", "", 270).At(8, -66).Scaled(.62f);

  start = progress->target->object();
  collected = progress->collect->object();
  send = stage.AddChild("hunt reward").SetScale(kRewardStageScale);
  collectStart = stage.AddChild("hunt items").SetScale(kItemsStageScale);
  collectParticle = collected->AddChild("sparkles").Add<Particles>(kit::kSparkles);
  redParticle = collectStart->Add<Particles>(kit::kSparkles);
}

void UI_Book::OnStart() {
  hunt::radioReset = {this, &UI_Book::Reseted};
  if (zhenbaouiPanel::self) zhenbaouiPanel::self->AddCallBack();
  RefreshNow();
  // The week is looked at only by the clock's tick, when the return sequence has seen what is new.
  if (const int64_t left = hunt::SecondsLeft(); left > 0) timeText->SetText(RoughCountdownText(left));
}

void UI_Book::OnUpdate() {
  t += DeltaTime();
  if (HasCome(refreshTime, t)) {
    t = 0;
    UpdateTime();
  }
  if (barAni) AnimateBar();
  if (Configuration::debugmode) ReadDebugKeys();
}

void UI_Book::Click() {
  AudioManage::Bt();
  MyUiManager::OpenUI<zhenbaouiPanel>();
}

void UI_Book::UpdateTime() {
  // A week that can begin at once shows its own time rather than the end of the last.
  if (hunt::SecondsLeft() <= 0) hunt::ResetData();
  const int64_t left = hunt::SecondsLeft();
  timeText->SetText(left > 0 ? RoughCountdownText(left) : Text("End"));
}

void UI_Book::RefreshNow() {
  progress->SetImage(hunt::ShownTask());
  progress->RefreshProgress();
}

void UI_Book::Reseted() {
  CanBarAnimation();
  radioReset();
}

void UI_Book::RedPlay() { redParticle->Play(); }
void UI_Book::PlayCollect() { collectParticle->Play(); }

// Emptied before it is called, so a callback that sets a new end keeps it, and a second End does
// not repeat the first.
void UI_Book::End() { std::exchange(end, {})(); }

void UI_Book::GoBook() {
  const int count = hunt::UnshownCount();
  count > 0 ? Go(count) : End();
}

void UI_Book::Go(int count) {
  auto& flight = object().parent()->AddChild("items").Add<Book_Collected>();
  flight.Set(hunt::ShownTask(), *collectStart, *collected, count);
  flight.end = {this, &UI_Book::CanBarAnimation};
}

// Runs after a flight of items, a landed reward or a reset. RefreshNow puts fill and text at the
// display cursor, so the stored count has to be written after it.
void UI_Book::CanBarAnimation() {
  RefreshNow();
  progress->WriteCount(StoredCount(), hunt::ShownTask().TaskCount);
  radioProgress();
  if (HasCaughtUp()) return End();

  // With 10 of 40 shown and 30 stored, the bar starts at .25 and has .5 to gain.
  startv = ShareOfTask(hunt::GetUICount());
  ratiov = ShareOfTask(StoredCount()) - startv;
  startt = 0;
  // An animation that already runs only gets new values; AddControl is called once for each, to
  // match the one RemoveControl in EndBarAnimation.
  if (std::exchange(barAni, true)) return;
  AudioManager::PlayAudio("pass_step_up_line_close");
  Pages::pages->AddControl();
}

// barAniTime falls from 1 while startt rises by the same steps: a frame of .05 seconds moves both
// by .1. The frame that uses up the time still draws, and the next one ends the animation.
void UI_Book::AnimateBar() {
  if (barAniTime <= 0) return EndBarAnimation();
  const float step = DeltaTime() / kBarTime;
  barAniTime -= step;
  startt += step;
  progress->progress->SetFill(startv + startt * ratiov);
}

void UI_Book::EndBarAnimation() {
  barAniTime = 1;
  barAni = false;
  Pages::pages->RemoveControl();
  // The last step can overshoot, so the fill is put at its exact share.
  progress->progress->SetFill(ShareOfTask(StoredCount()));

  // These are read, and the reward is sent, before PayShownTask, so that they speak of the task
  // that the bar has just filled.
  const int task = hunt::GetUINow();
  const bool goes_on = hunt::IsFull(task) && task < hunt::kLastTask;
  if (hunt::IsFull(task)) {
    AudioManager::PlayAudio("booster_appear");
    SendReward(goes_on ? Callback<>{this, &UI_Book::CanBarAnimation} : Callback<>{});
    hunt::PayShownTask();
  } else {
    hunt::SetUICount(StoredCount());
  }
  radioProgress();
  if (!goes_on) End();
}

void UI_Book::SendReward(Callback<> landed) {
  auto& flight = object().parent()->AddChild("reward").Add<UI_Book_SendTreasure>();
  flight.Send(hunt::ShownTask(), *start, *send);
  flight.end = std::move(landed);
}

void UI_Book::ReadDebugKeys() {
  if (input().WentDown(KeyOf('1'))) Go(kDebugItems);
  if (input().WentDown(KeyOf('2'))) hunt::SetCollectionCount(hunt::GetDbIndex(), kDebugItems);
  if (input().WentDown(KeyOf('3'))) SendReward({});
}

void UI_Main_Book_Core::OnCreate() {
  // The widget must have been created by now, since its OnCreate sets self.
  if (const int count = hunt::UnshownCount(); count > 0) UI_Book::self->Go(count);
}

}  // namespace tilva
