#pragma once

namespace tilva {

class LevelSceneUI;
class Object;

/// Furnishes the hub's page of the fish shop, fitted between the top bar and the icons, with the guide to the
/// first fish while none has been bought.
void BuildShopPage(Object& page, LevelSceneUI& hub);

}  // namespace tilva
