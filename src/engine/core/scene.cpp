/*
 * Keeps scene templates by name and swaps the running scene in two steps: `LoadScene` only notes a
 * request, and `LoadRequestedScene` later destroys the old root and builds the new one. The
 * scene's root and the kept root both hang under `WorldRoot`, so the swap passes kept objects by.
 */
#include "engine/core/scene.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/core/lifecycle.h"

namespace tilva {
namespace {

using Templates = std::map<std::string, Template, std::less<>>;

Templates& scenes = GameStatic<Templates>();
std::optional<std::string>& requested_scene = GameStatic<std::optional<std::string>>();
std::string& loaded_scene = GameStatic<std::string>();
Template& scene_basics = GameStatic<Template>();
// Reads as null once its object is destroyed, upon which `SceneRoot` makes another.
Ref<Object> scene_root;
Ref<Object> kept_root;

// Searches depth first, parents before their children; an inactive object hides its whole subtree.
Object* FindActive(const Object& parent, std::string_view name) {
  for (Object* child : parent.children()) {
    if (!child->IsActive()) continue;
    if (child->name() == name) return child;
    if (Object* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void RegisterScene(std::string_view name, Template build) { scenes[std::string(name)] = std::move(build); }

bool HasScene(std::string_view name) { return scenes.contains(name); }

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, build] : scenes) names.push_back(name);
  return names;
}

void SetSceneBasics(Template build) { scene_basics = std::move(build); }

void LoadScene(std::string_view name) {
  if (!scenes.contains(name)) Fail("there is no scene named {}", name);
  // A second request before the swap replaces the first.
  requested_scene = name;
}

const std::string& LoadedSceneName() { return loaded_scene; }

Object& WorldRoot() { return lifecycle().root(); }

Object& SceneRoot() {
  if (!scene_root) scene_root = WorldRoot().AddChild("scene").SetSiblingIndex(0);
  return *scene_root;
}

Object& KeptRoot() {
  if (!kept_root) kept_root = WorldRoot().AddChild("kept");
  return *kept_root;
}

void KeepAcrossScenes(Object& object) { object.SetParent(KeptRoot()); }

Object* FindObject(std::string_view name) { return FindActive(WorldRoot(), name); }

bool IsSceneRequested() { return requested_scene.has_value(); }

void LoadRequestedScene() {
  // Needs a waiting request, as an empty optional must not be dereferenced. Clearing it first lets
  // a template request another scene without losing that.
  const std::string name = *std::exchange(requested_scene, std::nullopt);
  SceneRoot().DestroyNow();
  loaded_scene = name;
  Guarded(name, [&] {
    WorldRoot().Spawn(name, [&](Object& root) {
      // Set before the templates run, so that `SceneRoot` called in them gives the new root.
      scene_root = root.SetSiblingIndex(0);
      if (scene_basics) scene_basics(root);
      scenes.at(name)(root);
    });
  });
}

}  // namespace tilva
