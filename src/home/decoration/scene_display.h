#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace tilva {

class Particles;
class SceneItmeGrop;

/// An area's scene, shown once it is complete: its groups come in one after another, then a closing shower.
class SceneItemAnimation final : public Component {
 public:
  /// Hides every group, and plays the first that is unlocked.
  void OnOpen();
  void SetFirst(bool value) { first = value; }
  void UpdateUnLocks(int index);
  /// Gives the home back, and slides its interface in again if `can`.
  void OnOff(bool can);
  /// The next unlocked group after `group`, or null.
  SceneItmeGrop* NextAfter(const SceneItmeGrop& group) const;

  std::vector<Ref<SceneItmeGrop>> grops;
  std::vector<bool> unlocks;
  Ref<Object> button;
  Ref<Object> continueButton;
  bool first = true;
  std::vector<Ref<Particles>> allParticle;
  float setEffectTime = 0;
  float effectTimer = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// One group of a scene: it plays for its time, and hands over to the next.
class SceneItmeGrop final : public Component {
 public:
  void Play();

  Ref<SceneItemAnimation> master;
  int index = 0;
  float animationComponentTime = .6f;
  float t = 0;

 private:
  void OnUpdate() override;
};

/// Makes `group` the scene's group number `index`, which plays for `seconds`.
SceneItmeGrop& JoinScene(Object& group, SceneItemAnimation& scene, int index, float seconds);

/// Keeps its object where the slider home's main page is.
class SceneFollowPage final : public Component {
 public:
  Ref<Object> master;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
};

/// Loads the first area's scene beside itself. One is enough: a second removes itself.
class AreaManager final : public Component {
 public:
  static inline Ref<AreaManager> self;

  int currentID = 1;
  Ref<SceneItemAnimation> current;

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// The template of the scene "Scene" + (area + 1), or null for any other name. Its display is hidden.
const Template* FindSceneDisplay(std::string_view name);

}  // namespace tilva
