/*
 * Hands out piece objects for the board, reusing retired ones where it can. AddObjStack switches
 * an object off and stores it; OutObjStack takes the latest stored one, and Renew gives it new
 * components before it is used again. When the store holds no more than `kReserve` entries, a new
 * object is built and recorded in `objs`, the list that EndClear later prunes. Stored entries are
 * references that can go null, so they are tested on the way out.
 */
#include "legacy_board/core/pool_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_anim_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr std::string_view kIdleName = "pool";

}  // namespace

PoolManager::PoolManager(Object& objParent, Template objPrefab)
    : objParent(&objParent), objPrefab(std::move(objPrefab)) {}

void PoolManager::AddObjStack(Object& game) {
  game.SetName(kIdleName);
  game.SetActive(false);
  // An object stored twice could be handed out as two pieces at once, so a repeated return adds
  // nothing.
  if (std::ranges::find(objPool, &game, &Ref<Object>::get) == objPool.end()) objPool.emplace_back(&game);
}

void PoolManager::Renew(Object& game) {
  // A tween left from the last use would go on moving or scaling the new piece. Only the object
  // and its direct children are covered.
  tween::Kill(game);
  for (Object* child : game.children()) tween::Kill(*child);
  Obj* old = game.Get<Obj>();
  // The animator that came with the last piece, found without a search of the object's components.
  ObjAnimManager* old_anim =
      old != nullptr && old->animManager ? old->animManager.get() : game.Get<ObjAnimManager>();
  // The old component is removed only after the new one has copied its kept fields.
  Obj& fresh = game.Add<Obj>();
  fresh.ShareLevel(*this);
  if (old != nullptr) {
    // What the object keeps of its last use.
    fresh.fdconfig = old->fdconfig;
    fresh.SkillTime = old->SkillTime;
    fresh.dltime = old->dltime;
    old->DestroyComponentNow();
  }
  if (old_anim != nullptr) old_anim->DestroyComponentNow();
  ObjAnimManager& anim = game.Add<ObjAnimManager>(fresh);
  anim.ShareLevel(*this);
  fresh.animManager = anim;
}

ObjOutData PoolManager::OutObjStack() {
  if (objPool.size() > kReserve) {
    for (size_t pops = 0; pops < objPool.size() && !objPool.empty();) {
      Ref<Object> top = objPool.back();
      objPool.pop_back();
      ++pops;
      if (!top) continue;
      top->SetActive(true);
      top->SetScale(1);
      Renew(*top);
      std::string key;
      if (!objPoolKeyStr.empty()) {
        // Queued keys go out oldest first, and only with reused objects; a newly built one gets an
        // empty key and leaves the queue alone.
        key = objPoolKeyStr.front();
        objPoolKeyStr.pop_front();
      }
      return {top.get(), key};
    }
  }
  Object& made = GetObj();
  objs.emplace_back(&made);
  return {&made, ""};
}

Object& PoolManager::GetObj() {
  Object& made = SpawnCopy(*objParent, "piece", objPrefab);
  Obj& piece = made.Add<Obj>();
  piece.ShareLevel(*this);
  ObjAnimManager& anim = made.Add<ObjAnimManager>(piece);
  anim.ShareLevel(*this);
  piece.animManager = anim;
  return made;
}

bool PoolManager::PDCon(std::string_view text) const {
  return std::ranges::any_of(objPoolKeyStr, [text](const std::string& key) { return Contains(key, text); });
}

void PoolManager::EndClear() {
  const ObjGeneration* board = ownLevel().objGeneration;
  std::erase_if(objs, [board](const Ref<Object>& entry) {
    if (!entry) return true;
    Obj* piece = entry->Get<Obj>();
    if (piece == nullptr) {
      entry->Destroy();
      return true;
    }
    if (!entry->IsActive()) return false;
    const Ref<Obj>* cell = board->objArray.Find(piece->data.row(), piece->data.col());
    // An active piece is destroyed only when another piece holds its cell. One whose cell is empty
    // or off the board stays, as do the inactive objects skipped above.
    if (cell == nullptr || !*cell || cell->get() == piece) return false;
    entry->Destroy();
    return true;
  });
}

}  // namespace tilva::legacy
