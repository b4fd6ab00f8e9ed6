#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/draw/picture.h"

namespace tilva {

class ScrollLoopController;

/// The fish map: a tall column of picture tiles with thirteen level buttons each, of which only a window of
/// six tiles exists, handed round by the tile list as the player scrolls.
class MapController final : public Component {
 public:
  static inline Ref<MapController> controller;

  static constexpr float kTileWidth = 720;
  static constexpr float kTileHeight = 1280;
  static constexpr int kLevelsPerTile = 13;
  /// The positions of the buttons repeat after this many levels, four tiles.
  static constexpr int kPositions = 52;

  /// Makes one object under its parent.
  using Template = void (*)(Object&);

  void SetMapPos();
  bool PD_SetMapPos() const { return true; }
  Sequence IEBtn(int tile);
  void OpenNextLevelBtn();
  /// The tile that shows `level`.
  static int TileOf(int level) { return (level - 1) / kLevelsPerTile; }

  std::vector<Picture> MapBtnType1;
  std::vector<Picture> MapBtnType2;
  Ref<ScrollLoopController> scroll;
  std::vector<Vec2> mapposTmp;
  std::vector<Vec2> mapposTmp2;
  Ref<Object> MapScrollView;
  int mapCount = 0;
  int maxLevel = 0;
  Ref<Object> PeopleObjIcon;
  Ref<Object> NextLevelBtn;
  int LoadMapCount = 0;
  int mapLoadEndCount = 0;
  Ref<Object> TempSaveNowPassBtn;
  Template LeveStarAniObj = nullptr;
  Template parUI_levelUnlockObj = nullptr;
  Template parUI_levelSelectObj = nullptr;
  Ref<Object> loadCloudUP;
  Ref<Object> loadCloudDown;

 private:
  void OnCreate() override { controller = this; }
  void OnStart() override;
  void ReadPositions();
  /// Puts the content where the pass level's button lies 300 below the middle of the view.
  void MoveContentTo(int tile);
};

/// The avatar beside the current level of the fish map.
class peopleScript final : public Component {
 public:
  static inline Ref<peopleScript> action;

  void ShowImage() {}

 private:
  void OnStart() override { action = this; }
};

}  // namespace tilva
