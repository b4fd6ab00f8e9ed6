/*
 * Gives out a finished map's chest and plays the show that goes with it. Show grants the whole
 * content first and then starts the clip, so everything later is only for the eye. The clip's
 * events bring out the hovering items and close the panel. SendItemsHome ends the hovering on both
 * ways out, by the clip or by Hide, and picks the destination: the home's animation layer if there
 * is one, otherwise the hub's display.
 */
#include "home/star_map/map_chest_panel.h"

#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge_listener.h"
#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "foundation/text/text.h"
#include "home/flights/animation_layer.h"
#include "home/flights/straight_flights.h"

namespace tilva {
namespace {

/// The product holds two of each of these but the coins.
constexpr char kProduct[] = "MapReward";
// The index also picks an item's landing place, from the layer's nodes or the hub's ChestNode, so
// a new order here needs the same order there.
constexpr int kItems[] = {item::kRocket, item::kBomb,  item::kColourBall, item::kHammer,
                          item::kArrow,  item::kCoins, item::kCannon,     item::kShuffle};
constexpr int kCoins = 200;

constexpr int kHubCoinFlyers = 10;
constexpr float kHubCoinSide = 110;
constexpr float kHubCoinFlight = .8f;
constexpr float kHubCoinInterval = .1f;

constexpr float kRiseInterval = .04f;
constexpr float kLeaveInterval = .1f;

}  // namespace

void BoxAnimationPanel::BuildView() {
  const kit::Sheet sheet(*this, kit::Backdrop::kDark);
  sheet.Picture("ui/title", {820, 156}).At(0, 720).Label(Text("Area complete!"), 76).At(0, 8);
  const auto stage = sheet.Group("stage", {600, 600}).At(0, -430);
  stage.Rays(1000).At(0, 120);
  const auto chest = stage.Group("chest", {440, 260});
  chest.Picture("home/chest_lid_open").At(0, 215).Named("open");
  chest.Picture("home/chest_body");
  chest.Picture("home/chest_lid").At(0, 190).Named("lid");
  box = chest;

  animator_ = stage->Add<Animator>("home/map_chest");
  // The clip has to send both events: the first brings out the items, and without the second the
  // panel stays until it is left by Back.
  animator_->OnEvent("ItemOutBox", {this, &BoxAnimationPanel::GenerateItem});
  animator_->OnEvent("ClosePanel", {this, &BoxAnimationPanel::CloseThis});
}

void BoxAnimationPanel::Show(const PanelArgs& args) {
  // A second call while the panel is open would grant the chest again.
  if (isOpenIng()) return;
  // Back may leave at any time: what the chest holds is given here, and its flights are sent home on the way
  // out.
  MyUIBase::Show(args);
  // In the frame in which the chest is marked as given, so that quitting before it opens loses nothing.
  Grant();
  animator_->Play("open");
}

void BoxAnimationPanel::Grant() {
  BridgeListener::current->ResultPay(kProduct);
  // The coins are added apart from the product. Their number is also what the hovering item shows.
  UserData::DB_Coin.Add(kCoins);
}

void BoxAnimationPanel::GenerateItem() {
  AnimationLayer* layer = AnimationLayer::animationLayer;
  HubDisplay* hub = layer ? nullptr : HubDisplay::current.get();
  // With neither a layer nor a hub there is nowhere to hover, and nothing is lost, since Show has
  // already granted the content.
  if (!layer && !hub) return;
  for (int index = 0; index < std::ssize(kItems); ++index) {
    UnlockAreasBoxItmeAni& flight = layer ? layer->AddItemAni(*layer->animationParent)
                                          : hub->PanelFlights().Spawn("item", UnlockAreasBoxItmeAni::Build);
    flight.object().SetWorldPosition(box->WorldPosition());
    flight.target = layer ? layer->nodes.at(index).get() : &hub->ChestNode(index);
    // The items rise one after another: the first at once, the eighth after 7 × .04 = .28 seconds.
    flight.stopTime = index * kRiseInterval;
    flight.image->SetPicture(newImagereward::GetRewardSprite(kItems[index]));
    kItems[index] == item::kCoins ? flight.ShowCoins(kCoins) : flight.ShowCount("×2");
    items.push_back(flight);
  }
}

void BoxAnimationPanel::CloseThis() {
  Close();
  SendItemsHome();
}

// The hub's top bar counts up to the coins as they land, and its play button takes the boosters.
void BoxAnimationPanel::SendToHub(UnlockAreasBoxItmeAni& item, float delay) {
  // Only boosters use the delay. The coins leave at once, as a swarm that takes the place of the
  // hovering item.
  if (!item.ShowsCoins()) return item.SendTo(HubDisplay::current->ItemTarget(), delay);
  FlyCoinsToHub(item.image->object().WorldPosition());
  item.object().Destroy();
}

void BoxAnimationPanel::FlyCoinsToHub(Vec2 from) {
  HubDisplay& hub = *HubDisplay::current;
  for (int coin = 0; coin < kHubCoinFlyers; ++coin) {
    // The flyers belong to the hub and not to this panel, so they can finish their flight after it
    // has closed.
    Object& flyer = kit::Box(hub.PanelFlights()).Icon("icons/coin", kHubCoinSide).object();
    flyer.SetWorldPosition(from);
    tween::MoveWorld(flyer, hub.CoinTarget(), kHubCoinFlight)
        .WithDelay(coin * kHubCoinInterval)
        .WithEase(Ease::kInQuad)
        .OnComplete({&flyer, [&flyer] {
                       AudioManage::Play2DME("ui_coin_reward");
                       flyer.Destroy();
                     }});
  }
  // The last of the ten coins leaves after .9 seconds and lands at 1.7; the bar is given .8 + 10 ×
  // .1 = 1.8 seconds.
  hub.RefreshAnim(kHubCoinFlight + kHubCoinFlyers * kHubCoinInterval);
}

// Items that were left hovering would hold the home's lock for good.
void BoxAnimationPanel::Hide() {
  SendItemsHome();
  MyUIBase::Hide();
}

void BoxAnimationPanel::SendItemsHome() {
  for (int index = 0; index < std::ssize(items); ++index) {
    // An item that is gone or no longer running is passed over, but its index still counts for the
    // delay of those behind it.
    if (!items[index] || !items[index]->IsRunning()) continue;
    if (AnimationLayer::animationLayer || !HubDisplay::current) {
      items[index]->SendHome(index * kLeaveInterval);
    } else {
      SendToHub(*items[index], index * kLeaveInterval);
    }
  }
  // Emptied so that a Hide after CloseThis finds nothing to send a second time.
  items.clear();
}

void BoxAnimationPanel::GoldAnimation() {
  // The animation layer must exist here, unlike in the flights above, which can do without it.
  const AnimationLayer& layer = *AnimationLayer::animationLayer;
  for (const auto& [animator, state] : {std::pair{layer.bar, "Menu_Scene_UnlockItem_HideBar 1"},
                                        {layer.menu, "Menu_Scene_UnlockItem_HideUI 1"}}) {
    // StarMapPanel::HoldHome switches these two animators off, and a state played on them needs
    // them running.
    animator->SetEnabled(true);
    animator->SetSpeed(1);
    animator->Play(state);
  }
}

}  // namespace tilva
