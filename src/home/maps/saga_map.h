#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/draw/picture.h"

namespace tilva {

class Label;
class LevelMap;
class LevelMapButton;
class Particles;
class ScrollView;
class Sprite;

/// The saga map: a first panel of seven levels, and above it a ring of four panels that are laid out again
/// and again as the map scrolls, so that a handful of panels covers any number of levels. A balloon marks the
/// current level and, after a win, flies there from the level before.
class LevelMapManager final : public Component {
 public:
  static inline Ref<LevelMapManager> instance;

  static constexpr float kFirstPanelHeight = 1884;
  static constexpr float kPanelHeight = 3967;
  /// The first level of the ring's panels.
  static constexpr int kFirstRingLevel = 8;
  static constexpr float kBalloonFlight = 1;

  int GetTotapMap(int level) const;
  void MoveLevelBtPos(int level, bool click);
  void RefreshMapPosAll();
  void RefreshMapPos();
  void RefreshMap(int currentMapValue, bool isAll);
  void ClickLevel(int num);
  void SetPassBt(LevelMapButton& levelMapButton);
  void SetLastPassBt(LevelMapButton& levelMapButton);
  void RefreshBalloonPos();
  void InitBalloonMove();
  void Win();
  Sequence enumerator();

  std::vector<Ref<LevelMap>> levelMaps;
  std::vector<Ref<LevelMap>> levelMapRects;
  std::vector<int> vs;
  Picture blueBt;
  Picture huiBt;
  Picture redBt;
  Ref<Object> rect;
  Ref<ScrollView> scrollRect;
  int totalGapPanelCount = 0;
  float totalPanelHight = 0;
  int currentMapValue = -1;
  Ref<Object> mapCanvas;
  Vec2 rectVec2{};
  Ref<Object> balloon;
  Ref<Object> mapPassBtWarnImg;
  Ref<LevelMapButton> mapPassButton;
  /// In the content's space, which moves with the map: a place in the world would go stale at once.
  Vec2 mapPassButtonPos{};
  bool isSetPassData = false;
  Ref<LevelMapButton> mapLastPassButton;
  Vec2 mapLastPassButtonPos{};
  bool isSetLastPassData = false;
  int passLevel = 1;
  bool isInitBalloon = false;
  bool isWin = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  /// Where `button` lies in the content.
  Vec2 InContent(const LevelMapButton& button) const;
  /// The button of `level` and the slot of its panel, -1 for the first.
  std::pair<LevelMapButton*, int> ButtonOf(int level) const;
  void PutBalloon(Vec2 at);
};

/// One panel of the saga map.
class LevelMap final : public Component {
 public:
  void Init(int num);
  /// Lays its buttons out for levels `num`, `num` + 1 and on; nothing for a negative `num`.
  void RefreshInit(int num);
  int GetLevelCount() const { return static_cast<int>(levelMapButtons.size()); }
  void SetPos(float x, float y);
  LevelMapButton& GetBt(int index) const { return *levelMapButtons.at(index); }

  Ref<Object> rect;
  std::vector<Ref<LevelMapButton>> levelMapButtons;
  /// Whether it stands where its levels are; until then it reports no button to the balloon. The ring's
  /// panels are laid out once before the ring puts them in their slots.
  bool placed = true;
};

/// A level button of the saga map, with its number, its stars and a face for passed, current or locked.
class LevelMapButton final : public Component {
 public:
  enum Type { kPassed, kCurrent, kLocked };

  void Init(int num, int type, const Picture& sprite);
  void Click();
  int GetNum() const { return num; }

  Ref<Label> text;
  std::vector<Ref<Object>> starObjs;
  Ref<Object> starObj;
  int num = 0;
  Ref<Sprite> image;
};

/// The events of the highlight's one-shot clip.
class LevelBtItem final : public Component {
 public:
  void Play();
  void End();

  Ref<Particles> par;

 private:
  void OnCreate() override;
};

}  // namespace tilva
