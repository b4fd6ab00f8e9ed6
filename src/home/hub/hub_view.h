#pragma once

namespace tilva {

class LevelSceneUI;
class Object;
class Rig;

/// What the meta game joins in a hub that has just been built, before any of its hooks has run.
struct HubPlaces {
  LevelSceneUI& hub;
  /// Empty places of the main page, each `kEntrySize` pixels, for the chest widgets.
  Object& star_chest;
  Object& level_chest;
  Object& key_chest;
  /// The bars of those chests, for the meta game's widgets.
  Object& star_bar;
  Object& level_bar;
  Object& key_bar;
  /// Empty places of the main page's columns, `kEntrySize` pixels: the banks and the VIP entry.
  Object& vip;
  Object& piggy_bank;
  Object& coin_bank;
  /// The cat's rig on its page, and the page of the world leaderboard, the hub's units, empty.
  Rig& cat;
  Object& world_page;
  /// Over the pages and under the panels, in pixels.
  Object& overlay;
};

/// Furnishes the root of a scene as the tab hub.
HubPlaces BuildHub(Object& root);

}  // namespace tilva
