#pragma once

#include <vector>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class ScrollView;
class UI_BookPanel_Item;
class UI_BookPanel_Progress;

/// Lists the treasure hunt's tasks (view A), or explains the hunt (view B). It pays nothing, and follows the
/// home's widget.
class zhenbaouiPanel final : public MyUIBase {
 public:
  static inline Ref<zhenbaouiPanel> self;

  void Show(const PanelArgs& args) override;
  /// From the explanation it goes back to the list, once anything has been collected.
  void Close() override;

  /// Has the home's widget keep this panel up to date.
  void AddCallBack();
  /// Tells why a task is locked.
  void ClickCard(UI_BookPanel_Item& row);

 private:
  void OnCreate() override { self = this; }
  void OnStart() override { AddCallBack(); }
  void OnUpdate() override;

  void BuildView() override;
  void BuildList();
  void BuildExplanation();

  void Refresh();
  void UpdateItemCard();
  void UpdateTime();
  void OpenAOrB(bool openA);
  void OpenDescribePanel();
  void GoToTheBottom();
  void ClickPlay();

  Ref<Object> a;
  Ref<Object> b;
  bool bPanel = false;
  std::vector<Ref<UI_BookPanel_Item>> items;
  Ref<ScrollView> sv;
  /// The bubble under a locked task.
  Ref<Object> describe;

  /// The clock and the progress belong to both views, and have a place in each.
  Ref<Object> time;
  Ref<Label> timeText;
  Ref<UI_BookPanel_Progress> progress;
  Ref<Object> timeA;
  Ref<Object> progressA;
  Ref<Object> timeB;
  Ref<Object> progressB;
  /// Seconds since the clock was written.
  float t = 0;
};

}  // namespace tilva
