/*
 * Holds the free removal particles in a queue, taken from the front and returned to the back. A
 * particle in use is active and absent from the queue, so whoever takes one must recycle it.
 */
#include "legacy_board/fx/fx_pool.h"

#include "legacy_board/core/removal_burst.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

void fxpool::OnCreate() {
  ownLevel().fxPool = *this;
  init(fxobj1, kInitialCapacity);
}

Object& fxpool::Make(const Template& obj) {
  return fxParent->Spawn("Obj_RemoveObj", [&](Object& it) -> Object& {
    obj(it);
    return it;
  });
}

void fxpool::init(const Template& obj, int initialCapacity) {
  pool.clear();
  for (int i = 0; i < initialCapacity; ++i) {
    Object& made = Make(obj);
    made.SetActive(false);
    pool.emplace_back(made);
  }
}

// With all ten initial particles out, an eleventh is made on the spot and joins the queue once
// recycled.
Object& fxpool::GetObjFromPool(Vec2 objPosition, std::string_view /*name*/) {
  // A pooled object can only be lost with the scene, which takes this pool too.
  while (!pool.empty() && !pool.front()) pool.pop_front();
  Object* obj = nullptr;
  if (pool.empty()) {
    obj = &Make(fxobj1);
  } else {
    obj = pool.front().get();
    pool.pop_front();
  }
  obj->SetWorldPosition(objPosition).SetActive(true);
  return *obj;
}

// Call this once for each take: a second call would queue the object twice and give it to two
// users.
void fxpool::Recycle(Object& obj) {
  obj.SetActive(false);
  pool.emplace_back(obj);
}

void objparticle::hideall() {
  for (int i = 0; i < kParticleColours && i < static_cast<int>(blast_partx.size()); ++i) {
    if (blast_partx[i]) blast_partx[i]->SetActive(false);
  }
}

// A reused particle may still show its last burst, so all are hidden first. A colour out of range
// leaves it blank.
void objparticle::InitColor(int color) {
  hideall();
  if (color >= 0 && color < static_cast<int>(blast_partx.size()) && blast_partx[color])
    ShowBurst(*blast_partx[color]);
}

}  // namespace tilva::legacy
