#pragma once

namespace tilva {

class LevelProgressBox;
class MainPageAnimationShow;
class MapManagerUI;
class Object;
class StarProgressBox;

/// The two homes that the slider home can be: with the fish tank, or with the level map in its place.
enum class SliderHome { kFishTank, kLevelMap };

/// The places of the main page that other features fill or fly to. It is for the building of the scene only.
struct MainPage {
  /// Furnishes `page`, and puts an animator on it that slides all of this off the screen and back.
  /// The level map lies under all the rest, and takes the place of the tank's two buttons.
  static MainPage Build(Object& page, MapManagerUI& manager, SliderHome kind);

  /// Empty, in the top bar: `kCounterSize`.
  Object* lives = nullptr;
  /// Empty, under the top bar: 660 by 140.
  Object* book = nullptr;

  // Empty, in the side columns: `kEntrySize`, as `AddEntry` makes them. A place without an active child takes
  // no room. The pager shows and hides that of the pass.
  Object* pass = nullptr;
  Object* festival = nullptr;
  Object* weekend = nullptr;
  Object* offline = nullptr;
  Object* hot_sale = nullptr;

  // The home's own.
  StarProgressBox* star_chest = nullptr;
  LevelProgressBox* level_chest = nullptr;
  Object* sign_in = nullptr;
  Object* free_rewards = nullptr;
  Object* coins = nullptr;
  Object* stars = nullptr;
  Object* play = nullptr;
  /// Only in the home with the fish tank.
  Object* fish_shop = nullptr;
  Object* debug = nullptr;
  /// Only while the decoration is on: empty, `kAreaButtonSize`.
  Object* area = nullptr;
  MainPageAnimationShow* band = nullptr;
};

}  // namespace tilva
