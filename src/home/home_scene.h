#pragma once

#include "home/pages/main_page.h"

namespace tilva {

class Pages;
class ShopPage;
class UI_Main_OnBack;

/// What the meta game joins in a home that has just been built, before any of its hooks has run. Until then
/// the components' statics, such as `Pages::pages`, are not set.
struct HomePlaces {
  MainPage main;
  /// For `pass_is_open` and `red_dots_stale`.
  Pages& pager;
  /// For `pay`, and the list `ad`.
  ShopPage& shop;
  /// For `play_book`, `play_pass_keys` and `sta->popped`.
  UI_Main_OnBack& arrival;
  MapManagerUI& manager;
};

/// Furnishes the root of a scene as the slider home: with the fish tank, or with the level map in its place.
HomePlaces BuildHome(Object& root, SliderHome kind = SliderHome::kFishTank);

}  // namespace tilva
