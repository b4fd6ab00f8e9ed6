#pragma once

#include "foundation/panels/panel.h"
#include "meta/task_events/task_event.h"

namespace tilva {

class Label;
class ProgressBar;

/// The panel of a task event: its tasks, its reward and the time that is left.
class TaskEventPanel : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;

  void clicklingqu();
  void clicklingquAds();
  /// The video has been watched.
  void adsreturn();
  void clickplay();

 protected:
  explicit TaskEventPanel(const TaskEvent& event) : event_(event) {}

 private:
  void BuildView() override;
  void OnUpdate() override;
  void initdata();
  void Claim(int times);

  const TaskEvent& event_;
  Ref<Label> name;
  Ref<Label> titleremark;
  Ref<Label> gbcount;
  Ref<Label> timetext;
  Ref<ProgressBar> line;
  /// The buttons: play, claim, and claim with a video.
  Ref<Object> playobj;
  Ref<Object> lingquobj;
  Ref<Object> lingquobjads;
};

/// The festival's panel.
class jieriPanel final : public TaskEventPanel {
 public:
  jieriPanel() : TaskEventPanel(kFestival) {}
};

/// The weekend event's panel.
class zhoumoPanel final : public TaskEventPanel {
 public:
  zhoumoPanel() : TaskEventPanel(kWeekend) {}
};

}  // namespace tilva
