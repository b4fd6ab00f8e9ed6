/*
 * Turns clips into drawn bones in two separate steps. OnAnimate moves each lane's playhead, starts
 * queued clips and raises the signals; Draw samples the playheads into poses, carries these down
 * the tree and paints. Poses are built afresh from the rest pose each time, while the playheads,
 * the replaced pictures and one blend shared by both lanes carry over. A change of clip on either
 * lane therefore blends the whole rig.
 */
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
  // The roots, then their children, and so on. The reader has made sure that every bone comes to a root.
  const auto depth = [this](int bone) {
    // Counts the bones above this one, so a root has depth 0. A ring of parents would keep it
    // counting for ever.
    int steps = 0;
    for (int above = bones_[bone].parent; above >= 0; above = bones_[above].parent) ++steps;
    return steps;
  };
  parents_first_.reserve(bones_.size());
  // Each round adds one level of the tree, and it stops once every bone is listed. With parents A,
  // A, B for the bones B, C, D, the order is A, B, C, D.
  for (int level = 0; parents_first_.size() < bones_.size(); ++level) {
    for (int bone = 0; bone < std::ssize(bones_); ++bone) {
      if (depth(bone) == level) parents_first_.push_back(bone);
    }
  }
  skin_.resize(bones_.size());
  // Components do not animate by default, so without this OnAnimate would not be called.
  SetAnimating(true);
}

bool Rig::SetBonePicture(std::string_view bone, std::string_view picture) {
  const int index = set_.BoneIndex(bone);
  if (index < 0) return false;
  // Keeps its own copy of the name, because the poses hold only views of it. An empty name still
  // counts as a replacement, unlike nullopt, which brings back the set's picture.
  skin_[index] = std::string(picture);
  return true;
}

void Rig::ClearBonePictures() { std::ranges::fill(skin_, std::nullopt); }

Rig::Rig(std::string_view set) : Rig(ClipSet::Named(set)) {}

Playhead Rig::Cue(std::string_view clip, bool loop) const {
  const Clip* found = set_.Find(clip);
  if (found == nullptr) Fail("the rig {} has no clip {}", set_.name, clip);
  return Playhead(*found, loop);
}

void Rig::Begin(Lane& lane, Playhead playhead) {
  // Only a clip that is cut short can leave the bones far from where the next one begins.
  if (!lane.playhead.IsResting()) {
    // Poses the old clip before its playhead is replaced. A blend that is still under way is
    // included, so a second change goes on from what was showing.
    PoseBones();
    for (PlacedBone& bone : bones_) bone.blend_from = bone.pose;
    blended_ = 0;
  }
  lane.playhead = playhead;
}

void Rig::Set(int track, std::string_view clip, bool loop) {
  // An unknown clip or a bad track throws before anything is changed, so the old clip and its
  // queue stay.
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

// A new lane rests with no clip, so its bones lose its effect at the next draw without a blend,
// and the next clip on it starts without one too.
void Rig::Clear(int track) { lanes_.at(track) = {}; }

std::string_view Rig::Current(int track) const {
  const Clip* clip = lanes_.at(track).playhead.clip();
  return clip ? clip->name : "";
}

void Rig::OnAnimate() {
  // Counts real frame time, whatever the rig's speed. At 1/60 s a frame each step adds about .11,
  // so a blend takes about nine frames.
  blended_ = std::min(blended_ + DeltaTime() / kBlendSeconds, 1.f);
  for (Lane& lane : lanes_) {
    // Taken before Begin can replace the playhead, so that completed names the clip that ended. It
    // may be null, but a lane without a clip rests and passes nothing, so it is then not read.
    const Clip* clip = lane.playhead.clip();
    const std::vector<Playhead::Passed> passed = lane.playhead.Advance(DeltaTime() * speed_);
    // A looping clip also gives way here, at the end of its current loop.
    if (!lane.queue.empty() && std::ranges::any_of(passed, &Playhead::Passed::is_end)) {
      Begin(lane, lane.queue.front());
      lane.queue.erase(lane.queue.begin());
    }
    for (const Playhead::Passed& mark : passed) {
      // Each mark is guarded by itself, so a handler that throws is reported and the later marks
      // are still raised.
      Guarded(set_.name, [&] { mark.is_end() ? completed(clip->name) : event(mark.event); });
    }
  }
}

const std::vector<int>& Rig::TrackBones(Lane& lane) {
  const Clip* clip = lane.playhead.clip();
  // The mapping is kept per clip, which saves looking up every bone by name at each draw.
  if (lane.mapped_clip == clip) return lane.track_bones;
  lane.mapped_clip = clip;
  lane.track_bones.clear();
  // Rigs that share their clips need not have the same bones.
  for (const Track& track : clip->tracks) lane.track_bones.push_back(set_.BoneIndex(track.target));
  return lane.track_bones;
}

void Rig::PoseBones() {
  for (std::size_t index = 0; index < bones_.size(); ++index) {
    const std::string_view own = skin_[index] ? std::string_view(*skin_[index]) : set_.bones[index].picture;
    bones_[index].pose = {.color = set_.bones[index].color, .picture = own};
  }
  // Lanes and tracks are applied in order, so where both lanes set the same property of a bone,
  // the second lane wins.
  for (Lane& lane : lanes_) {
    if (lane.playhead.clip() == nullptr) continue;
    const std::vector<Track>& tracks = lane.playhead.clip()->tracks;
    const std::vector<int>& track_bones = TrackBones(lane);
    for (std::size_t index = 0; index < tracks.size(); ++index) {
      const Track& track = tracks[index];
      const int bone = track_bones[index];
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
          // Keeps the alpha reached so far, so that a colour track does not undo an alpha track
          // before it.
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
  // The exact comparison works because OnAnimate caps the value at 1. Colours and pictures are not
  // blended but change at once.
  if (blended_ == 1) return;
  for (PlacedBone& bone : bones_) {
    BonePose& pose = bone.pose;
    const BonePose& from = bone.blend_from;
    pose.shift = Lerp(from.shift, pose.shift, blended_);
    pose.turn = Lerp(from.turn, pose.turn, blended_);
    pose.scale = Lerp(from.scale, pose.scale, blended_);
  }
}

void Rig::PlaceBones() {
  const Transform root = Transform::Of({}, 0, Vec2(object().art_unit()));
  // A parent's place and alpha must be worked out before its children read them.
  for (const int index : parents_first_) {
    PlacedBone& bone = bones_[index];
    const Bone& rest = set_.bones[index];
    const bool on_root = bone.parent < 0;
    const Transform local = Transform::Of(rest.position + bone.pose.shift, rest.rotation + bone.pose.turn,
                                          rest.scale * bone.pose.scale);
    bone.place = (on_root ? root : bones_[bone.parent].place) * local;
    // Alpha multiplies down the tree: a bone at .5 under a parent at .5 is drawn at .25.
    bone.alpha = bone.pose.color.a * (on_root ? 1 : bones_[bone.parent].alpha);
  }
}

void Rig::Draw(Painter& painter) {
  PoseBones();
  PlaceBones();
  // Paints in the set's order, not parents first, so a child may be painted before its parent.
  for (int index = 0; index < std::ssize(bones_); ++index) {
    PlacedBone& bone = bones_[index];
    const Bone& rest = set_.bones[index];
    if (bone.picture.name() != bone.pose.picture) bone.picture = bone.pose.picture;
    if (!bone.picture || bone.alpha <= 0) continue;
    painter.SetBlend(rest.additive || additive() ? Blend::kAdditive : Blend::kNormal);
    // The bone's alpha already includes that of its pose, so it replaces the colour's alpha
    // instead of multiplying it.
    painter.Quad(bone.picture.texture(), Rect::Around(rest.offset, bone.picture.size()),
                 Painter::kWholePicture, bone.pose.color.WithAlpha(bone.alpha), bone.place);
  }
}

}  // namespace tilva
