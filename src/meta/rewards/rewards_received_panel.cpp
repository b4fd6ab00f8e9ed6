/*
 * Shows granted items as flights that come in from the home's animation layer, hover over a grid
 * of nodes and are sent home when the panel closes. The public senders all end in LayOut and
 * differ just in the function that dresses a flight, by item id or by display id. Show restarts a
 * timer that closes the panel by itself. LayOut, Close and Hide each send off the flights held in
 * `items`, so none is left hovering from an earlier list.
 */
#include "meta/rewards/rewards_received_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/game_time.h"
#include "engine/ui/layout.h"
#include "foundation/kit/dialog.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/durations.h"
#include "home/flights/animation_layer.h"
#include "home/flights/straight_flights.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

constexpr Vec2 kNodeSize{300, 320};
constexpr float kArrivalInterval = 0.04f;
constexpr float kDepartureInterval = 0.1f;
constexpr float kBobbingLag = 0.3f;

/// The item whose picture each display id has; 0 for none.
constexpr int kItemOfDisplayId[] = {0,
                                    item::kCoins,
                                    item::kHammer,
                                    item::kArrow,
                                    item::kCannon,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    item::kPropeller,
                                    item::kBomb,
                                    item::kRocket,
                                    item::kColourBall,
                                    item::kShuffle};

void DressAsItem(UnlockAreasBoxItmeAni& flight, const ProDuctS& entry) {
  flight.image->SetPicture(newImagereward::GetRewardSprite(entry.ID));
  // Coins have a display of their own and skip the count below.
  if (entry.ID == item::kCoins) return flight.ShowCoins(entry.Count);
  // Timed boosters count in minutes, so 90 is passed on as 1.5 hours. The test needs their ids to
  // be consecutive.
  const bool is_timed_booster = entry.ID >= item::kTimedRocket && entry.ID <= item::kTimedColourBall;
  flight.ShowCount(is_timed_booster ? HoursText(entry.Count / 60.0) : fmt::format("×{}", entry.Count));
}

void DressAsDisplayed(UnlockAreasBoxItmeAni& flight, const ProDuctS& entry) {
  LogDebug("ids[i]{}", entry.ID);
  // Keeps the lookup inside the table, which ends at 14: id 10 gives the propeller, while 15 or -1
  // gets the picture of item 0, as the gaps from 5 to 9 do.
  const bool known = entry.ID >= 0 && entry.ID < std::ssize(kItemOfDisplayId);
  flight.image->SetPicture(newImagereward::GetRewardSprite(known ? kItemOfDisplayId[entry.ID] : 0));
  flight.ShowCount(fmt::format("×{}", entry.Count));
}

}  // namespace

void BuySuccessPanel::BuildView() {
  const kit::Sheet sheet(*this, kit::Backdrop::kDark);
  sheet.Rays(1300).Faded(0.6f);
  sheet.Picture("ui/ribbon", {860, 150})
      .At(0, 640)
      .Scaled(1.15f)
      .Label(Text("It's yours!"), 68, 640)
      .At(0, 16);
  parcel_ = sheet.Icon("icons/gift", 340).Pulsing().object();

  const auto places = sheet.Group("nodes");
  grid_ =
      places->Add<GridLayout>(GridOptions{.cell = kNodeSize, .align = anchor::kCentre, .centres_rows = true});
  for (Ref<Object>& node : nodes) node = places.Group("node", kNodeSize);
}

void BuySuccessPanel::Show(const PanelArgs& args) {
  canEesClose = false;
  // What is shown now must not slide away with what was shown before.
  if (IsClosing()) Hide();
  MyUIBase::Show(args);
  timer = 0;
  // The parcel stands in when no items are laid out; ArrangeNodes decides again once a list
  // arrives.
  parcel_->SetActive(items.empty());
  if (Pages::pages) Pages::pages->GoTo(kMainPage);
}

void BuySuccessPanel::Close() {
  MyUIBase::Close();
  // Close and Hide may both run for one showing. The first empties `items`, so the second sends
  // nothing.
  ItemToDestroy();
}

void BuySuccessPanel::Hide() {
  MyUIBase::Hide();
  ItemToDestroy();
}

void BuySuccessPanel::OnUpdate() {
  timer += DeltaTime();
  if (HasCome(setDestroyTime, timer)) Close();
}

void BuySuccessPanel::SendItemForShopKey(std::string_view product_key) {
  const std::vector<ProDuctS> entries = DataProductS::Instance().GetList(product_key);
  for (const ProDuctS& entry : entries) LogDebug("id {}, count {}", entry.ID, entry.Count);
  BuyData(entries);
}

void BuySuccessPanel::sendgb(int coins) { BuyData(std::array{ProDuctS{item::kCoins, coins}}); }

void BuySuccessPanel::BuyData(std::span<const ProDuctS> entries) { LayOut(entries, DressAsItem); }

void BuySuccessPanel::BuyData2(std::span<const ProDuctS> entries) { LayOut(entries, DressAsDisplayed); }

void BuySuccessPanel::LayOut(std::span<const ProDuctS> entries, Dress dress) {
  // Comes before the early return, so the old items leave even when the new ones cannot be shown.
  ItemToDestroy();
  AnimationLayer* layer = AnimationLayer::animationLayer;
  if (layer == nullptr || !TakesInput()) return;
  entries = entries.first(std::min(entries.size(), nodes.size()));
  // Counts after the cut to nine and without the empty entries, so that there is one active node
  // for each flight made below.
  ArrangeNodes(std::ranges::count_if(entries, [](const ProDuctS& entry) { return entry.Count > 0; }));

  items.resize(entries.size());
  int placed = 0;
  // `index` runs over the entries and `placed` over the nodes. Counts of 5, 0 and 2 fill nodes 0
  // and 1, with stop times of 0 and 0.08 s and bobbing offsets of 0 and 0.3, and leave `items[1]`
  // empty.
  for (size_t index = 0; index < entries.size(); ++index) {
    if (entries[index].Count <= 0) continue;
    UnlockAreasBoxItmeAni& flight = layer->AddItemAni(*layer->animationParent);
    flight.target = nodes[placed];
    flight.stopTime = index * kArrivalInterval;
    flight.t += placed++ * kBobbingLag;
    dress(flight, entries[index]);
    items[index] = flight;
  }
}

void BuySuccessPanel::ArrangeNodes(int count) {
  // Spare nodes are switched off and needed ones on again, since the nine are reused for each
  // list.
  for (int index = 0; index < std::ssize(nodes); ++index) nodes[index]->SetActive(index < count);
  // Four make a square.
  grid_->options.columns = count == 4 ? 2 : 3;
  grid_->Arrange();
  parcel_->SetActive(count == 0);
}

void BuySuccessPanel::ItemToDestroy() {
  for (size_t index = 0; index < items.size(); ++index) {
    // The delay goes by entry, so a gap keeps its turn: with `items[1]` empty, the third entry
    // still leaves at 0.2 s.
    if (items[index]) items[index]->SendHome(index * kDepartureInterval);
  }
  items.clear();
}

}  // namespace tilva
