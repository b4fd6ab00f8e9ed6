#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

class GoalItem;

/// What the hat, the spreader and the grass grower share: each charges in three steps and then throws three
/// items across the board; each item lands on a plain piece and changes it. The kinds differ only in what
/// charges them, what their budget is and what a landing makes of the piece.
class Launcher : public BoardObject, public LevelPart<Launcher> {
 public:
  /// The items thrown at a charge.
  static constexpr int kThrows = 3;

  /// A point beside the middle of the way from `from` to `to`, on its left when `orientation` is set.
  static Vec2 GetCenterPost(Vec2 from, Vec2 to, int r, bool orientation);
  /// Volleys under way.
  int volleys = 0;
  /// Every picture it draws with.
  std::vector<Ref<Sprite>> looks;

 protected:
  /// `landing` holds nothing of the launcher: a throw outlives it.
  explicit Launcher(Landing landing) : landing_(std::move(landing)) {}
  /// Throws an item at each cell, a tenth of a second apart, waiting for free cells while there are none.
  Sequence MaoziSKill(Ulti::Positions targets);
  /// After the last throw of a volley.
  virtual void AfterVolley() {}

  Landing landing_;
};

/// "NMAOZI": the hat. Each removal of its piece charges it; the third charge throws three items that turn
/// plain pieces into the goal piece "E". Once the "E" goal is met the hat closes for good.
class obj_maozi final : public Launcher {
 public:
  static constexpr int kClosedLook = 4;

  obj_maozi();
  void Init(Vec2 pos);
  void Add(int crushindex, int addcount);
  void showIndex(int index);
  void hideall();
  void closemz();
  int getrwcount() const;
  int getxuyaoZCount() const { return getrwcount() - nowCount; }

  /// Looks 0 to 3 show the charge, look 4 the closed hat.
  std::vector<Ref<Object>> stateobj;
  int number = 0;
  bool close = false;
  bool checkclose = false;
  int nowCount = 0;
  Vec2 pos{0, 0};

 private:
  void AfterVolley() override;
  Sequence End();
};

/// What the spreader and the grower share: a stage 1 to 3 shown by one picture.
class StagedLauncher : public Launcher {
 public:
  /// Charge stage 1 to 3.
  int index = 1;
  Ref<Sprite> ngimg;
  std::vector<std::string> splist;

 protected:
  using Launcher::Launcher;
  /// One stage on; true when the stage came round past 3, which fires.
  bool Step();
  void ShowStage();
};

/// "NNG": the spreader. Each goal flight of its removed piece charges it; a full charge turns three plain
/// pieces into "NNG2", while the level's spread budget lasts.
class Obj_NG final : public StagedLauncher {
 public:
  Obj_NG();
  void open(Obj& piece, GoalItem* goal);

  bool openstate = true;
};

/// "NYC": the grass grower. Every hit of its piece charges it; a full charge lays grass ("NDC2") under three
/// plain pieces, for ever.
class Obj_YC final : public StagedLauncher {
 public:
  Obj_YC();
  void open(Obj& piece);
  void Hit(const ObjectHit& hit) override { open(hit.piece); }
};

void BuildHat(Object& made);
void BuildSpreader(Object& made);
void BuildGrower(Object& made);

}  // namespace tilva::legacy
