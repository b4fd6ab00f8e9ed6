#pragma once

#include <array>
#include <string>
#include <string_view>

#include "home/maps/fish_map.h"
#include "home/maps/scroll_loop.h"

namespace tilva {

class Label;

/// A level button of the fish map. Its object is named by its level, as "14".
class MapBtn final : public Component {
 public:
  /// Opens the play panel on the level, unless it lies beyond the pass level.
  void SelectLevel();
  /// Any stars at all light all three.
  void SetStarLv(int level);
  void SetLevel(int level);
  void StarAni(int Lv);
  void OpenFx_StarAni(Object& star);

  Ref<Label> levelText;
  /// The three lit stars, then the three slots behind them.
  std::array<Ref<Object>, 6> starLv;
  Ref<Object> _parUI_levelSelectObj;
  Ref<Object> _parUI_levelUnlockObj;

 private:
  Sequence PlayStars(int stars);
  void PopStar(int star, float seconds);
};

/// One pooled tile of the fish map: its picture, and a holder beside it with its thirteen buttons.
class MapCell final : public ScrollCell {
 public:
  static constexpr int kButtons = 13;

  void GetAssetBundleObj(std::string_view objName, bool isAddCount);
  void InitBtn();
  void UpBtns();
  void UpBtn(float posX, float posY, int level, int index);
  Sequence closeCloud();
  /// Writes the first `length` bytes of `info` to `path`/`name`, beside the old file first, so that a write
  /// that fails keeps it. Throws for a length beyond `info` and for a file that cannot be written.
  static void SaveAsset2LocalFile(const std::string& path, const std::string& name, std::string_view info,
                                  std::size_t length);

  MapController::Template BtnObj = nullptr;
  MapController::Template MapBtnParObj = nullptr;
  bool initBtn = false;
  std::array<Ref<Object>, kButtons> Btns;
  Ref<Object> MapBtnPar;
  Ref<Object> LastCloud;

 private:
  void configureCellData() override;
};

}  // namespace tilva
