// The hub's maps page: a title under the top bar and a scrolling list of map buttons.

#include "home/hub/maps_page.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"
#include "home/hub/map_areas.h"
#include "home/hub/page_title.h"

namespace tilva {
namespace {

MapOpenBtn& BuildMapIcon(Object& parent) {
  Object& object = parent.AddChild("map").SetSize({520, 300});
  auto& button = object.Add<MapOpenBtn>();
  const auto face =
      kit::Box(object).PictureButton("map", {}, {&button, &MapOpenBtn::clickMapbtn}, {520, 300});
  button.MapIcon = face.Picture("home/picture_tile", {500, 280});
  for (const char* card : kMapCards) {
    button.MapIconList.push_back(card);
    button.MapNOList.push_back("home/picture_tile");
  }
  button.suoObj = face.Icon("ui/lock", 110).object();
  return button;
}

}  // namespace

void BuildMapsPage(Object& page) {
  const kit::Box box(page);
  // The title sits under the top bar, as the cat page's does, and the list between it and the icons.
  const float list_top = kTopBandHeight + kPageTitleHeight;
  AddPageTitle(page, Text("Maps"));
  Object& view = box.Group("list", {kDesignWidth, page.Size().y - list_top - kBottomBandHeight})
                     .At(0, (kBottomBandHeight - list_top) / 2)
                     .object();
  auto& scroll = view.Add<ScrollView>(Axes::kVertical);
  Object& content = scroll.content();
  content.SetSize({kDesignWidth, 3 * 340.f});
  auto& list = page.Add<MapOpenPanel>();
  list.Content = content;
  list.build_icon = BuildMapIcon;
  list.MapOpenBtnObj = BuildMapIcon(content).object();
  content.Add<StackLayout>(StackOptions{.spacing = 40});
}

}  // namespace tilva
