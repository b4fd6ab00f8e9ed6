/*
 * Sells packs of 3, 6 or 9 of a single booster for coins. `Show` takes the booster from its
 * arguments, has each card price itself in `Init`, then fills the heading through `Describe`. A
 * click on a card pays first, and only then calls `Buy` on the panel to grant the items, and
 * closes it. The panel's coin counter follows `coin_counters_refreshed`, so a payment redraws it
 * without a call from here.
 */
#include "meta/shops/booster_shop_panel.h"

#include <algorithm>

#include "effects/booster_bar/booster_bar.h"
#include "engine/core/log.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "foundation/tables/tables.h"
#include "meta/store/coin_counters.h"

namespace tilva {
namespace {

using enum RewardType;

// Worked out at compile time, so that it can stand in the constant table below beside the named
// types.
constexpr RewardType kPlane = Ulti::PropsToRewardType(PropsSkillType::PropsSkill_4);

// A card picks its column by its index, so this needs an entry for each card the panel makes.
constexpr DataPropsCoinType kPriceColumns[] = {DataPropsCoinType::_1, DataPropsCoinType::_2,
                                               DataPropsCoinType::_3};
constexpr char kHalfPriceTier[] = "pianyi";

constexpr Vec2 kPackSize{270, 400};

// Ties the reward type the shop is opened with to the item id that a purchase grants, and to the
// texts shown for it.
struct Ware {
  RewardType type;
  int item_id;
  std::string_view name;
  std::string_view use;
};

// A booster needs a row here to be sold: without one the title falls back to "Shop", the
// description stays empty and `Buy` has no item id to grant.
constexpr Ware kWares[] = {
    {Reward01, item::kHammer, "Hammer", "Hits any one tile."},
    {Reward02, item::kArrow, "Arrow", "Clears a whole row."},
    {Reward03, item::kCannon, "Cannon", "Clears a whole column."},
    {Reward044, item::kShuffle, "Shuffle", "Mixes up the pieces on the board."},
    {kPlane, item::kPlane, "Plane", "Drops bombs as it flies over the board."},
    {Reward04, item::kBomb, "Bomb", "Start the level with a bomb."},
    {Reward05, item::kRocket, "Rocket", "Start the level with a rocket."},
    {Reward06, item::kColourBall, "Colour ball", "Start the level with a colour ball."},
    {Reward07, item::kLife, "Lives", "Keep playing without waiting."},
};

// Compares the `type` field alone and gives null for a type that is not in the table, so callers
// must test the result.
const Ware* FindWare(RewardType type) {
  const Ware* ware = std::ranges::find(kWares, type, &Ware::type);
  return ware == std::end(kWares) ? nullptr : ware;
}

/// Each booster shows its own picture: the arrow and the cannon are not exchanged here, as the catalogue's
/// pictures already follow the reward types.
Picture PictureOf(RewardType type) {
  // The plane's picture is looked up by item id, the others by reward type.
  return type == kPlane ? newImagereward::GetRewardSprite(item::kPlane) : MyImages::GetRewardSprite(type);
}

}  // namespace

// Makes the widgets without picture or price, which `Init` fills in. `Count()` reads the member
// `index`, which is already set when the body runs. The icon grows with the pack: 140, 162 and 184
// for indexes 0, 1 and 2.
BuyPropsSkillItem::BuyPropsSkillItem(BuySkillPanel& panel, int index) : buySkillPanel(panel), index(index) {
  const kit::Box card(object());
  card.Well({kPackSize.x - 36, 236}).At(0, 66);
  image = card.Icon({}, 140 + 22 * index).At(0, 84);
  countText = card.Label("", 68).At(0, -14);
  const auto buy =
      card.PriceButton("buy" + std::to_string(Count()), 0, {this, &BuyPropsSkillItem::ClickBuy}, {252, 116});
  texts = buy.At(0, -126).label();
}

// Runs at each `Show`, so the price and the tier are read afresh whenever the shop opens.
void BuyPropsSkillItem::Init(RewardType type) {
  image->SetPicture(PictureOf(type));
  neetCoin = DataPropsCoin::Instance().GetKeyAndType_Int(kPriceRow, kPriceColumns[index]);
  // Integer division rounds down: a table price of 75 becomes 37. The label and the payment both
  // use this result, so the price shown is the price charged.
  if (tlivamatchAPI::myjiage == kHalfPriceTier) neetCoin /= 2;
  texts->SetNumber(neetCoin);
  countText->SetText("+" + std::to_string(Count()));
}

// Payment comes before the grant. With too few coins nothing is taken, the coin shop opens, and
// the early return leaves this panel as it is.
void BuyPropsSkillItem::ClickBuy() {
  AudioManage::Bt();
  if (!PayOrOpenCoinShop(neetCoin)) return;
  buySkillPanel->Buy(Count());
  buySkillPanel->Close();
}

// The title, description and picture start empty because the booster is not known until `Show`.
void BuySkillPanel::BuildView() {
  const kit::Dialog dialog(*this, "", {980, 1060});
  dialog.CloseButton();
  title_ = dialog.title();
  const auto showcase = dialog.Well({850, 290}).At(0, 270);
  showcase.Rays(330).At(-265, 0);
  picture_ = showcase.Icon({}, 220).At(-265, 0).Pulsing();
  use_ = showcase.Paragraph("", {490, 240}, 52).At(150, 0);
  for (int index = 0; index < std::ssize(buyPropsSkillItems); ++index) {
    Object& card = dialog.Row(kPackSize).At(kit::Spread(index, 3, 290), -110).object();
    buyPropsSkillItems[index] = card.Add<BuyPropsSkillItem>(*this, index);
  }
  jb = dialog.Counter("icons/coin", "", 320).At(14, -400);
  coin_counters_refreshed.Connect(this, &BuySkillPanel::resjb);
}

// `rewardType` must be set before the cards and `Describe` use it, or they would show the booster
// of the previous opening.
void BuySkillPanel::Show(const PanelArgs& args) {
  instance = this;
  MyUIBase::Show(args);
  // The first argument is the reward type as a number; without one the shop sells `Reward01`.
  rewardType = static_cast<RewardType>(args.Int(0, static_cast<int>(Reward01)));
  LogDebug("objs[0] {}", static_cast<int>(rewardType));
  for (BuyPropsSkillItem* pack : buyPropsSkillItems) pack->Init(rewardType);
  Describe();
  resjb();
}

void BuySkillPanel::Describe() {
  const Ware* ware = FindWare(rewardType);
  title_->SetText(Text(ware ? ware->name : "Shop"));
  use_->SetText(ware ? Text(ware->use) : "");
  picture_->SetPicture(PictureOf(rewardType));
}

// `instance` is cleared before the base class closes the panel, so code that runs during the
// closing already finds it null.
void BuySkillPanel::Close() {
  instance = nullptr;
  MyUIBase::Close();
}

// Closes the panel only when `PassBackToCover` gives false.
void BuySkillPanel::Back() {
  if (!PassBackToCover()) Close();
}

void BuySkillPanel::resjb() { jb->SetNumber(UserData::DB_Coin.Get()); }

// Takes no coins itself: `ClickBuy` has done so by now. The items are granted before the booster
// bar and the level screen are refreshed, so that both redraw with the new counts; either may be
// absent.
void BuySkillPanel::Buy(int count) {
  AudioManage::Bt();
  if (const Ware* ware = FindWare(rewardType)) GrantItem(ware->item_id, count);
  LogDebug("rewardType {}", static_cast<int>(rewardType));
  if (Skill_UI::self) Skill_UI::self->UpdateSkillAll();
  if (LegacyLevelScreen::current) LegacyLevelScreen::current->RefreshPropsSkill();
}

}  // namespace tilva
