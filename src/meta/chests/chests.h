#pragma once

#include "meta/chests/chest_panel.h"

namespace tilva {

/// The chest for the keys of a key event. Its panel never checks their number.
class KeyBoxPanel final : public BoxPanelBase {
 public:
  KeyBoxPanel() : BoxPanelBase(kKeyChest) {}

 private:
  std::string Title() const override;
  std::string FillingMessage() const override { return {}; }
  std::string NameOf(const ChestPrize& prize) const override;
  void Closed() override;
};

/// The chest of every tenth level.
class LevelBoxPanel final : public BoxPanelBase {
 public:
  LevelBoxPanel() : BoxPanelBase(kLevelChest) {}

 private:
  std::string Title() const override;
  std::string FillingMessage() const override;
  void Closed() override;
};

/// The chest for twenty won levels.
class StarBoxPanel final : public BoxPanelBase {
 public:
  StarBoxPanel() : BoxPanelBase(kStarChest) {}

 private:
  std::string Title() const override;
  std::string FillingMessage() const override;
  void Closed() override;
};

}  // namespace tilva
