#pragma once

#include "home/buttons.h"

namespace tilva {

class Label;
class Sprite;

/// The small bar under a chest, whose text is a count out of `max` or a percentage.
class ProgresssBox final : public Component {
 public:
  static ProgresssBox& Build(Object& object);

  /// From 0 to 1. The fill glides there; the text is left alone.
  void SetValue(float target);
  void DirectSetValue(float target, bool countration);
  void UpdateText(bool countration);
  /// Ends a glide at once.
  void BackWidth();

  float value = 1;
  int max = 10;
  float speed = 1;
  Ref<Sprite> image;
  Ref<Label> text;

 private:
  void OnUpdate() override;
  void FillFromTheReadersSide();
};

/// The button of the star chest. Its bar shows the stars that the player owns, modulo the bar's `max`.
class StarProgressBox final : public Buttons {
 public:
  static StarProgressBox& Build(Object& place);

  void Click() override;
  /// The bar shows the stars owned towards the next chest, as the slider homes have it.
  void ShowStarsOwned();

  Ref<ProgresssBox> progresssBox;

 private:
  void OnStart() override { ShowStarsOwned(); }
};

/// The button of the level chest. Its bar is filled by the meta game's widget.
class LevelProgressBox final : public Buttons {
 public:
  static LevelProgressBox& Build(Object& place);

  void Click() override;

  Ref<ProgresssBox> progresssBox;
};

}  // namespace tilva
