#pragma once

namespace tilva {

class Object;

/// What every scene holds: a bridge and the reminders.
void AddSceneBasics(Object& scene);

// Each registers the scenes, templates and panels of one floor, and fills the seams that the floors below
// have left for it; the board and the effects need none. They run in this order as every game starts, before
// its first frame.

void WireFoundation();
void WireLevel();
void WireHome();
void WireMeta();
/// The makers' tools: the debug panel, the debug widgets of each scene, and the level editor.
void WireTools();
/// The older board engine's scene, which only makers reach.
void WireLegacy();
/// A step of `WireMeta`.
void WirePanelsRoundALevel();

}  // namespace tilva
