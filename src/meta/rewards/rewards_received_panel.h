#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/panels/panel.h"
#include "foundation/tables/tables.h"

namespace tilva {

class GridLayout;
class UnlockAreasBoxItmeAni;

/// Shows what has just been granted: the items fly in, stay a moment, and fly off to where they belong as
/// the panel closes itself. The flights are the home's, so elsewhere it shows only a parcel.
class BuySuccessPanel final : public MyUIBase {
 public:
  static constexpr float setDestroyTime = 3;

  void Show(const PanelArgs& args) override;
  void Close() override;
  void Hide() override;

  void SendItemForShopKey(std::string_view product_key);
  /// Shows coins.
  void sendgb(int coins);
  /// By item id. Entries with no count, and those after the ninth, are left out.
  void BuyData(std::span<const ProDuctS> entries);
  /// By the display ids of the video offers, with plain counts.
  void BuyData2(std::span<const ProDuctS> entries);

 private:
  using Dress = void (*)(UnlockAreasBoxItmeAni& flight, const ProDuctS& entry);

  void BuildView() override;
  void OnUpdate() override;

  void LayOut(std::span<const ProDuctS> entries, Dress dress);
  void ArrangeNodes(int count);
  /// Sends the items off. Each holds the home's input lock until it has arrived.
  void ItemToDestroy();

  /// Where the items hover.
  std::array<Ref<Object>, 9> nodes;
  Ref<GridLayout> grid_;
  Ref<Object> parcel_;
  /// One for each entry; absent where that had no count.
  std::vector<Ref<UnlockAreasBoxItmeAni>> items;
  float timer = 0;
};

}  // namespace tilva
