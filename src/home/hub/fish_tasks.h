#pragma once

#include <array>
#include <string>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class ProgressBar;

/// A daily task of the hub: feed the fish so many times.
struct FishTask {
  /// The row's key, which names its product "fishrenwukey" + key.
  const char* key;
  int feedings;
};
inline constexpr std::array<FishTask, 3> kFishTasks{{{"1", 1}, {"2", 5}, {"3", 10}}};

/// The feedings counted towards a task, and whether its reward was taken today.
int FishTaskProgress(const FishTask& task);
bool FishTaskClaimedToday(const FishTask& task);

/// One row of the fish tasks: progress, and a claim once a day.
class fishrenwu final : public Component {
 public:
  /// Furnishes its object.
  explicit fishrenwu(const FishTask& task);

  void init();
  void clickR();
  void rewards();

  std::string RewardKey;
  int renwu = 0;
  int myrenwu = 0;
  bool rewardstate = true;

  Ref<Label> renwutitle, lineText, BtCliamText;
  Ref<ProgressBar> LineImage;
  Ref<Object> ok, no;

 private:
  void OnStart() override { init(); }
  Sequence Countdown();

  const FishTask& task_;
  Ref<RunningSequence> mCoroutine;
};

/// The hub's panel of the three fish tasks.
class RenwuPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void clickweiyu() {}

  std::array<Ref<fishrenwu>, 3> Myfishrenwu;

 private:
  void BuildView() override;
};

}  // namespace tilva
