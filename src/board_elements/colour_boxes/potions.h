#pragma once

#include <array>
#include <vector>

#include "board_elements/common/obstacle.h"

namespace tilva {

/// A rack of four bottles, each of which counts for the potion goal.
class PotionRack : public LargeObstacle {
 public:
  PotionRack(const PieceKind& kind, std::string_view rack, const std::array<int, 4>& colours);

  bool ReactsTo(int colour) const override { return FirstBottle(colour) != nullptr; }

 protected:
  struct Bottle {
    int colour;
    Ref<Object> part;
  };

  static constexpr int kAnyColour = 0;
  /// How the bottles left standing twitch as one breaks: all with the first twitch, or each with any.
  enum class Twitch { kFirst, kAny };

  /// The first one of that colour that is still there; or null.
  const Bottle* FirstBottle(int colour) const;
  void BreakBottle(const Bottle& bottle, Twitch twitch);

  std::vector<Bottle> bottles;
};

/// The rack with a red, a green, a yellow and a blue potion. A match breaks the one of its colour.
class PotionBlock final : public PotionRack {
 public:
  explicit PotionBlock(const PieceKind& kind);

  void ColorTrigger(int colour) override;
  void Triggered() override { ColorTrigger(kAnyColour); }
};

/// The rack whose potions are all of one colour.
class SoloPotionBlock final : public PotionRack {
 public:
  explicit SoloPotionBlock(const PieceKind& kind);

  void ColorTrigger(int colour) override;
  void Triggered() override;

 private:
  SoloPotionBlock(const PieceKind& kind, int targetID);
};

}  // namespace tilva
