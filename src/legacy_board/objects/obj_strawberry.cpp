/*
 * Builds a basket of nine berries between a back and a front picture, and takes one berry off for
 * each hit. BuildStrawberryBasket fills strawberryObjs from the bottom row up, and Remove works
 * from the back of that list, so the heap shrinks from the top. Finished reads the same list, so
 * its length is the basket's whole state.
 */
#include "legacy_board/objects/obj_strawberry.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

/// Three rows of three, heaped above the rim; the top row goes first.
constexpr Vec2 kBerries[] = {{-0.45f, 0.22f}, {0, 0.18f},     {0.45f, 0.22f}, {-0.5f, 0.48f}, {0, 0.45f},
                             {0.5f, 0.48f},   {-0.25f, 0.7f}, {0.25f, 0.7f},  {0, 0.86f}};

}  // namespace

void BuildStrawberryBasket(Object& made) {
  auto& basket = made.Add<Obj_Strawberry>();
  basket.r = &AddSprite(made, "back", "legacy/basket_back");
  for (const Vec2& at : kBerries) {
    Sprite& berry = AddSprite(made, "strawberry", "legacy/strawberry");
    berry.object().SetLocalPosition(at);
    basket.strawberryObjs.emplace_back(&berry);
  }
  basket.rr = &AddSprite(made, "front", "legacy/basket_front");
}

// References at the back whose berry is already gone are dropped first, so a hit is not spent on
// one of them. An empty list gives null and starts no flight.
Object* Obj_Strawberry::Remove() {
  while (!strawberryObjs.empty() && !strawberryObjs.back()) strawberryObjs.pop_back();
  if (strawberryObjs.empty()) return nullptr;
  Sprite& berry = *strawberryObjs.back();
  strawberryObjs.pop_back();
  // The flight takes its start from the berry's world position, so this comes before Destroy.
  ownLevel().flyGeneration->NewFlyObj(LevelsType::_6, berry.object().WorldPosition(), {}, "", nullptr,
                                      nullptr, 0);
  berry.object().Destroy();
  return &berry.object();
}

void Obj_Strawberry::SetOrder(int i) {
  for (const Ref<Sprite>& berry : strawberryObjs) {
    if (berry) berry->object().SetSorting(Layer::kNormal, i);
  }
  if (r) r->object().SetSorting(Layer::kNormal, i);
  if (rr) rr->object().SetSorting(Layer::kNormal, i);
}

}  // namespace tilva::legacy
