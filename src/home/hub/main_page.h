#pragma once

namespace tilva {

class LevelSceneUI;
class Object;

/// The places of the main page that the meta game furnishes.
struct MainPlaces {
  Object* star_chest;
  Object* level_chest;
  Object* key_chest;
  Object* star_bar;
  Object* level_bar;
  Object* key_bar;
  Object* vip;
  Object* piggy_bank;
  Object* coin_bank;
};

/// Furnishes the hub's main page: the map area, the two columns of entries and the row of the play button.
MainPlaces BuildMainPage(Object& page, LevelSceneUI& hub);

}  // namespace tilva
