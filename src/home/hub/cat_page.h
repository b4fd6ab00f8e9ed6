#pragma once

namespace tilva {

class LevelSceneUI;
class Object;
class Rig;

/// Furnishes the hub's page of the cat, 720 units wide: the cat, its octopus friend and six skins, each
/// locked below its level. Returns the cat's rig, whose events feed it.
Rig& BuildCatPage(Object& page, LevelSceneUI& hub);

}  // namespace tilva
