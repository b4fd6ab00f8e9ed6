#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// The layers of a stack that hits peel off one at a time; the last is the top one.
struct Layers {
  std::vector<Ref<Sprite>> Obj_panzis;

  bool empty() const { return Obj_panzis.empty(); }
  /// The top layer's world position.
  Vec2 TopPosition() const;
  /// Takes the top layer off and destroys it; its world position.
  Vec2 TakeTop();
  void SetOrder(int order, const std::vector<Ref<Sprite>>& frames);
};

/// "NPANZI": a 2×2 stack of plates. The first plate brings no goal, every later one a goal flight.
class Obj_panzi final : public Component, public LevelPart<Obj_panzi> {
 public:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  /// Standing: plates remain.
  bool PD_Count();
  void SetHightLayer(int i) { layers.SetOrder(i, {r}); }

  Layers layers;
  Ref<Sprite> r;
  bool first = true;
  int imax = 11;
  /// [0] shown for the first plate, [1] a plate's effect, [2] the break.
  std::vector<Template> obj_Anims;
  Ref<Object> firstShown;
};

/// "NBQL": a 2×2 stack of glass panes that only a special can start; matches count once it is broken.
class obj_blq final : public Component, public LevelPart<obj_blq> {
 public:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  bool PD_Count();
  void SetHightLayer(int i) { layers.SetOrder(i, {r}); }

  Layers layers;
  Ref<Sprite> r;
  bool first = true;
  int imax = 11;
  std::string lastskill = "-1";
  std::vector<Template> obj_Anims;
  Ref<Object> firstShown;
};

/// "NTM": a 2×2 piggy with three straps that only specials break; a collector ends it at once.
class Obj_TM final : public Component, public LevelPart<Obj_TM> {
 public:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  bool PD_Count();
  void SetHightLayer(int i) { layers.SetOrder(i, {r, rr}); }

  Layers layers;
  Ref<Sprite> r, rr;
  int indexs = 0;
  std::string removeIDstr;
  bool removeok = false;
  std::vector<Template> obj_Anims;
  Template removetm;
};

/// "NCX": a 2×2 grass crate that, once empty, spreads grass ("NDC2") round itself.
class Obj_CX final : public Component, public LevelPart<Obj_CX> {
 public:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  bool PD_Count();
  void SetHightLayer(int i) { layers.SetOrder(i, {r, rr}); }
  void createcx();

  Layers layers;
  Ref<Sprite> r, rr;
  int x = 0;
  int y = 0;
  int indexs = 0;
  std::string removeIDstr;
  std::vector<Template> obj_Anims;
  Template mu_Anims;

 private:
  void LayerStep();
  void createdownani(Object& node, int k);
  Vec2 lastLayer_{0, 0};
};

void BuildPlateStack(Object& made);
void BuildGlassStack(Object& made);
void BuildPiggy(Object& made);
void BuildGrassCrate(Object& made);

}  // namespace tilva::legacy
