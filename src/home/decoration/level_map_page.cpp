/*
 * Chooses at compile time, by whether the page's header can be found, between forwarding to
 * `mainPage` and empty bodies, so that callers are written the same either way.
 */
#include "home/decoration/level_map_page.h"

#if __has_include("home/level_map/main_page_animation_show.h")
#include "home/level_map/main_page_animation_show.h"
#define TILVA_LEVEL_MAP_PAGE 1
#endif

namespace tilva::decoration {

#ifdef TILVA_LEVEL_MAP_PAGE
void SetLevelMapPosition(float position) {
  if (MainPageAnimationShow::mainPage) MainPageAnimationShow::mainPage->SetPosition(position);
}

// Without a page at the time of the call the callback is dropped, not kept for later.
void JoinLevelMapPage(Callback<> update_area_button) {
  if (MainPageAnimationShow::mainPage)
    MainPageAnimationShow::mainPage->area_button_state = std::move(update_area_button);
}
#else
void SetLevelMapPosition(float /*position*/) {}

void JoinLevelMapPage(Callback<> /*update_area_button*/) {}
#endif

}  // namespace tilva::decoration
