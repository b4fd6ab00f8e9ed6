#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// The tab hub's top bar: coins, fish stars and lives with their add buttons, and the countdown to the next
/// life. It is placed in the hub, not opened: an open panel would keep `ClickAddFish` from acting.
class TopUIPanel final : public MyUIBase {
 public:
  static inline Ref<TopUIPanel> instance;

  /// Furnishes `object` in the hub's design units, and adds the bar.
  static TopUIPanel& Build(Object& object);

  void Show(const PanelArgs& args) override;
  void loaddata();
  void InitUI() { Refresh(); }
  void Refresh();
  void Refresh(int coins);
  void resfishcoin();
  /// The counters count up to the stored values.
  void RefreshAnim(float seconds);
  void RefreshYuAnim(float seconds);
  /// After lives were added, filled or made endless.
  void RefreshLive();
  void ShowTop();
  void ShowTop_H();
  Object& GetCoinTargetPos() const { return *coinTarget; }
  Object& GetFishTargetPos() const { return *fishTarget; }

  // They do nothing; others call them.
  void HideTop() {}
  void ClearTop_defsortingOrder() {}
  void FlyCoinEndShakeAnim() {}
  void resJb() {}
  void initResjb() {}
  void iniImage() {}

  void ClickAddCoin();
  void ClickAddFish();
  void ClickAddLove();

  void InitLoveTime();
  /// Gives the lives that are due and sets the countdown.
  void CalcTime();
  void LoadTime();
  void LoadLove();
  void LoadLoveInfiniteTime();

  /// Seconds to the next life; 0 when lives are full.
  int LoveFullTime = 0;

  Ref<Label> coinText;
  Ref<Label> fishstarText;
  Ref<Object> LoveObj;
  Ref<Label> LiveTime;
  Ref<Object> LoveInfiniteObj;
  Ref<Label> liveInfiniteTime;
  Ref<Object> addobj;
  Ref<Object> coinTarget;
  Ref<Object> fishTarget;
  /// The whole star counter.
  Ref<Object> starCounter;
  Ref<Object> ui;

 private:
  void BuildView() override {}
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Sequence UpdateViewLove();
  Sequence UpdateLoveInfinite();
  void StartLivesLoop();
  void StartInfiniteLoop();
  void StopLoops();
  void ReadDebugKeys();
  Label& LoveText() const;
  Object& Full() const;

  Ref<RunningSequence> cor1;
  Ref<RunningSequence> cor2;
};

}  // namespace tilva
