/*
 * Works out a track's value at a given time, and keeps each clip set in memory after its first
 * reading, so that all who name it share one copy.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <map>

#include "engine/animation/clip_reader.h"
#include "engine/core/game_static.h"
#include "engine/services/services.h"

namespace tilva {
namespace {

// Adding to a map does not move its entries, so the references that `Named` gives out stay valid.
auto& loaded_sets = GameStatic<std::map<std::string, ClipSet, std::less<>>>();

}  // namespace

KeyValue Track::At(float time) const {
  // The first key later than `time`. There must be at least one key. Of keys at the same time the
  // last counts, so the division below is never by zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // Between keys at 1 and 3, time 1.5 gives 0.25 before easing.
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  // The picture comes along unblended, and holds until the next key.
  KeyValue value = last.value;
  for (std::size_t index = 0; index < value.numbers.size(); ++index) {
    value.numbers[index] = Lerp(last.value.numbers[index], next->value.numbers[index], share);
  }
  return value;
}

const ClipSet& ClipSet::Named(std::string_view name) {
  const auto found = loaded_sets.find(name);
  if (found != loaded_sets.end()) return found->second;
  return loaded_sets.emplace(name, ReadClipSet(services().files, name)).first->second;
}

const Clip* ClipSet::Find(std::string_view clip_name) const {
  const auto found = std::ranges::find(clips, clip_name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

int ClipSet::BoneIndex(std::string_view bone_name) const {
  const auto found = std::ranges::find(bones, bone_name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace tilva
