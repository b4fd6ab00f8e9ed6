#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/picture.h"
#include "foundation/panels/panel.h"
#include "foundation/tables/tables.h"

namespace tilva {

/// Shows what has just been granted: the items fly in, stay a moment, and fly off to where they belong as
/// the panel closes itself. The flights are the home's, so elsewhere it shows none.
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
  void BuildView() override;
  void OnUpdate() override;

  void ItemToDestroy();

  float timer = 0;
};

}  // namespace tilva
