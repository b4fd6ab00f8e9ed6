#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Label;
class NowAreas;
class SceneItemAnimation;
class NowAreasPart;
class Sprite;

/// The list of the castle's unbuilt parts, bought star by star.
class CastleManager final : public Component {
 public:
  static inline Ref<CastleManager> Instance;

  /// Where spent stars appear, and how long one flies to its entry.
  static constexpr Vec2 kStarStart{167, 569};
  static constexpr float kStarFlight = .4f;

  /// Shows the list, and counts one part that has been built since.
  void openCastleAsync();
  void closeCastle();
  void useConstar(Vec2 targetPosition, float time);
  void OnBuilding(float /*time*/) {}
  void OnBuildFinished(float /*time*/) {}
  Sequence UpdateForCastle_partAsync();

  using Template = void (*)(Object&);

  Ref<NowAreas> nowAreas;
  Template defautCastle_part = nullptr;
  std::vector<Ref<class Castle_part>> castle_Parts;
  int maxTaskCount = 0;
  int finishedTaskCount = 0;
  Ref<Label> barText;
  Template star = nullptr;
  Ref<Object> defaultStarPosition;
  Vec2 defaultScale{1, 1};
  bool onBuilding = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  Sequence openCastleAsync2();
  void ShowProgress();
};

/// An entry of the castle's list.
class Castle_part final : public Component {
 public:
  void clickFunction();

  Ref<Sprite> icon;
  Ref<Object> tick;
  Ref<Object> button;
  Ref<Label> Cname;
  Ref<Label> price;
  Ref<NowAreasPart> targetNowAreasPart;
  /// It has been counted, and waits to be taken off the list.
  bool ticked = false;

 private:
  Sequence clickFunctionAsync2();
};

/// A part of the castle, drawn faded until it is built.
class NowAreasPart final : public Component {
 public:
  static constexpr float kUnbuiltAlpha = .35f;

  void SetBuilt(bool built);

  Ref<Sprite> image;
  bool isBuild = false;
  float price = 0;

 private:
  void OnCreate() override;
};

/// An area's display, which the areas manager shows on request.
class Areas : public Component {
 public:
  void reset() {}
  /// Completes at once.
  void initAsync() {}

  /// The area's scene, whose groups come in one after another.
  Ref<SceneItemAnimation> ani;
};

/// The castle that is being built: its parts are its children.
class NowAreas final : public Areas {
 public:
  void build(int /*index*/, float /*time*/) {}

  std::vector<Ref<NowAreasPart>> nowAreasParts;

 private:
  void OnCreate() override;
};

/// Shows one of the area displays.
class AreasManager final : public Component {
 public:
  static inline Ref<AreasManager> Instance;

  void showAreas(int AreasNum);

  std::vector<Ref<Areas>> areases;

 private:
  void OnCreate() override { Instance = this; }
};

/// A button of the areas page.
class AreasButton final : public Component {
 public:
  void showAreas() { AreasManager::Instance->showAreas(AreasNum); }

  int AreasNum = 0;
};

}  // namespace tilva
