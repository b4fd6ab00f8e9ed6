#pragma once

#include <string>

#include "engine/core/component.h"

namespace tilva {

class Label;
class Sprite;

/// A bar whose fill glides to its value. It works on a canvas and in the world; `text` may be absent.
class ProgressBar final : public Component {
 public:
  ProgressBar(Ref<Sprite> image, Ref<Label> text) : image(image), text(text) {}

  /// From 0 to 1. The text is left alone.
  void SetValue(float target);
  /// Sets the fill at once, and writes it as a percentage unless `countration`.
  void DirectSetValue(float target, bool countration);
  /// Ends a glide at once.
  void BackWidth();

  /// Writes "count / total".
  void SetBOutOfAText(int total, int count);
  void SetBOutOfAText(int number);

  float value = 1;
  float speed = 1;
  Ref<Sprite> image;
  Ref<Label> text;
  std::string mid = " / ";

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace tilva
