#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/core/signal.h"
#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace tilva {

struct ClipSet;

/// A cut-out skeleton, in the world or on a canvas: a tree of bones with pictures, moved from their rest pose
/// by the clips on its two tracks.
class Rig final : public Drawable {
 public:
  static constexpr int kTrackCount = 2;

  explicit Rig(const ClipSet& set);
  /// `set` names a file of content/animation/, as "fish/clown".
  explicit Rig(std::string_view set);

  /// Plays `clip` at once and drops the track's queue. Throws for a clip that the set does not have.
  void Set(int track, std::string_view clip, bool loop);
  /// Plays `clip` when those before it on the track have ended, or finished a loop.
  void Queue(int track, std::string_view clip, bool loop);
  void Clear(int track);
  /// The clip on `track`, playing or ended; empty for none.
  std::string_view Current(int track) const;
  void SetSpeed(float speed) { speed_ = speed; }
  /// Shows `picture` on `bone` in place of its own, until a clip sets another; an empty one hides it. False
  /// for a bone that the set does not have.
  bool SetBonePicture(std::string_view bone, std::string_view picture);
  /// Gives every bone its own picture again.
  void ClearBonePictures();

  /// Raised with the name of each event that a clip passes.
  Signal<std::string_view> event;
  /// Raised with the clip's name at its end, and on every loop.
  Signal<std::string_view> completed;

  void Draw(Painter& painter) override;

 private:
  struct Lane {
    Playhead playhead;
    std::vector<Playhead> queue;
    /// The bone that each track of `mapped_clip` moves, or -1; found again when the playhead's clip changes.
    const Clip* mapped_clip = nullptr;
    std::vector<int> track_bones;
  };

  /// How a bone differs from its rest pose.
  struct BonePose {
    Vec2 shift{0, 0};
    float turn = 0;
    Vec2 scale{1, 1};
    Color color;
    std::string_view picture;
  };

  /// A bone as it is drawn.
  struct PlacedBone {
    int parent;
    Picture picture;
    BonePose pose;
    /// The pose that a change of clip blends away from.
    BonePose blend_from;
    /// From the bone's space into the object's, and its alpha with its parents'.
    Transform place;
    float alpha = 1;
  };

  void OnAnimate() override;
  Playhead Cue(std::string_view clip, bool loop) const;
  void Begin(Lane& lane, Playhead playhead);
  const std::vector<int>& TrackBones(Lane& lane);
  void PoseBones();
  /// Works out every bone's place and alpha, each once.
  void PlaceBones();

  const ClipSet& set_;
  std::array<Lane, kTrackCount> lanes_;
  /// The pictures that stand in for the set's own, by bone; none where the set's own is shown.
  std::vector<std::optional<std::string>> skin_;
  std::vector<PlacedBone> bones_;
  /// The bones' indices, each after its parent's.
  std::vector<int> parents_first_;
  float speed_ = 1;
  /// From 0 at a change of clip to 1.
  float blended_ = 1;
};

}  // namespace tilva
