#pragma once

namespace tilva {

struct HomePlaces;
struct HubPlaces;
class Object;

/// Puts the debug widgets into a slider home that has just been built: the cheat keys and the frame rate;
/// on its main page the debug entry; on its settings page the debug gear and the hidden pattern that turns
/// debug mode on.
void AddHomeDebugWidgets(Object& root, const HomePlaces& home);
/// Puts the cheat keys and the frame rate into a tab hub that has just been built.
void AddHubDebugWidgets(Object& root, const HubPlaces& hub);

}  // namespace tilva
