// The potion rack and the three-stage obstacle: blocks that count their hits down to their end.

#include "legacy_board/objects/potion_bottle.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr double kRackGuardMs = 120;
constexpr double kStageGuardMs = 100;
constexpr int kStages = 3;
constexpr std::string_view kPotions[] = {"elements/red_potion", "elements/green_potion",
                                         "elements/blue_potion", "elements/yellow_potion"};
/// The potions stand in the rack's four places, the bottom ones first.
constexpr Vec2 kPotionAt[] = {{-0.45f, -0.42f}, {0.45f, -0.42f}, {-0.45f, 0.45f}, {0.45f, 0.45f}};

}  // namespace

// posSPR holds only the potions, in the order in which Remove counts them down, while nwsp also
// holds the rack, so that SetOrder reaches all five pictures.
void BuildPotionRack(Object& made) {
  auto& rack = made.Add<Obj_NW>();
  rack.nwsp.emplace_back(&AddLook(made, "rack", "elements/potion_rack", 1));
  for (int i = 0; i < 4; ++i) {
    Sprite& potion = AddLook(made, "potion", kPotions[i], 1);
    potion.object().SetLocalPosition(kPotionAt[i]);
    rack.posSPR[i] = &potion;
    rack.nwsp.emplace_back(&potion);
  }
}

// Accepting a hit also stamps the time, so a refused hit does not lengthen the wait: after one at
// 1000, 1120 is refused and 1121 passes.
bool Obj_NW::checktime() {
  const double now = Ulti::gethaomiao();
  if (now - lasttime <= kRackGuardMs) return false;
  lasttime = now;
  return true;
}

// checktime stands first in its test, so a skill's hit passes in any case but still stamps the
// time when the wait is over.
void Obj_NW::Remove(const std::string&, bool skillRemove, const std::string& skillid, SkillType) {
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  if (max <= 0) return;
  if (!checktime() && !skillRemove) return;
  --max;
  AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "potion_bottle_break1" : "potion_bottle_break2");
  // After the first hit max is 4 and posSPR[3] goes; the fourth leaves 1 and takes posSPR[0]. The
  // fifth leaves 0, which has no potion.
  if (max > 0 && posSPR[max - 1]) posSPR[max - 1]->object().Destroy();
}

// Not a plain query: each call on an empty rack launches the flight and plays the sound again.
bool Obj_NW::Finished() {
  if (max > 0) return false;
  ownLevel().specials->XNFlyTOp();
  AudioManage::Play3DME("guizipotion_container_break");
  return true;
}

void Obj_NW::SetOrder(int i) {
  for (const Ref<Sprite>& sprite : nwsp) {
    if (sprite) sprite->object().SetSorting(Layer::kNormal, i);
  }
}

void BuildThreeStage(Object& made) {
  auto& block = made.Add<obj_tgh>();
  block.r = &AddLook(made, "frame", "legacy/tgh_frame", 1);
  block.ngimg = &AddLook(made, "stage", "legacy/tgh_0", 1);
  for (int stage = 1; stage <= kStages; ++stage) block.splist.push_back(fmt::format("legacy/tgh_{}", stage));
}

void obj_tgh::Remove(bool, const std::string&) {
  const double now = Ulti::gethaomiao();
  // Unlike the rack's guard, a gap of exactly the limit is accepted, and specials wait like any
  // other hit.
  if (now - lasttime < kStageGuardMs) return;
  lasttime = now;
  ++index;
  // Hits 1 to 3 show splist[0] to splist[2]; the fourth only raises index to 4, which Finished
  // takes as the end.
  if (index <= kStages && ngimg) ngimg->SetPicture(Picture(splist[index - 1]));
}

void obj_tgh::Count(LegacyLevel& level, Obj& holder) {
  if (!Finished()) return;
  // The shards need the block's position, so they fly before EndBlock clears its pieces.
  level.objGeneration->tghfly(object().WorldPosition());
  EndBlock(level, holder);
}

}  // namespace tilva::legacy
