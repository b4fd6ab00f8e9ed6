#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace tilva {

/// A function that furnishes a new object. There is no scene file format: to copy a thing, build it again.
using Template = std::function<void(Object&)>;

/// Makes a scene known to the running game. `build` furnishes its root; the created hooks run after it.
void RegisterScene(std::string_view name, Template build);
/// Whether a scene of that name has been registered.
bool HasScene(std::string_view name);
/// The names of the scenes, in order.
std::vector<std::string> SceneNames();
/// Replaces the scene as the next frame begins. Throws for a name that is not registered.
void LoadScene(std::string_view name);
/// The scene that is loaded now; empty before the first.
const std::string& LoadedSceneName();
Object& SceneRoot();
/// Sets a template for what all scenes have in common; it furnishes each one's root first.
void SetSceneBasics(Template build);

/// Takes `object` out of its scene, so that it lasts for the whole game.
void KeepAcrossScenes(Object& object);
/// The parent of the objects that are kept.
Object& KeptRoot();
/// The root of all: the scene and the kept objects.
Object& WorldRoot();
/// The first active object of that name, in the scene or kept; or null.
Object* FindObject(std::string_view name);

/// Whether a `LoadScene` is waiting for the next frame.
bool IsSceneRequested();
/// The engine's step, when one is.
void LoadRequestedScene();

}  // namespace tilva
