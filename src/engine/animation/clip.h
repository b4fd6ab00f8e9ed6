#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/time/ease.h"

namespace tilva {

enum class Property { kPosition, kX, kY, kScale, kRotation, kAlpha, kColor, kFill, kActive, kPicture };

/// What a property is at one moment.
struct KeyValue {
  std::array<float, 3> numbers{};
  std::string_view picture;

  float number() const { return numbers[0]; }
  Vec2 vector() const { return {numbers[0], numbers[1]}; }
  Color color() const { return {numbers[0], numbers[1], numbers[2]}; }
};

/// The keys of one property of one object or bone.
struct Track {
  struct Key {
    float time;
    KeyValue value;
    /// Of the way to this key.
    Ease ease;
  };

  KeyValue At(float time) const;

  /// A path under the animated object ("." is that object), or a bone's name.
  std::string_view target;
  Property property;
  std::vector<Key> keys;
};

/// A keyframed animation.
struct Clip {
  struct Event {
    float time;
    std::string_view name;
  };

  std::string_view name;
  float length = 0;
  bool loops = false;
  /// The state that an animator goes on to at the end, if any.
  std::string_view next;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<Event> events;
};

/// One part of a cut-out rig, at rest. Lengths are in art units.
struct Bone {
  std::string_view name;
  std::string_view parent;
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  std::string_view picture;
  /// From the joint to the picture's centre.
  Vec2 offset{0, 0};
  Color color = kWhite;
  bool additive = false;
};

/// One file of content/animation/: clips, the rules that choose among them, and for a rig its bones.
struct ClipSet {
  /// Setting `parameter` to `value` plays `state`. A trigger is a parameter that is set to 1.
  struct Rule {
    std::string_view parameter;
    int value;
    std::string_view state;
  };

  /// The packaged set `name`, loaded once a game. Throws if there is none.
  static const ClipSet& Named(std::string_view name);

  /// Or null.
  const Clip* Find(std::string_view clip_name) const;
  /// Or -1.
  int BoneIndex(std::string_view bone_name) const;

  std::string name;
  /// Nothing depends on what it moves, so it need not be posed when frames are not drawn.
  bool cosmetic = false;
  /// The state that an animator begins in, if any.
  std::string_view first_state;
  std::vector<Clip> clips;
  std::vector<Rule> rules;
  /// In drawing order.
  std::vector<Bone> bones;
  /// The texts that every name above points into.
  std::vector<std::shared_ptr<const std::string>> sources;
};

}  // namespace tilva
