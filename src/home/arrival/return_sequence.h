#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace tilva {

class UI_NewStar;

/// Plays out, as the home starts, what a won level has left in the store: the star, the coins, the treasure
/// hunt's finds and the battle pass's keys. Then the guide takes over. Each step clears its key as it begins,
/// so that leaving the home midway pays nothing twice.
class UI_Main_OnBack final : public Component {
 public:
  // The steps of the meta game. Each calls its `end` once; one that is empty is passed over.
  Callback<void(Callback<> end)> play_book;
  Callback<void(int keys, Callback<> end)> play_pass_keys;

  Ref<UI_NewStar> sta;

 private:
  void OnStart() override;

  void PlayStar();
  void PlayCoins();
  void PlayBook();
  void PassKey();
  void PlayGuide();
  /// Takes the pager's lock, and gives the call that releases it and goes on with `next`.
  Callback<> LockUntil(void (UI_Main_OnBack::*next)());
};

}  // namespace tilva
