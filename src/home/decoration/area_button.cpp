/*
 * Drives the decoration's button: it works out the next step from the stored area, item index and
 * star count, draws the button for that step, and takes it on a click. UpdateState picks the state
 * and ends in UpdateDisplay, while Click works from the stored progress rather than from `state`.
 * A purchase is a chain of flights: BuyItem sends the stars, SparkleToItem follows as the last
 * star lands, and ItemBought stores the progress and spends the stars. The AddControl at the start
 * of the chain is matched by one RemoveControl, in ItemBought or, after a rest, in Release.
 */
#include "home/decoration/area_button.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "foundation/widgets/progress_bar.h"
#include "home/arrival/home_guide.h"
#include "home/counters/star.h"
#include "home/data/home_data.h"
#include "home/decoration/area_flights.h"
#include "home/decoration/areas_page.h"
#include "home/decoration/backgrounds.h"
#include "home/decoration/decoration_state.h"
#include "home/decoration/level_map_page.h"
#include "home/pager/pages.h"
#include "home/star_map/map_chest_panel.h"

namespace tilva {
namespace {

// Seconds between the starts of two stars: for a price of 3 they wait 0, .3 and .6 seconds.
constexpr float kStarInterval = .3f;
/// After the last item that the stars pay for, before the next panel.
constexpr float kRestSeconds = 2;
/// The curves bend this many tenths of the screen's height aside.
constexpr Vec2 kStarBend{-2, -2};
constexpr Vec2 kSparkleBend{-3, 3};

/// A tenth of the screen's height, in the world.
float Unit() { return Pages::pages->object().WorldRect().size().y / 10; }

Object& FlightParent() { return Pages::pages->object(); }

}  // namespace

AreaButton& AreaButton::Build(Object& place) {
  auto& button = place.Add<AreaButton>();
  const auto face = kit::Box(place).PictureButton("area_button", "ui/button_orange",
                                                  {&button, &AreaButton::Click}, kAreaButtonSize);
  face.Icon("home/star_map", 110).At(-100, 22);
  button.nameNode = face.Label("", 36, 190).At(50, 44).object();
  const auto bar = face.Bar({250, 48}, kit::Tone::kBlue).At(0, -50);
  button.progress = bar;
  bar.Icon("icons/star", 64).At(-125, 2);
  button.box = face.Icon("home/map_chest", 120).At(60, -20).Pulsing().object();
  button.redDot = face.RedDot("!", 56).At(150, 84).object();
  button.animator = place.Add<Animator>("home/area_button");
  return button;
}

// The name's place is read before the first UpdateState, because UpdateDisplay moves the name in
// some states and the place given in Build would be lost.
void AreaButton::OnStart() {
  nameOriginPosition = nameNode->LocalPosition();
  decoration::JoinLevelMapPage({this, &AreaButton::UpdateState});
  UpdateState();
}

void AreaButton::UpdateState() {
  const int area = decoration::Area();
  const int index = decoration::Index();
  const int stars = UserData::DB_NewStar.Get();
  // Tested first, so that prices and chests are looked up only for areas below kAreas.
  if (area >= decoration::kAreas) {
    state = State::completed;
  } else if (index < decoration::ItemCount(area)) {
    const int price = decoration::Prices(area)[index];
    state = stars >= price ? State::unlockItem : State::getStar;
    // With 3 stars for a price of 5 the bar stands at .6 and the state is getStar. With 7 stars
    // the bar is held at 1, the count at 5, and the state is unlockItem.
    progress->SetValue(stars < price ? static_cast<float>(stars) / static_cast<float>(price) : 1);
    progress->SetBOutOfAText(price, std::min(stars, price));
  } else if (!decoration::IsBoxOpened(area)) {
    state = State::getBox;
  } else {
    // Everything is bought and the chest is open. The last area has none after it, so it counts as
    // completed although Area() is still below kAreas.
    state = area < decoration::kAreas - 1 ? State::unlockScene : State::completed;
  }
  UpdateDisplay();
}

void AreaButton::UpdateDisplay() {
  const int area = std::min(decoration::Area(), decoration::kAreas - 1);
  nameNode->Get<Label>()->SetText(state == State::completed     ? Text("All done")
                                  : state == State::unlockScene ? Text("Next area")
                                                                : Text("Area" + std::to_string(area + 1)));
  const bool buying = state == State::getStar || state == State::unlockItem;
  progress->object().SetActive(buying);
  nameNode->SetActive(state != State::getBox);
  // The name keeps its built place while the bar shows below it, and moves to the middle when it
  // stands alone.
  nameNode->SetLocalPosition(buying || state == State::getBox ? nameOriginPosition : Vec2{0, 0});
  redDot->SetActive(state == State::unlockItem || state == State::getBox || state == State::unlockScene);
  box->SetActive(state == State::getBox);
}

void AreaButton::Click() {
  Buttons::Click();
  // The guide hears of the click even when the decoration is off.
  if (Main_Guide::self) Main_Guide::self->ClickAreaButton();
  if (!decoration::IsOn()) return;
  const int area = decoration::Area();
  const int index = decoration::Index();
  if (area < decoration::kAreas) {
    if (index < decoration::ItemCount(area)) {
      const int price = decoration::Prices(area)[index];
      if (UserData::DB_NewStar.Get() < price) {
        MyUiManager::OpenUI<GetStarPanel>();
      } else {
        BuyItem(area, index, price);
      }
    } else if (!decoration::IsBoxOpened(area)) {
      // The panel grants the chest in this frame, so the flag and the reward are stored together.
      MyUiManager::OpenUI<BoxAnimationPanel>();
      decoration::SetBoxOpened(area, true);
      if (AreasPage::areasPage) AreasPage::areasPage->UpdateScene();
    } else if (area < decoration::kAreas - 1) {
      // The area moves on before the refresh. No item was bought, so -1 is passed where ItemBought
      // passes an item's index.
      SimulateData::simulateData->ToNextBackground(area);
      if (SimulateData::simulateData->currentBackground)
        SimulateData::simulateData->currentBackground->RefreshUnlock(-1);
    }
  }
  // Brings the button up to date after the chest or a new area. A purchase with flights has stored
  // nothing yet at this point; ItemBought updates the button again when it ends.
  UpdateState();
}

// The stars leave one after another and only the last one carries the callback, so the purchase
// goes on once, when all have landed. That needs a price of at least 1.
void AreaButton::BuyItem(int area, int index, int price) {
  Pages::pages->AddControl();
  const Vec2 from = Star::star->icon->WorldPosition();
  const Vec2 to = object().WorldPosition();
  for (int star = 0; star < price; ++star) {
    UI_StarToArea& flight = UI_StarToArea::Build(FlightParent());
    flight.New(from, from + kStarBend * Unit(), to, static_cast<float>(star) * kStarInterval);
    if (star == price - 1)
      flight.end = {this, [this, area, index, price] { SparkleToItem(area, index, price); }};
  }
}

// An item with no objects, or a background that is missing, gets no sparkle: the purchase goes on at once.
void AreaButton::SparkleToItem(int /*area*/, int index, int price) {
  const UI_Backgrounds* background = SimulateData::simulateData->currentBackground.get();
  const bool has_objects = background && index < decoration::kMostItems && !background->items[index].empty();
  if (!has_objects) return ItemBought(index, price);
  const Vec2 from = object().WorldPosition();
  const auto& parts = background->items[index];
  // One sparkle for each object of the item, all starting together. Only the last carries the
  // callback, so ItemBought runs once however many objects there are.
  for (int k = 0; k < std::ssize(parts); ++k) {
    UI_AreaToItem_Effect& flight = UI_AreaToItem_Effect::Build(FlightParent());
    flight.New(from, from + kSparkleBend * Unit(), parts[k]->WorldPosition(), 0);
    if (k == std::ssize(parts) - 1) flight.end = {this, [this, index, price] { ItemBought(index, price); }};
  }
}

void AreaButton::ItemBought(int index, int price) {
  // The index and the stars must both change before UpdateState, which reads the two to choose the
  // next step.
  decoration::SetIndex(index + 1);
  Star::star->UseStar(price);
  if (SimulateData::simulateData->currentBackground)
    SimulateData::simulateData->currentBackground->RefreshUnlock(index);
  UpdateState();
  if (AreasPage::areasPage) AreasPage::areasPage->UpdateProgress();
  // If stars are lacking or all is done, control returns at once. Otherwise the next step can be
  // taken already, so control is held for kRestSeconds more and Release gives it back before it
  // calls openui.
  if (state != State::getStar && state != State::completed) return Pages::pages->RemoveControl();
  After(kRestSeconds, {this, &AreaButton::Release});
}

void AreaButton::Release() {
  Pages::pages->RemoveControl();
  tlivamatchAPI::openui();
}

}  // namespace tilva
