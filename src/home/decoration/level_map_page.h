#pragma once

#include "engine/core/callback.h"

/// What the decoration asks of the slider home's level-map page. A home may lack that page, and a build may
/// lack its code; then each does nothing.
namespace tilva::decoration {

/// Lowers the page's band to `position` below the page's top.
void SetLevelMapPosition(float position);
/// Lets the page refresh the area button.
void JoinLevelMapPage(Callback<> update_area_button);

}  // namespace tilva::decoration
