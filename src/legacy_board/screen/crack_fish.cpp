/*
 * Cracks a fish step by step by putting pictures on the bones of its rig. The constructor builds
 * the bone and picture names, and `lie` draws the cracks up to `index` and then raises it.
 * `clearliehen` hides the pictures but leaves `index` alone, so the next hit goes on from where
 * the last one stopped.
 */
#include "legacy_board/screen/crack_fish.h"

#include "engine/animation/rig.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva::legacy {
namespace {

// Indexed by stage, so it needs a name for each of the kStages; a missing one would be an empty
// name.
constexpr std::string_view kCrackSounds[fish10::kStages] = {"potion_bottle_break1", "potion_bottle_break2",
                                                            "piggy_break2", "piggy_break2", "piggy_break2"};

}  // namespace

fish10::fish10(std::string_view set) {
  skeletonAnimation = object().Add<Rig>(set);
  skeletonAnimation->Set(0, "idle", true);
  for (int stage = 0; stage < kStages; ++stage) {
    liehen[stage] = fmt::format("legacy/crack_{}", stage + 1);
    liehenSlot[stage] = fmt::format("liehen{}", stage + 1);
  }
}

void fish10::UseSkin(const std::string& slotName, const std::string& sprite) {
  if (skeletonAnimation) skeletonAnimation->SetBonePicture(slotName, sprite);
}

void fish10::clearliehen() {
  for (const std::string& slot : liehenSlot) UseSkinNull(slot, nullsp);
}

void fish10::lie() {
  if (index > kStages - 1) {
    AudioManage::Play3DME("piggy_break2");
    return;
  }
  clearliehen();
  // The third hit finds `index` at 2, so it draws cracks 1 to 3 and starts three sounds. After the
  // fifth hit `index` is 5, and the test above stops further drawing.
  for (int stage = 0; stage <= index; ++stage) {
    UseSkin(liehenSlot[stage], liehen[stage]);
    AudioManage::Play3DME(kCrackSounds[stage]);
  }
  ++index;
}

}  // namespace tilva::legacy
