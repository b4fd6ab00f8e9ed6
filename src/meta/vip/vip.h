#pragma once

#include <array>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// The hub's VIP button.
class vipbtn final : public Component {
 public:
  /// Furnishes `place`, `kEntrySize` pixels, and adds the button.
  static vipbtn& Build(Object& place);

  void clickopenvip();
};

/// Sells the VIP membership, shows whether the player has it, and gives a member three boosters a day.
class vipPanel final : public MyUIBase {
 public:
  static constexpr char kProduct[] = "payvipfish";
  static constexpr char kDailyProduct[] = "vipday";

  void Show(const PanelArgs& args) override;
  void clickpay();
  /// Shows the member's view once the membership is bought.
  void checkpayok();
  /// Today's boosters, once a day.
  void clicklingqu();
  void clickfu() {}
  void clickys() {}
  void clicksubmanager() {}
  void clickhf() {}

  std::array<Ref<Label>, 2> jia3;
  Ref<Label> timetext;
  Ref<Object> lingqubtn;
  Ref<Object> appleobj, meObj;
  Ref<Object> payokobj, nopayokobj;
  std::vector<Ref<Object>> hideappstore;

 private:
  void BuildView() override;
  Sequence Countdown();

  Ref<RunningSequence> countdown_;
};

/// Whether the player has bought the membership, and has taken today's boosters.
bool IsVip();
bool HasTakenTodaysVipBoosters();

}  // namespace tilva
