#pragma once

#include "engine/core/object.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// Fades a sprite in once, at one unit a second from where it starts to 1.
class Dissolve final : public Component {
 public:
  explicit Dissolve(float start = 0) : fade(start) {}

  bool isDissolving = false;
  float fade;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Sprite> material;
};

/// Hears the events of the clip that brings in the level-start specials.
class animaEvent final : public Component {
 public:
  explicit animaEvent(Object* send_skill) : SendSkillObj(send_skill) {}

  /// The clip is ready: the specials' holder is shown.
  void Endreadgo();
  /// Calls the method named by an event; the clip's other events ask for nothing.
  void OnEvent(std::string_view name);

  Ref<Object> SendSkillObj;
};

}  // namespace tilva::legacy
