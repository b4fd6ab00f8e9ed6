#pragma once

#include <vector>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class Particles;
class Sprite;

/// Celebrates a finished area: its picture is revealed, and after a while its scene is played.
class AreasCompletedPanel final : public MyUIBase {
 public:
  static inline Ref<AreasCompletedPanel> action;

  void Show(const PanelArgs& args) override;

  Ref<Object> mask;
  Ref<Sprite> image;
  Ref<Label> mapName;
  std::vector<Ref<Particles>> particles;
  bool play = false;
  float playTime = 1.5f;
  float timer = 4;
  float stopTime = 3;

 private:
  void BuildView() override;
  void OnUpdate() override;
  void PlayScene();
};

}  // namespace tilva
