#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/core/errors.h"
#include "engine/draw/painter.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr float kBlendSeconds = .15f;

}  // namespace

Rig::Rig(const ClipSet& set) : set_(set) {
  for (const Bone& bone : set.bones)
    bones_.push_back({.parent = set.BoneIndex(bone.parent), .picture = bone.picture});
  SetAnimating(true);
}

Rig::Rig(std::string_view set) : Rig(ClipSet::Named(set)) {}

Playhead Rig::Cue(std::string_view clip, bool loop) const {
  const Clip* found = set_.Find(clip);
  if (found == nullptr) Fail("the rig {} has no clip {}", set_.name, clip);
  return Playhead(*found, loop);
}

void Rig::Begin(Lane& lane, Playhead playhead) {
  // Only a clip that is cut short can leave the bones far from where the next one begins.
  if (!lane.playhead.IsResting()) {
    PoseBones();
    for (PlacedBone& bone : bones_) bone.blend_from = bone.pose;
    blended_ = 0;
  }
  lane.playhead = playhead;
}

void Rig::Set(int track, std::string_view clip, bool loop) {
  Begin(lanes_.at(track), Cue(clip, loop));
  lanes_[track].queue.clear();
}

void Rig::Queue(int track, std::string_view clip, bool loop) {
  Lane& lane = lanes_.at(track);
  if (lane.playhead.IsResting() && lane.queue.empty()) {
    Begin(lane, Cue(clip, loop));
  } else {
    lane.queue.push_back(Cue(clip, loop));
  }
}

void Rig::Clear(int track) { lanes_.at(track) = {}; }

std::string_view Rig::Current(int track) const {
  const Clip* clip = lanes_.at(track).playhead.clip();
  return clip ? clip->name : "";
}

void Rig::OnAnimate() {
  blended_ = std::min(blended_ + DeltaTime() / kBlendSeconds, 1.f);
  for (Lane& lane : lanes_) {
    const Clip* clip = lane.playhead.clip();
    const std::vector<Playhead::Passed> passed = lane.playhead.Advance(DeltaTime() * speed_);
    if (!lane.queue.empty() && std::ranges::any_of(passed, &Playhead::Passed::is_end)) {
      Begin(lane, lane.queue.front());
      lane.queue.erase(lane.queue.begin());
    }
    for (const Playhead::Passed& mark : passed) {
      Guarded(set_.name, [&] { mark.is_end() ? completed(clip->name) : event(mark.event); });
    }
  }
}

void Rig::PoseBones() {
  for (std::size_t index = 0; index < bones_.size(); ++index) {
    bones_[index].pose = {.color = set_.bones[index].color, .picture = set_.bones[index].picture};
  }
  for (const Lane& lane : lanes_) {
    if (lane.playhead.clip() == nullptr) continue;
    for (const Track& track : lane.playhead.clip()->tracks) {
      // Rigs that share their clips need not have the same bones.
      const int bone = set_.BoneIndex(track.target);
      if (bone < 0) continue;
      BonePose& pose = bones_[bone].pose;
      const KeyValue value = track.At(lane.playhead.time());
      switch (track.property) {
        case Property::kPosition:
          pose.shift = value.vector();
          break;
        case Property::kX:
          pose.shift.x = value.number();
          break;
        case Property::kY:
          pose.shift.y = value.number();
          break;
        case Property::kScale:
          pose.scale = value.vector();
          break;
        case Property::kRotation:
          pose.turn = value.number();
          break;
        case Property::kAlpha:
        case Property::kActive:
          pose.color.a = value.number();
          break;
        case Property::kColor:
          pose.color = value.color().WithAlpha(pose.color.a);
          break;
        case Property::kPicture:
          pose.picture = value.picture;
          break;
        case Property::kFill:
          break;
      }
    }
  }
  if (blended_ == 1) return;
  for (auto& [parent, picture, pose, from] : bones_) {
    pose.shift = Lerp(from.shift, pose.shift, blended_);
    pose.turn = Lerp(from.turn, pose.turn, blended_);
    pose.scale = Lerp(from.scale, pose.scale, blended_);
  }
}

Transform Rig::Place(int bone) const {
  if (bone < 0) return Transform::Of({}, 0, Vec2(object().art_unit()));
  const Bone& rest = set_.bones[bone];
  const BonePose& pose = bones_[bone].pose;
  return Place(bones_[bone].parent) *
         Transform::Of(rest.position + pose.shift, rest.rotation + pose.turn, rest.scale * pose.scale);
}

float Rig::Alpha(int bone) const {
  return bone < 0 ? 1 : bones_[bone].pose.color.a * Alpha(bones_[bone].parent);
}

void Rig::Draw(Painter& painter) {
  PoseBones();
  for (int index = 0; index < std::ssize(bones_); ++index) {
    PlacedBone& bone = bones_[index];
    const Bone& rest = set_.bones[index];
    if (bone.picture.name() != bone.pose.picture) bone.picture = bone.pose.picture;
    const float alpha = Alpha(index);
    if (!bone.picture || alpha <= 0) continue;
    painter.SetBlend(rest.additive || additive() ? Blend::kAdditive : Blend::kNormal);
    painter.Quad(bone.picture.texture(), Rect::Around(rest.offset, bone.picture.size()),
                 Painter::kWholePicture, bone.pose.color.WithAlpha(alpha), Place(index));
  }
}

}  // namespace tilva
