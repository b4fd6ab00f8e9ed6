#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "home/decoration/decoration_state.h"

namespace tilva {

/// The full screen viewer of an area's finished background: a drag moves it, a double tap zooms it in or out.
/// It takes every touch beneath it.
class UI_Display_Background final : public Component {
 public:
  static inline Ref<UI_Display_Background> viewer;

  /// Furnishes `object`, a stretched one, hidden.
  static UI_Display_Background& Build(Object& object);

  void Init();
  void Display(int id);
  void Close();
  void MouseDown();
  void DoubleHit();

  std::array<Ref<Object>, decoration::kAreas> images;
  Ref<Object> image;
  Ref<Object> stage;
  bool big = false;
  float scaleSize = 2;
  float target = 1;
  bool over = true;
  float doubleHitTime = .2f;
  bool one = false;
  double oneTime = 0;
  Vec2 offset{};
  Vec2 centerOffset{};
  Vec2 centerMouse{};
  /// The scale at the double tap, from which the zoom keeps the tapped point in place.
  float tapScale = 1;

 private:
  void OnUpdate() override;

  Vec2 Finger() const;
  Sequence RevealInTurn(Ref<Object> picture, int id);

  std::array<bool, decoration::kAreas> revealed_{};
};

}  // namespace tilva
