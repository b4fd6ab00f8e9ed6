#pragma once

#include "engine/core/component.h"
#include "engine/core/game_static.h"

namespace tilva {

class Label;
class Sprite;

/// The picture and progress bar that cover a change of scene. It takes every touch while it exists.
class LoadingObj final : public Component {
 public:
  static constexpr float kFadeTime = 0.2f;

  /// There while a change of scene is under way.
  static inline Ref<LoadingObj> instance;

  static LoadingObj& Build(Object& root);

  /// Shows the next picture and an empty bar.
  void Init();
  void FillAnim(float fill, float duration);
  void ShowHide(float alpha);

 private:
  static inline int& indeximg = GameStatic(0);

  Ref<Sprite> image;
  Ref<Sprite> fillImg;
  Ref<Label> fillText;
  int currentValue = 0;
};

}  // namespace tilva
