/*
 * Runs the treasure hunt's panel, whose widgets BuildView makes elsewhere in the class. Show
 * brings clock, rows and progress up to date, then opens the list if anything has been shown as
 * collected and the explanation if not. Afterwards OnUpdate keeps the clock going, and the home
 * widget's callbacks run Refresh. What is displayed comes from the display cursor in hunt_rules,
 * not from the data cursor, so the panel agrees with the widget.
 */
#include "meta/treasure_hunt/hunt_panel.h"

#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/ui/scroll_view.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/durations.h"
#include "meta/level_entry/play_panel.h"
#include "meta/treasure_hunt/hunt_rules.h"
#include "meta/treasure_hunt/hunt_widget.h"
#include "meta/treasure_hunt/task_progress.h"
#include "meta/treasure_hunt/task_row.h"

namespace tilva {
namespace {

namespace hunt = zhenbao_TreasureHuntReward;
using RowState = UI_BookPanel_Item::State;

constexpr float refreshTime = .3f;
constexpr Vec2 kBubbleOffset{0, -100};

bool HasProgress() { return hunt::GetUINow() != 1 || hunt::GetUICount() != 0; }

// With the display cursor on 5 and task 4 paid, 4 is complete, 5 current and 6 locked. The paid
// check matters at the last task, where the cursor stays after payment.
RowState StateOf(int task) {
  const int shown = hunt::GetUINow();
  if (task > shown) return RowState::kLocked;
  return task == shown && hunt::GetReceive() < shown ? RowState::kCurrent : RowState::kComplete;
}

}  // namespace

void zhenbaouiPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  describe->SetActive(false);
  // Comes before Refresh, since it may begin a new week and so clear the progress that is about to
  // be drawn.
  UpdateTime();
  Refresh();
  OpenAOrB(HasProgress());
  GoToTheBottom();
}

void zhenbaouiPanel::Close() {
  if (!bPanel || !HasProgress()) return MyUIBase::Close();
  AudioManage::Bt();
  OpenAOrB(true);
}

void zhenbaouiPanel::AddCallBack() {
  // The home's widget may not exist; the panel then goes without these updates.
  if (!UI_Book::self) return;
  UI_Book::self->radioProgress = UI_Book::self->radioReset = {this, &zhenbaouiPanel::Refresh};
}

void zhenbaouiPanel::OnUpdate() {
  if (input().WentDown()) describe->SetActive(false);
  t += DeltaTime();
  if (!HasCome(refreshTime, t)) return;
  t = 0;
  UpdateTime();
}

void zhenbaouiPanel::UpdateTime() {
  const int64_t left = hunt::SecondsLeft();
  // ResetData does nothing while a full task is unpaid. The old text then stays and the reset is
  // tried again at the next tick.
  left > 0 ? timeText->SetText(RoughCountdownText(left)) : hunt::ResetData();
}

void zhenbaouiPanel::Refresh() {
  progress->SetImage(hunt::ShownTask());
  progress->RefreshProgress();
  UpdateItemCard();
}

void zhenbaouiPanel::UpdateItemCard() {
  int task = 1;
  // Relies on `items` being in task order, starting with task 1.
  for (const Ref<UI_BookPanel_Item>& row : items) row->UpdateState(StateOf(task++));
}

void zhenbaouiPanel::OpenAOrB(bool openA) {
  bPanel = !openA;
  a->SetActive(openA);
  b->SetActive(!openA);
  time->SetLocalPosition((openA ? timeA : timeB)->LocalPosition());
  progress->object().SetLocalPosition((openA ? progressA : progressB)->LocalPosition());
}

void zhenbaouiPanel::OpenDescribePanel() {
  AudioManage::Bt();
  OpenAOrB(false);
}

void zhenbaouiPanel::GoToTheBottom() { sv->SetNormalisedPosition(anchor::kBottom); }

// All rows share one bubble, which is moved under the clicked row's button.
void zhenbaouiPanel::ClickCard(UI_BookPanel_Item& row) {
  describe->SetActive(!describe->IsActive());
  describe->SetParent(row.button->object(), Object::Keep::kLocal).SetLocalPosition(kBubbleOffset);
}

void zhenbaouiPanel::ClickPlay() {
  // Close would merely go back to the list if the explanation were open, so the list is selected
  // first.
  OpenAOrB(true);
  Close();
  MyUiManager::OpenUI<PlayPanel>();
}

}  // namespace tilva
