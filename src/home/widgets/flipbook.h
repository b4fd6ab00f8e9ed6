#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/draw/picture.h"

namespace tilva {

class Sprite;

/// A flipbook. The last of its pictures is never shown.
class MyAnimating final : public Component {
 public:
  MyAnimating(Sprite& image, std::vector<Picture> sprites);

  /// Pictures a second.
  float speed = 30;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Sprite> image;
  std::vector<Picture> sprites;
  float t = 0;
  int index = 0;
};

/// Shows a spinning coin on `object`.
MyAnimating& AddSpinningCoin(Object& object, float side);

}  // namespace tilva
