#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"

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

/// What tells the stacks of plates and of glass apart.
struct LayerStackRules {
  /// The goal that each layer after the first counts for.
  std::string_view key;
  /// A collector's hit counts every plate left at once.
  bool collectorTakesAll = false;
  /// Only a special starts it, and one blast takes one layer.
  bool specialsOnly = false;
};

/// "NPANZI": a 2×2 stack of plates. The first plate brings no goal, every later one a goal flight.
inline constexpr LayerStackRules kPlateStack{.key = "NPANZI", .collectorTakesAll = true};
/// "NBQL": a 2×2 stack of glass panes that only a special can start; matches count once it is broken.
inline constexpr LayerStackRules kGlassStack{.key = "NBQL", .specialsOnly = true};

/// A 2×2 stack whose hits peel its layers off one at a time, by its rules.
class LayerStack final : public BlockObject, public LevelPart<LayerStack> {
 public:
  explicit LayerStack(const LayerStackRules& rules) : rules_(rules) {}
  void Hit(const ObjectHit& hit) override;
  /// Shows its break once the last layer has gone.
  bool Finished() override;
  void SetOrder(int i) override { layers.SetOrder(i, {r}); }

  Layers layers;
  Ref<Sprite> r;
  bool first = true;
  int imax = 11;
  /// The blast that took the last layer.
  std::string lastskill = "-1";
  /// [0] shown for the first layer, [1] a layer's effect, [2] the break.
  std::vector<Template> obj_Anims;
  Ref<Object> firstShown;

 private:
  const LayerStackRules& rules_;
};

/// "NTM": a 2×2 piggy with three straps that only specials break; a collector ends it at once.
class Obj_TM final : public BlockObject, public LevelPart<Obj_TM> {
 public:
  void Hit(const ObjectHit& hit) override { Remove(hit.BySkill(), hit.skillid, hit.skill); }
  bool Finished() override;
  void SetOrder(int i) override { layers.SetOrder(i, {r, rr}); }

  Layers layers;
  Ref<Sprite> r, rr;
  int indexs = 0;
  std::string removeIDstr;
  bool removeok = false;
  std::vector<Template> obj_Anims;
  Template removetm;

 private:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
};

/// "NCX": a 2×2 grass crate that, once empty, spreads grass ("NDC2") round itself.
class Obj_CX final : public BlockObject, public LevelPart<Obj_CX> {
 public:
  void Hit(const ObjectHit& hit) override { Remove(hit.BySkill(), hit.skillid, hit.skill); }
  bool Finished() override;
  void SetOrder(int i) override { layers.SetOrder(i, {r, rr}); }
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
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  void LayerStep();
  void createdownani(Object& node, int k);
  Vec2 lastLayer_{0, 0};
};

void BuildPlateStack(Object& made);
void BuildGlassStack(Object& made);
void BuildPiggy(Object& made);
void BuildGrassCrate(Object& made);

}  // namespace tilva::legacy
