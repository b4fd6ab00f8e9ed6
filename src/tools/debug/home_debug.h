#pragma once

#include "home/pages/main_page.h"

namespace tilva {

struct HomePlaces;
struct HubPlaces;
class Object;

/// Puts the debug widgets into a slider home that has just been built: the cheat keys and the frame rate.
/// The home with the fish tank also gets the debug entry on its main page, and on its settings page the debug
/// gear and the hidden pattern that turns debug mode on; the home with the level map gets, in debug mode, a
/// simulated win and a way back to the splash.
void AddHomeDebugWidgets(Object& root, const HomePlaces& home, SliderHome kind);
/// Puts the cheat keys and the frame rate into a tab hub that has just been built.
void AddHubDebugWidgets(Object& root, const HubPlaces& hub);

}  // namespace tilva
