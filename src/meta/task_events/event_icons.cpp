/*
 * Shows a timed event as an icon with a countdown and a red dot, and removes the icon when the
 * time is up. The base class does all the work; the two derived icons only choose the event and
 * the panel that a click opens.
 */
#include "meta/task_events/event_icons.h"

#include "foundation/panels/panel_manager.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/clock_text.h"
#include "home/pages/entry.h"
#include "meta/task_events/event_panels.h"
#include "meta/task_events/festivals.h"

namespace tilva {
namespace {

// A template, so that each panel type yields a plain function that can be passed as the click
// callback.
template <class Panel>
void Open() {
  AudioManage::Bt();
  MyUiManager::OpenUI<Panel>();
}

}  // namespace

TaskEventIcon::TaskEventIcon(const TaskEvent& event, Callback<> clickopen) : event_(event) {
  const auto entry = AddEntry(object().Stretch(), event.name, fmt::format("events/{}_icon", event.name),
                              "00:00", std::move(clickopen));
  timetext = entry.label();
  xiaohongdian = entry.RedDot("!", 52).At(54, 56);
}

void TaskEventIcon::OnStart() {
  shuaxinhongdian();
  StartSequence(CountDown());
}

void TaskEventIcon::shuaxinhongdian() { xiaohongdian->SetActive(event_.CanClaim()); }

// A coroutine that sets the text before its first wait, so the initial "00:00" is replaced at
// once. The remaining time is read from the event on each pass and not counted down here, so late
// wake-ups add no drift.
Sequence TaskEventIcon::CountDown() {
  while (event_.seconds_left() > 0) {
    timetext->SetText(CountdownText(event_.seconds_left()));
    co_await Seconds(1);
  }
  // Also reached straight away when the event is already over at the start. It stays last, since
  // the icon is given up here.
  object().Destroy();
}

jieriicon::jieriicon() : TaskEventIcon(kFestival, Open<jieriPanel>) {
  Datajieri::Instance().getHuodongID(true);
}

zhoumoicon::zhoumoicon() : TaskEventIcon(kWeekend, Open<zhoumoPanel>) {}

}  // namespace tilva
