/*
 * Shows the daily feeding tasks and pays their rewards, with the settings store as the lasting
 * record. Each task has two entries there: a count of feedings and a mark for the day of a claim.
 * init reads both and chooses between the green button, the grey one and a countdown. clickR
 * writes both, calls init to redraw the row and then grants the product. The panel runs init on
 * its rows at each showing.
 */
#include "home/hub/fish_tasks.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/draw/label.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/kit/dialog.h"
#include "foundation/rewards/grants.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/util/ulti.h"
#include "foundation/widgets/progress_bar.h"
#include "home/hub/hub.h"

namespace tilva {
namespace {

constexpr char kStem[] = "fishrenwudb";
constexpr int kSecondsADay = 24 * 3600;
constexpr Vec2 kRowSize{840, 220};

// Built from the number of feedings and not from `key`: the task with 5 feedings is stored under
// "tilvafishrenwudb5". Two tasks with the same number would share a count, and a changed number
// starts a new one.
std::string ProgressKey(const FishTask& task) { return fmt::format("tilva{}{}", kStem, task.feedings); }

// The day is part of the key, so a claim lapses by itself: the next day asks for another key, and
// no mark has to be cleared.
std::string ClaimKey(const FishTask& task) {
  return fmt::format("tilvatoday{}{}{}", kStem, task.feedings, Ulti::GetNowTime_Day());
}

// Runs from 86400 seconds down to 1: the first second of a day gives 24:00:00, and ten seconds
// before its end give 00:00:10.
std::string TimeToMidnight() {
  const int left = kSecondsADay - static_cast<int>(Ulti::GetCurrentSecond() % kSecondsADay);
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace

int FishTaskProgress(const FishTask& task) { return services().store.GetInt(ProgressKey(task)); }

bool FishTaskClaimedToday(const FishTask& task) { return services().store.GetInt(ClaimKey(task)) == 1; }

// The task is kept by reference and must outlive the row, as the entries of `kFishTasks` do.
fishrenwu::fishrenwu(const FishTask& task) : RewardKey(task.key), task_(task) {
  const auto row = kit::Box(object().SetSize(kRowSize)).Row(kRowSize);
  row.Icon("home/fish_food", 150).At(-320, 0);
  renwutitle = row.Heading("", 46, 400).At(-20, 50);
  // Its number is in colour.
  TextStyle title = renwutitle->style();
  title.markup = true;
  renwutitle->SetStyle(title);
  const auto bar = row.Bar({400, 56}).At(-20, -40);
  LineImage = bar;
  lineText = bar.label();
  const auto claim = row.Group("claim", {220, 120}).At(300, 0);
  ok = claim.Button("claim", Text("Claim"), {this, &fishrenwu::clickR}, kit::Tone::kGreen, {220, 110})
           .object();
  // Lies in the same place as the green button and calls the same method; clickR itself turns down
  // a tap on an unfinished task.
  no =
      claim.Button("claim", Text("Claim"), {this, &fishrenwu::clickR}, kit::Tone::kGrey, {220, 110}).object();
  BtCliamText = claim.Label("", 44, 220);
}

void fishrenwu::init() {
  ok->SetActive(false);
  no->SetActive(false);
  renwu = task_.feedings;
  myrenwu = FishTaskProgress(task_);
  std::string title = Text("Feed * times");
  if (const size_t star = title.find('*'); star != std::string::npos) {
    title.replace(star, 1, fmt::format("<color=#FF0089>{}</color>", renwu));
  }
  renwutitle->SetText(title);
  // Today's claim is read afresh: panels live for the whole run, across midnight.
  rewardstate = !FishTaskClaimedToday(task_);
  // Surplus feedings are cut off: 12 for a task of 10 become 10, so the bar ends at 1.
  myrenwu = std::min(myrenwu, renwu);
  LineImage->SetValue(static_cast<float>(myrenwu) / static_cast<float>(renwu));
  lineText->SetText(fmt::format("{}/{}", renwu, myrenwu));
  const bool ready = myrenwu >= renwu;
  ok->SetActive(ready);
  no->SetActive(!ready);
  BtCliamText->SetText("");
  // init runs again at each showing and after a claim. Without this stop, two countdowns would
  // write to the same label.
  if (mCoroutine) mCoroutine->Stop();
  if (rewardstate) return;
  ok->SetActive(false);
  no->SetActive(false);
  mCoroutine = StartSequence(Countdown());
}

Sequence fishrenwu::Countdown() {
  for (;;) {
    BtCliamText->SetText(TimeToMidnight());
    co_await Seconds(1);
  }
}

void fishrenwu::clickR() {
  AudioManage::Bt();
  if (myrenwu < renwu || !rewardstate) return;
  // Both entries are written before init, which reads them back and then shows the countdown. With
  // the count at 0, feedings made before the claim do not count towards the next reward.
  services().store.SetInt(ClaimKey(task_), 1);
  services().store.SetInt(ProgressKey(task_), 0);
  init();
  rewards();
  if (LevelSceneUI::instance) LevelSceneUI::instance->fishrenwuhongdianCheck();
}

void fishrenwu::rewards() { GrantProduct("fishrenwukey" + RewardKey); }

void RenwuPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Fish tasks"), {940, 1100});
  dialog.CloseButton();
  const auto list = dialog.Group("rows", {kRowSize.x, 3 * kRowSize.y}).At(0, -40);
  for (int row = 0; row < 3; ++row) {
    // The rows run downwards, at y 240, 0 and -240.
    Object& place =
        list.Group("row", kRowSize).At(0, static_cast<float>(1 - row) * (kRowSize.y + 20)).object();
    Myfishrenwu[row] = place.Add<fishrenwu>(kFishTasks[row]);
  }
}

void RenwuPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  for (const Ref<fishrenwu>& row : Myfishrenwu) row->init();
}

}  // namespace tilva
