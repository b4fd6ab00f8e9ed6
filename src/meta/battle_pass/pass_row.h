#pragma once

#include "engine/core/component.h"
#include "meta/battle_pass/pass_slots.h"

namespace tilva {

class Animator;
class Sprite;

/// One level in the battle pass's list: its two rewards, on either side of the track that leads to the next.
class UI_Pass_Item final : public Component {
 public:
  static constexpr float kPitch = 290;
  /// How far each reward stands from the track.
  static constexpr float kSlotX = 290;

  /// Builds the row on its object, as the panel has last shown it.
  explicit UI_Pass_Item(int level);

  /// As at the start of a season.
  void Reset();
  /// After `wait` seconds the track fills for one more, and the rewards unlock.
  void ToUnlock(float wait);
  /// Lights the row if it is that of `level`.
  void ShowLight(int level);
  void RefreshSlots();

  Ref<tongxingzhengfreeobj> freeobj;
  Ref<tongxingzhengvipobj> vipobj;

 private:
  void OnUpdate() override;
  void ShowReached(bool reached);

  const int index;
  /// Its badge before the level is filled, and after.
  Ref<Object> yellow;
  Ref<Object> green;
  Ref<Sprite> progress;
  Ref<Object> backLight;

  /// It is unlocking: the seconds until it begins to, and then until it has.
  bool can = false;
  float wait = 0;
  float unlockTime = 0;
};

/// The chest at the end of the battle pass's list.
class UI_Pass_Boxy final : public Component {
 public:
  enum class State { onLock, unLock };

  /// Builds the chest on its object.
  UI_Pass_Boxy();

  /// Shows it open if the panel has shown the pass as complete, else shut.
  void UpdateState();
  /// Plays its opening, and leaves `state` alone.
  void Uolock();

  State state = State::onLock;

 private:
  Ref<Animator> animator;
};

}  // namespace tilva
