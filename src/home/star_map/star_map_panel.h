#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class ProgressBar;
class Sprite;
class StarMap;

/// Offers the items of the current star map. On a finished map it gives way to the map's chest, and after
/// that to the offer of the next map.
class StarMapPanel final : public MyUIBase {
 public:
  static inline Ref<StarMapPanel> action;

  void Show(const PanelArgs& args) override;
  void Close() override;
  void Hide() override;
  /// Drops the rows; the next showing makes those of the map that is current then.
  void NewArea();

  /// While an item is being paid for, the panel stays open.
  void SetBuying(bool buying) { canEesClose = !buying; }
  bool IsBuying() const { return !canEesClose; }

 private:
  void BuildView() override;

  /// Opens what follows a finished map, if anything does.
  static bool GiveWay(const StarMap& map);
  void InitLevelData(const StarMap& map);
  void initboxlinedata(const StarMap& map);
  void FitTo(int rows);
  /// Lifts the star counter above the panel and holds the home's interface still, or undoes that.
  static void HoldHome(bool held);

  Ref<Object> window_;
  Ref<Label> NameText;
  Ref<Sprite> picture_;
  /// The parent of the rows.
  Ref<Object> FatherObj;
  Ref<ProgressBar> progressBar;
  Ref<Object> pross;
  Ref<Object> allMapUonlockedText;
};

/// Offers to move on to the next star map.
class UnlockAreasPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void ClickUnlock();

 private:
  void BuildView() override;

  Ref<Label> cardName;
  Ref<Sprite> image;
};

}  // namespace tilva
