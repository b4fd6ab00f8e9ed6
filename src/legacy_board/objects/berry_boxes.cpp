/*
 * Builds the two oyster pieces, opens one at its first hit, and takes a whole group off the board
 * together. A hit marks the oyster open in `removestate`, drops its shell and credits the goal;
 * the group search then starts from `x`, `y` and `mykey`. Each oyster found shakes, and if all
 * carry the flag, the remove manager kills their pieces and one drop request follows. `x` and `y`
 * are only read here, so they must hold the oyster's cell before it is hit.
 */
#include "legacy_board/objects/berry_boxes.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr float kStartScale = 1.12f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeDegrees = 9;
/// The second kind's shells are gold, so that the two groups are told apart.
constexpr Color kSecondTint = Color::Hex(0xffd36b);

void BuildOysterOf(Object& made, const std::string& key, std::optional<Color> tint) {
  auto& oyster = made.Add<Obj_BZ>();
  oyster.mykey = key;
  oyster.r = &AddLook(made, "open", "elements/oyster_2", 1);
  oyster.rr = &AddLook(made, "pearl", "elements/oyster_pearl", 0.45f);
  oyster.rr->object().SetLocalPosition({0, 0.08f});
  oyster.yyq = &AddLook(made, "closed", "elements/oyster_3", 1);
  oyster.bz = {oyster.r, oyster.rr, oyster.yyq};
  if (tint) {
    for (const Ref<Sprite>& sprite : oyster.bz) sprite->SetColor(*tint);
  }
  oyster.fxremove11 = Burst("elements/oyster_1", 1);
  oyster.fxremove22 = Burst("elements/oyster_2", 1);
}

}  // namespace

void BuildOyster(Object& made) { BuildOysterOf(made, "NBZ", std::nullopt); }
void BuildOyster2(Object& made) { BuildOysterOf(made, "NBZ2", kSecondTint); }

void Obj_BZ::OnStart() { object().SetScale(kStartScale); }

void Obj_BZ::Remove(bool, const std::string&) {
  if (removestate) return;
  // Set before `ddall`, which reads this oyster's flag with the others; set later, the last one to
  // open would hold its own group on the board.
  removestate = true;
  ShowEffect(ownLevel(), fxremove11, object().WorldPosition());
  if (yyq) yyq->object().Destroy();
  // The fixed key makes an "NBZ2" oyster count for "NBZ" as well.
  ownLevel().boardScreen->RefreshTargetNumber_FlyEnd(object().WorldPosition(), "NBZ");
  AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "caocrush1" : "caocrush2");
  ddall();
}

void Obj_BZ::ddall() {
  AudioManage::Play3DME("obj_berrybox");
  ObjGeneration* board = ownLevel().objGeneration;
  std::vector<Obj*> group;
  board->IsGroundBZ(group, x, y, mykey);
  bool all_open = true;
  // Held as `Ref` so that the removal loop can test each piece again after the kills before it.
  std::vector<Ref<Obj>> members;
  for (Obj* member : group) {
    Ref<Obj_BZ> box = member->Carried<Obj_BZ>();
    if (!box) continue;
    box->dd();
    // With two of three open this ends false: all three shake and none leaves.
    all_open = all_open && box->removestate;
    members.emplace_back(member);
  }
  // A box with no neighbour of its key is a group of none: it sounds the break, and nothing leaves.
  if (!group.empty() && !all_open) return;
  AudioManage::Play3DME("guizipotion_container_break");
  if (members.empty()) return;
  for (const Ref<Obj>& member : members) {
    if (!member) continue;
    if (Ref<Obj_BZ> box = member->Carried<Obj_BZ>())
      ShowEffect(ownLevel(), box->fxremove22, box->object().WorldPosition());
    ownLevel().removeManager->KillObj(*member);
  }
  ownLevel().dropManager->StartDetectDrop(false);
}

void Obj_BZ::dd() {
  // The last oyster's shake begins just before its group is killed, so the way back may find no
  // object.
  Ref<Object> shell = &object();
  tween::Rotate(object(), kShakeDegrees, kShakeSeconds / 2).OnComplete([shell] {
    if (shell) tween::Rotate(*shell, 0, kShakeSeconds / 2);
  });
}

void Obj_BZ::SetOrder(int i) {
  // The destroyed shell keeps its entry in `bz`, hence the test.
  for (const Ref<Sprite>& sprite : bz) {
    if (sprite) sprite->object().SetSorting(Layer::kNormal, i);
  }
}

}  // namespace tilva::legacy
