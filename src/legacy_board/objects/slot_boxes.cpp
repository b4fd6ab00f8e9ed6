/*
 * Runs a box of four coloured slots and checks the level text that colours them. BuildSlotBox
 * gives all slots the same first picture, and InitSetKey then sets each one's key and picture.
 * Remove clears one slot a hit, and a slot without a picture counts as empty. The count `max`
 * falls with each cleared slot until Finished reports the end.
 */
#include "legacy_board/objects/slot_boxes.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr int kSlots = 4;
constexpr int kColours = 5;
// A colour number indexes this list and kSlotPictures alike, so the two must keep the same order
// and kColours entries.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E"};
/// The piece pictures of "A" to "E", which the slots show.
constexpr std::string_view kSlotPictures[] = {"pieces/red_piece", "pieces/yellow_piece", "pieces/blue_piece",
                                              "pieces/green_piece", "pieces/purple_piece"};
constexpr Vec2 kSlotAt[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
constexpr float kSlotScale = 0.62f;
constexpr float kSlotEffectSeconds = 1.5f;

}  // namespace

void BuildSlotBox(Object& made) {
  auto& box = made.Add<Obj_YS>();
  box.r = &AddLook(made, "box", "legacy/slot_box", 1);
  for (int i = 0; i < kSlots; ++i) {
    Sprite& slot = AddLook(made, "slot", kSlotPictures[0], kSlotScale);
    slot.object().SetLocalPosition(kSlotAt[i]);
    box.posSPR[i] = &slot;
  }
  // Pictures and bursts are stored in colour order, so colour 2 finds its picture in objyslist[2]
  // and its burst in obj_Anims[2].
  for (const std::string_view picture : kSlotPictures) {
    box.objyslist.emplace_back(picture);
    box.obj_Anims.push_back(Burst(picture, kSlotScale));
  }
  box.YSREMOVE = Burst("legacy/slot_box", 1);
}

void Obj_YS::InitSetKey(int i, int k) {
  // A colour outside the five refuses the level before play; the box shows nothing for it meanwhile.
  if (i < 0 || i >= kSlots || k < 0 || k >= kColours) return;
  dKey[i] = std::string(kLetters[k]);
  if (posSPR[i]) posSPR[i]->SetPicture(objyslist[k]);
}

Sequence Obj_YS::Open() {
  object().SetScale(1.06f);
  co_await Seconds(0.2f);
  object().SetScale(1);
}

void Obj_YS::Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid) {
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  if (max <= 0) return;
  // Starts before a slot is looked for, so the box also swells at a hit that clears nothing.
  StartSequence(Open());
  int slot = -1;
  for (int i = 0; i < kSlots && slot < 0; ++i) {
    // The key stays in dKey after a slot is cleared, so only the missing picture keeps it from
    // being chosen again.
    if (!posSPR[i] || !posSPR[i]->picture()) continue;
    // With keys A, B, A, C, a match of "A" clears slot 0 and the next one slot 2, while a special
    // takes the first full slot.
    if (skillRemove || dKey[i] == mainkey) slot = i;
  }
  if (slot < 0) return;
  const Vec2 at = posSPR[slot]->object().WorldPosition();
  const int type = DataGameObj::Instance().GetKeyAndType_Int(dKey[slot], DataGameObjType::type);
  // A type outside the list of bursts skips only the effect; the slot is still cleared and
  // counted.
  if (type >= 0 && type < static_cast<int>(obj_Anims.size()))
    ShowEffect(ownLevel(), obj_Anims[type], at, false, kSlotEffectSeconds);
  GoalFlight(ownLevel(), "NYS", object().WorldPosition());
  --max;
  // Sets the bookings back to the full slots: with two of four booked it stood at 2, and after
  // this hit both counts are 3.
  removeingmax = max;
  AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "potion_bottle_break1" : "potion_bottle_break2");
  posSPR[slot]->SetPicture({});
}

// Each call on an empty box shows the burst and plays the sound again, so it is more than a query.
bool Obj_YS::Finished() {
  if (max > 0) return false;
  ShowEffect(ownLevel(), YSREMOVE, object().WorldPosition());
  AudioManage::Play3DME("guizipotion_container_break");
  return true;
}

void Obj_YS::SetOrder(int i) {
  for (const Ref<Sprite>& slot : posSPR) {
    if (slot) slot->object().SetSorting(Layer::kNormal, i);
  }
  if (r) r->object().SetSorting(Layer::kNormal, i);
  if (rr) rr->object().SetSorting(Layer::kNormal, i);
}

// Checks every cell that bears the box's key, not just anchors, because each slot reads its own
// cell. A fourth field of 4 passes; 5, a missing field or a text that is no number fails the whole
// level.
bool SlotColoursValid(const LevelManager& level) {
  for (int row = 0; row < level.obj.rows(); ++row) {
    for (int col = 0; col < level.obj.columns(); ++col) {
      const auto fields = Split(level.obj.at(row, col), "#");
      if (fields.empty() || PieceKind(fields[0]) != kinds::kSlotBox) continue;
      const auto colour = fields.size() > 3 ? TryParseInt(fields[3]) : std::nullopt;
      if (!colour || *colour < 0 || *colour >= kColours) return false;
    }
  }
  return true;
}

}  // namespace tilva::legacy
