/*
 * Places the second arm of a two-armed effect, and runs a pair of animated hands that stay on two
 * pieces until told to let go. Init gives each hand a rig and its opening clips, OnUpdate keeps
 * re-placing the hands, and Play2 switches both to their closing clip, whose end starts a shrink.
 * Play2 works on the rigs that Init made, so it does nothing before Init. The end of the first
 * hand's shrink destroys the effect's object.
 */
#include "legacy_board/fx/props_effects.h"

#include "engine/animation/rig.h"
#include "engine/time/tween.h"
#include "legacy_board/core/obj.h"

namespace tilva::legacy {
namespace {

constexpr std::string_view kHold = "fangshou1";
constexpr std::string_view kMove = "yidong";
constexpr std::string_view kLetGo = "fangshou2";

}  // namespace

void PropsHV::Init(Vec2 /*pos_h*/, Vec2 pos_v) {
  if (!_v) return;
  // The board's positions are those of the effect's parent.
  const Object* board = object().parent();
  _v->SetWorldPosition(board != nullptr ? board->WorldTransform().Point(pos_v) : pos_v);
}

void PropsSwop::OnCreate() {
  // The hands are the first two children, in that order; with fewer, both stay empty and the other
  // methods leave the hands alone.
  const auto& children = object().children();
  if (children.size() >= 2) {
    skeletonAnimation1Obj = children[0];
    skeletonAnimation2Obj = children[1];
  }
}

void PropsSwop::Init(Obj* piece1, Obj* piece2) {
  obj1 = piece1;
  obj2 = piece2;
  if (!skeletonAnimation1Obj || !skeletonAnimation2Obj) return;
  const auto add = [](Object& hand) -> Rig& {
    auto& rig = hand.Add<Rig>(fmt::format("legacy/{}", hand.name()));
    hand.SetSorting(Layer::kEffect, kSortingOrder);
    rig.Set(0, kHold, false);
    rig.Queue(0, kMove, false);
    return rig;
  };
  skeletonAnimation1 = add(*skeletonAnimation1Obj);
  skeletonAnimation2 = add(*skeletonAnimation2Obj);
  // Puts the hands on their pieces at once, without waiting for the next update.
  OnUpdate();
}

void PropsSwop::Follow(Object& hand, const Ref<Obj>& piece) {
  // A piece that has left the board leaves its hand where it last stood.
  if (piece && piece->IsOnBoard()) hand.SetWorldPosition(piece->object().WorldPosition());
}

void PropsSwop::OnUpdate() {
  if (skeletonAnimation1Obj) Follow(*skeletonAnimation1Obj, obj1);
  if (skeletonAnimation2Obj) Follow(*skeletonAnimation2Obj, obj2);
}

void PropsSwop::Shrink(Object& hand, bool ends_effect) {
  auto& shrink = tween::Scale(hand, 0, kShrinkSeconds);
  if (ends_effect) shrink.OnComplete({this, [this] { object().Destroy(); }});
}

void PropsSwop::Play2() {
  const auto let_go = [this](const Ref<Rig>& rig, const Ref<Object>& hand, bool ends_effect) {
    if (!rig || !hand) return;
    rig->Set(0, kLetGo, false);
    rig->completed.Connect(this, [this, hand, ends_effect](std::string_view clip) {
      // The handler is told which clip ended; only the closing clip may start the shrink.
      if (clip == kLetGo && hand) Shrink(*hand, ends_effect);
    });
  };
  let_go(skeletonAnimation1, skeletonAnimation1Obj, true);
  let_go(skeletonAnimation2, skeletonAnimation2Obj, false);
}

}  // namespace tilva::legacy
