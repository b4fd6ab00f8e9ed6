// The stacks of layers that hits peel off one at a time: plates, glass, the piggy and the grass crate.

#include "legacy_board/objects/layer_stacks.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

// LayerStack starts `imax` at 11 in the header and counts it down beside the vector of sprites, so
// a new number here needs the same start value there.
constexpr int kPlates = 11;
constexpr int kPanes = 11;
// A stack counts its layers in `imax`, which starts at 11 for both.
static_assert(kPlates == kPanes);
constexpr int kStraps = 3;
constexpr int kCrateLayers = 4;
/// How far each plate or pane stands above the one below it, in cells.
constexpr float kPlateRise = 0.07f;
/// The plates fill the block across.
constexpr float kPlateScale = 2.5f;
constexpr float kPaneShift = 0.03f;
constexpr float kGrassPeak = 3.4f;
constexpr float kGrassRest = 1.2f;

// Rests on the order of SkillType: H_SKILL and every value above it count as specials, so the
// place of a new enumerator decides its answer.
bool IsSpecialHit(SkillType type) { return static_cast<int>(type) >= static_cast<int>(SkillType::H_SKILL); }

/// Takes the top plate or pane off: the first one shows the opening burst and brings no goal, every
/// later one flies to the goal `key`.
template <class Stack>
void PeelTop(const LegacyLevel& level, Stack& stack, const std::string& key) {
  // The position is read while the layer still exists, since TakeTop destroys it. The stack must
  // not be empty here.
  const Vec2 at = stack.layers.TopPosition();
  if (stack.first) {
    stack.firstShown = &SpawnLook(stack.object(), stack.obj_Anims[0], at);
  } else {
    GoalFlight(level, key, at);
    ShowEffect(level, stack.obj_Anims[1], at, true);
  }
  --stack.imax;
  stack.layers.TakeTop();
  stack.first = false;
}

/// Whether a plate or glass stack still stands; when it has gone, its break is shown.
template <class Stack>
bool StillStanding(const LegacyLevel& level, Stack& stack, bool standing) {
  // Each call that finds the stack gone shows the break again, so the question is not free to
  // repeat.
  if (standing) return true;
  ShowEffect(level, stack.obj_Anims[2], stack.object().WorldPosition(), true);
  return false;
}

}  // namespace

// Must not be called on an empty stack, because back() needs an element; the hit handlers test
// empty() first. A layer whose sprite has already gone gives {0, 0}.
Vec2 Layers::TopPosition() const {
  return Obj_panzis.back() ? Obj_panzis.back()->object().WorldPosition() : Vec2{0, 0};
}

Vec2 Layers::TakeTop() {
  const Vec2 at = TopPosition();
  if (Obj_panzis.back()) Obj_panzis.back()->object().Destroy();
  // The entry goes even if its sprite was destroyed earlier, so one call always means one layer
  // fewer.
  Obj_panzis.pop_back();
  return at;
}

void Layers::SetOrder(int order, const std::vector<Ref<Sprite>>& frames) {
  for (const Ref<Sprite>& layer : Obj_panzis) {
    if (layer) layer->object().SetSorting(Layer::kNormal, order);
  }
  // Frames are the parts that no hit peels, such as the tray or the pig. Null ones are skipped:
  // the grass crate's builder, for one, sets no `rr`.
  for (const Ref<Sprite>& frame : frames) {
    if (frame) frame->object().SetSorting(Layer::kNormal, order);
  }
}

// Plates.

void BuildPlateStack(Object& made) {
  auto& stack = made.Add<LayerStack>(kPlateStack);
  stack.r = &AddLook(made, "tray", "legacy/plate_tray", kBlockScale);
  for (int i = 0; i < kPlates; ++i) {
    Sprite& plate = AddLook(made, "plate", "elements/plate", kPlateScale);
    // The plates climb from -0.5 to 0.2, as plate 10 stands at -0.5 + 0.07 × 10. That last one is
    // at the back of the vector and so is peeled first.
    plate.object().SetLocalPosition({0, -0.5f + kPlateRise * i});
    stack.layers.Obj_panzis.emplace_back(&plate);
  }
  stack.obj_Anims = {Burst("effects/shard", 1), Burst("elements/plate", kBlockScale),
                     Burst("legacy/plate_tray", kBlockScale)};
}

// Glass.

void BuildGlassStack(Object& made) {
  auto& stack = made.Add<LayerStack>(kGlassStack);
  stack.r = &AddLook(made, "frame", "legacy/glass_frame", 1);
  for (int i = 0; i < kPanes; ++i) {
    Sprite& pane = AddLook(made, "pane", "legacy/glass_pane", 1);
    // Centred on pane 5, since 11 / 2 is 5 in whole numbers: pane 0 sits at -0.15 and pane 10 at
    // 0.15 on both axes.
    pane.object().SetLocalPosition({kPaneShift * (i - kPanes / 2), kPaneShift * (i - kPanes / 2)});
    stack.layers.Obj_panzis.emplace_back(&pane);
  }
  stack.obj_Anims = {Burst("effects/shard", 1), Burst("legacy/glass_pane", 1),
                     Burst("legacy/glass_frame", 1)};
}

// Either stack.

void LayerStack::Hit(const ObjectHit& hit) {
  const SkillType type = hit.skill;
  if (rules_.specialsOnly && type == SkillType::None && first) return;
  if (layers.empty()) return;
  if (rules_.specialsOnly) {
    // A blast that reaches the block through several of its cells carries one id and takes one
    // pane. Matches are not compared, yet their id still replaces the one kept.
    if (IsSpecialHit(type) && hit.skillid == lastskill) return;
    lastskill = hit.skillid;
  }
  if (rules_.collectorTakesAll && type == SkillType::WJJ_SKILL) {
    // Credits every plate but one and leaves that one to PeelTop. A fresh stack of 11 gets 10
    // credits here and its first plate brings none; with 5 left after earlier hits it gets 4 here
    // and one goal flight. PeelTop then lowers `imax` to -1, which makes Finished take the stack
    // as gone although sprites remain in the vector.
    for (int i = 0; i < imax - 1; ++i) {
      ownLevel().boardScreen->RefreshTargetNumber_FlyEnd(object().WorldPosition(), std::string(rules_.key));
    }
    imax = 0;
  }
  PeelTop(ownLevel(), *this, std::string(rules_.key));
}

// The glass has as many panes as the plates, so that the count of layers left stands for both.
bool LayerStack::Finished() { return !StillStanding(ownLevel(), *this, !layers.empty() && imax > 0); }

// The piggy.

void BuildPiggy(Object& made) {
  auto& pig = made.Add<Obj_TM>();
  pig.r = &AddLook(made, "pig", "elements/pig", kBlockScale);
  for (int i = 0; i < kStraps; ++i) {
    Sprite& strap = AddLook(made, "strap", "legacy/pig_strap", 1);
    // The straps sit at 0.45, 0 and -0.45; the lowest is last in the vector, so it breaks first.
    strap.object().SetLocalPosition({0, 0.45f - 0.45f * i});
    pig.layers.Obj_panzis.emplace_back(&strap);
  }
  pig.rr = &AddLook(made, "coin slot", "legacy/pig_slot", 1);
  pig.rr->object().SetLocalPosition({0, 0.72f});
  for (int i = 0; i < kStraps; ++i) pig.obj_Anims.push_back(Burst("legacy/pig_strap", 1));
  pig.removetm = Burst("elements/pig", kBlockScale);
}

void Obj_TM::Remove(bool skillRemove, const std::string& skillid, SkillType type) {
  // Tested before everything else, so neither the blast id nor the number of straps matters to a
  // collector. The straps stay in the vector, and `removeok` alone makes Finished answer true.
  if (type == SkillType::WJJ_SKILL) {
    removeok = true;
    AudioManage::Play3DME("piggy_break2");
    GoalFlight(ownLevel(), "NTM", {0, 0});
    return;
  }
  if (!skillRemove) return;
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  if (layers.empty()) return;
  AudioManage::Play3DME("piggy_break2");
  const Vec2 at = layers.TopPosition();
  if (indexs < static_cast<int>(obj_Anims.size()) && obj_Anims[indexs])
    ShowEffect(ownLevel(), obj_Anims[indexs], at);
  ++indexs;
  layers.TakeTop();
  // The three straps bring one goal flight between them, sent from where the last one was.
  if (layers.empty()) GoalFlight(ownLevel(), "NTM", at);
}

bool Obj_TM::Finished() {
  if (!removeok && !layers.empty()) return false;
  ShowEffect(ownLevel(), removetm, object().WorldPosition());
  return true;
}

// The grass crate.

void BuildGrassCrate(Object& made) {
  auto& crate = made.Add<Obj_CX>();
  crate.r = &AddLook(made, "grass", "legacy/crate_grass", 1);
  for (int i = 0; i < kCrateLayers; ++i) {
    Sprite& layer = AddLook(made, "crate", fmt::format("elements/crate_{}", i + 1), kBlockScale);
    crate.layers.Obj_panzis.emplace_back(&layer);
    crate.obj_Anims.push_back(Burst(fmt::format("elements/crate_{}", i + 1), kBlockScale));
  }
  crate.mu_Anims = Burst("elements/grass_2", kBlockScale);
}

// Needs at least one layer. The place is kept in `lastLayer_` because Remove sends the goal flight
// from it when no top layer is left to ask.
void Obj_CX::LayerStep() {
  if (indexs < static_cast<int>(obj_Anims.size()) && obj_Anims[indexs]) {
    ShowEffect(ownLevel(), obj_Anims[indexs], layers.TopPosition());
  }
  ++indexs;
  lastLayer_ = layers.TakeTop();
}

void Obj_CX::Remove(bool skillRemove, const std::string& skillid, SkillType type) {
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  if (layers.empty()) return;
  LayerStep();
  if (type == SkillType::WJJ_SKILL) {
    while (!layers.empty()) LayerStep();
  }
  if (!layers.empty()) {
    AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "caocrush1" : "caocrush2");
    return;
  }
  GoalFlight(ownLevel(), "NCX", lastLayer_);
}

// A true answer also lays the grass and raises its goal, so an empty crate must be asked only
// once.
bool Obj_CX::Finished() {
  if (!layers.empty()) return false;
  createcx();
  return true;
}

void Obj_CX::createcx() {
  ShowEffect(ownLevel(), mu_Anims, object().WorldPosition());
  AudioManage::Play3DME("caocreate1");
  const auto cells = Ulti::CreateCXDown(ownLevel(), x, y);
  int k = 0;
  for (const auto& cell : cells) {
    const int row = static_cast<int>(cell.x);
    const int col = static_cast<int>(cell.y);
    DownGeneration& downs = *ownLevel().downGeneration;
    downs.initDown(row, col, "NDC2", 0);
    // A cell without a piece gets no animation, but it still moves `k` on and still counts in the
    // goal raised below.
    if (DownObj* made = downs.downArray.at(row, col)) createdownani(made->object(), k);
    ++k;
  }
  ownLevel().boardScreen->TargetAdd("NDC1", static_cast<int>(cells.size()));
}

// The first piece swells to 3.4 in half a second and settles at 1.2 after another half. The others
// run a tween from 0 to 0 purely as a wait of 0.45 seconds, then grow to 1.2 in 0.1, so they
// appear as the first nears its peak.
void Obj_CX::createdownani(Object& node, int k) {
  node.SetScale(0);
  if (k == 0) {
    Ref<Object> grass = &node;
    tween::Scale(node, kGrassPeak, 0.5f).WithEase(Ease::kOutSine).OnComplete([grass] {
      // The piece may be gone by the time the tween ends, hence the Ref and its test.
      if (grass) tween::Scale(*grass, kGrassRest, 0.5f);
    });
    return;
  }
  Ref<Object> grass = &node;
  tween::Scale(node, 0, 0.45f).WithEase(Ease::kOutSine).OnComplete([grass] {
    if (grass) tween::Scale(*grass, kGrassRest, 0.1f);
  });
}

}  // namespace tilva::legacy
