#pragma once

#include "engine/core/component.h"

namespace tilva {

class Label;
struct TaskEvent;

/// The home's button of a task event, with a countdown and a red dot. It removes itself when the event is not
/// running.
class TaskEventIcon : public Component {
 public:
  /// Refreshes the red dot.
  void shuaxinhongdian();

 protected:
  TaskEventIcon(const TaskEvent& event, Callback<> clickopen);

 private:
  void OnStart() override;
  Sequence CountDown();

  const TaskEvent& event_;
  Ref<Label> timetext;
  Ref<Object> xiaohongdian;
};

/// The festival's button.
class jieriicon final : public TaskEventIcon {
 public:
  jieriicon();
};

/// The weekend event's button.
class zhoumoicon final : public TaskEventIcon {
 public:
  zhoumoicon();
};

}  // namespace tilva
