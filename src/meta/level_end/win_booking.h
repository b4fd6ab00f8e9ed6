#pragma once

#include "engine/core/component.h"

namespace tilva {

/// What a won level gives is stored as soon as the win is certain, so that no pause or panel between it and
/// the home can lose it to a kill: the next pass level, the star, the life, the chest, crown and event
/// counters, and the coins that the home is to pay. It is booked once for each level played, however many
/// paths lead on to the win panel.
namespace win_booking {

/// As the win is decided: books the win of the selected level, unless it is booked already in this scene.
void Book();
/// As the win panel shows: takes the win that was booked as it was decided, or books one if none is left to
/// take, as when a maker opens the panel by hand.
void BookForPanel();
/// A win is booked in this scene.
bool IsBooked();
/// The win that was booked is the first clear of its level.
bool FirstClear();
/// The coins that the win panel pays, stored for the home at once. Only a first clear pays.
void SetCoins(int coins);
/// The coins counted so far, stored the same way until the win panel has said what it pays.
void CountCoins(int coins);
/// The level's base amount of a first clear.
int BaseCoins();
/// The coins that the live board's win bonus has counted so far, which it keeps as minus the count of the
/// first goal. A goal that is yet to be met, as when the debug bar shows the win panel early, owes nothing.
int BonusCoins();

}  // namespace win_booking

/// In the level scene: books the win as its goals are met, or as a coin level's moves run out, and stores
/// the coins of the win bonus as it counts them.
class WinBookkeeper final : public Component {
 private:
  void OnStart() override;
  /// After the frame's other updates, so that the coins of this frame are stored with it.
  void OnLateUpdate() override;
  void Book();
  void CountCoins();

  int coins_stored_ = -1;
  bool bonus_begun_ = false;
};

}  // namespace tilva
