/*
 * Hangs a title picture from the page's top edge, lowered by the top band and half its own height.
 */
#include "home/hub/page_title.h"

#include "foundation/kit/kit.h"
#include "home/hub/hub_units.h"

namespace tilva {

void AddPageTitle(Object& page, std::string_view title) {
  kit::Box(page)
      .Picture("home/title_bar", {kDesignWidth, kPageTitleHeight})
      .At(anchor::kTop, 0, -(kTopBandHeight + kPageTitleHeight / 2))
      .Label(title, 52, 500);
}

}  // namespace tilva
