#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tilva {

class Rig;
class UI_Fish;

/// The fish tank: it makes the player's fish from their stored list, feeds them and passes taps on to them.
class TilvaManager final : public Component {
 public:
  static inline Ref<TilvaManager> self;

  /// Furnishes `object` as an empty tank. It and `background` follow `main_position`.
  static TilvaManager& Build(Object& object, Object& background, Object& main_position);

  /// The ids of the player's fish in order of purchase, with commas between them.
  static std::string GetFish();
  /// A purchase: stores the fish and lets it make its entry.
  void AddFish(int fishid);
  void clickfood();

  Ref<Object> fishNode;
  std::vector<Ref<UI_Fish>> fishList;

 private:
  void OnCreate() override { self = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  UI_Fish& CreateFish(int fishid, bool first);

  Ref<Rig> foodani;
  std::vector<Ref<Object>> createPositions;
  Ref<Object> mainPosition;
  Ref<Object> background;
};

/// Plays the two clips of the tank's decorative rig, which is on the same object.
class startfishani final : public Component {
  void OnStart() override;
};

}  // namespace tilva
