/*
 * Builds the fish shop's window, its list and one row for each kind of fish. `BuildView` makes the
 * rows in the order of `kFishKinds`, and each row's constructor furnishes itself from the entry at
 * its own number. A fish's number is therefore an index into that table and has to lie within it.
 * Widgets that are needed again after building are kept in members.
 */
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/dialog.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/text.h"
#include "home/fish_shop/fish_shop_panel.h"
#include "home/tank/fish_kinds.h"

namespace tilva {
namespace {

/// Above the coins that a fish brings: two lines of a name.
constexpr Vec2 kNameBox{320, 112};
constexpr float kCoinsY = -52;

}  // namespace

FishShopItem::FishShopItem(int fishID) : fishID(fishID) {
  const FishKind& kind = kFishKinds[fishID];
  const auto row = kit::Box(object().SetSize(kSize)).Row(kSize);
  row.Icon("home/picture_tile", 190).At(-300, 2).Icon(newImagereward::GetFishIcon(fishID), 180);
  // A long name goes onto a second line, as the star map's do, rather than shrink past reading.
  row.Paragraph(Text(kind.name), kNameBox, 44).At(-30, 46).Named("name");
  row.Icon("icons/coin", 64).At(-80, kCoinsY).Named("coin");
  row.Heading("+" + std::to_string(kind.addCoin), 44, 130).At(5, kCoinsY);

  const auto button =
      row.Button("buy", "icons/star", "", {this, &FishShopItem::Click}, kit::Tone::kGreen, {240, 124});
  getButton = button.At(265, 0);
  priceText = button.label();
  // Writes into `priceText`, so it has to come after the button's label is stored.
  SetPrice(kind.price);

  const auto shade = row.Picture("ui/row", kSize).Hidden();
  shade->SetColor(kBlack.WithAlpha(.5f));
  shade_ = shade;
}

void FishShopPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Fish shop"), {940, 1500});
  back = dialog.object();
  nameText = dialog.title();
  closeButton = dialog.CloseButton();
  starText = dialog.Counter("icons/star").At(10, 595);

  const auto list = dialog.List("fish", {850, 1226}, 10).At(0, -86);
  // `List` hands back the object that holds the rows; the scroll view is found among its parents.
  scrollRect = list->GetInParents<ScrollView>();
  // Rows are added in ascending order from 0, so a row's place in `fishShopItems` matches its
  // fish's number.
  for (int id = 0; id < std::ssize(kFishKinds); ++id)
    fishShopItems.push_back(list->AddChild("row").Add<FishShopItem>(id));

  const auto pointer = dialog.Group("pointer", {150, 150}).Hidden();
  pointer.Group("arrow").Icon("ui/pointer", 170).At(30, -130);
  pointer->Add<Animator>("home/guide_arrow");
  arrow = pointer;
}

}  // namespace tilva
