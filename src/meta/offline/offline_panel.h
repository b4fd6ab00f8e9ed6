#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class lixianobj;

/// Lists the rewards earned while the player was away and lets them be claimed in order.
class lixianPanel final : public MyUIBase {
 public:
  /// Set once it has been shown.
  static inline Ref<lixianPanel> lixian;
  static constexpr char kPlacement[] = "adslixian";
  static constexpr char kProduct[] = "lixianpay";

  /// The queue winds down the panel from its first slot.
  static Vec2 SlotPosition(int slot);

  void Show(const PanelArgs& args) override;

  /// Whether its rows are those of today.
  bool IsUpToDate() const;
  /// Gives the slots to the first rows that have not been taken.
  void UpdatePosition();
  /// Asks for a video for the row, and pays that row once it has been watched.
  void payorads(lixianobj& row);
  void payokoradsok();
  /// For debugging: as if the player had been away for days.
  void clicktesttime();

 private:
  void BuildView() override;
  void OnUpdate() override;

  void BuildRows();

  Ref<Object> queue_;
  Ref<Label> greeting_;
  std::vector<Ref<lixianobj>> Listobj;
  /// The day of the rows.
  std::string day_;
  Ref<lixianobj> watching_;
};

/// The home's button for the offline rewards, on the days that have any.
class lixianbtn final : public Component {
 public:
  /// Builds the button on its object.
  lixianbtn();

 private:
  void OnStart() override;
  void clickopen();
};

}  // namespace tilva
