/*
 * Fills the areas page with one card for each area and keeps the cards in step with the
 * decoration's progress. OnStart makes room for the cards and GenerateCard builds them, then
 * UpdateScene sets what each card shows and UpdateProgress sets the bar of the current one. The
 * update methods use the cards without a null check, so GenerateCard must have run before them. A
 * card's view button leads through Area_View_Button to the full-screen viewer.
 */
#include "home/decoration/areas_page.h"

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"
#include "foundation/widgets/progress_bar.h"
#include "home/decoration/background_viewer.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

constexpr Vec2 kCardSize{940, 940};
constexpr float kPictureSide = 640;
constexpr Color kGrey = Color::Hex(0x8896a8);
constexpr char kStarMapKey[] = "tilvaMAPID";

SceneCard& BuildCard(Object& parent, int area) {
  Object& object = parent.AddChild("card").SetSize(kCardSize);
  object.SetAnchor(anchor::kTop).SetPivot(anchor::kTop);
  auto& card = object.Add<SceneCard>();
  const kit::Box box(object);
  box.Picture("ui/row", kCardSize);
  // Hidden parts are the ones that UpdateScene turns on; as built, a card shows the locked look.
  card.colorsBack = box.Picture("ui/row_picked", kCardSize).Hidden().object();
  card.cardName = box.Heading("", 60, 760).At(0, 400);
  card.sprite = StarMap(area).Card();
  card.scenePhoto = box.Picture(card.sprite, Vec2(kPictureSide)).At(0, 20);
  card.lockImage = box.Icon("ui/lock", 200).At(0, 20).object();
  const auto bar = box.Bar({620, 70}).At(0, -380);
  card.progress = bar;
  card.completed = box.Icon("ui/tick", 150).At(330, 330).Hidden().object();
  auto& button = object.AddChild("viewer").Add<Area_View_Button>();
  button.id = area;
  const Ref<Area_View_Button> viewer = button;
  // The visible button only forwards to Area_View_Button, which reads its `id` at the click, so
  // the id may still be changed after the card is built.
  const auto view =
      box.Button("view", Text("View"), [viewer] { viewer->Click(); }, kit::Tone::kBlue, {360, 120});
  view.At(0, -380).Hidden();
  card.viweButton = button;
  card.view = view.object();
  return card;
}

}  // namespace

void SceneCard::ProgressUpdate() {
  // The card takes on its finished look only when the two counts, which UpdateProgress stores, are
  // equal.
  if (targetUnlockCount != nowUnlockCount) return;
  completed->SetActive(true);
  view->SetActive(true);
  progress->object().SetActive(false);
}

void SceneCard::ShowPicture(bool in_colour) {
  scenePhoto->SetPicture(sprite);
  scenePhoto->SetColor(in_colour ? kWhite : kGrey);
}

void Area_View_Button::Click() {
  Buttons::Click();
  if (UI_Display_Background::viewer) UI_Display_Background::viewer->Display(id);
}

AreasPage::AreasPage() : SidePage(Text("Areas")) {
  const kit::Box body_box(*body);
  Object& view = body_box.Group("scroll").object();
  scroll = view.Add<ScrollView>(Axes::kVertical);
  content = scroll->content();
  cardParent = content;
}

void AreasPage::OnStart() {
  // One slot more than there are areas; the last stays null, and the loops over areas stop before
  // it.
  cards.assign(decoration::kAreas + 1, nullptr);
  // The height without cards is read once, before any are built. GenerateCard starts from it each
  // time, so building again doesn't make the list longer.
  beforeHeight = content->Size().y;
  GenerateCard();
}

void AreasPage::GenerateCard() {
  for (const Ref<SceneCard>& card : cards) {
    // On the first run the slots are still null; on a later one the old cards go before new ones
    // take their slots.
    if (card) card->object().DestroyNow();
  }
  for (int area = 0; area < decoration::kAreas; ++area) {
    SceneCard& card = BuildCard(*cardParent, area);
    cards[area] = card;
    card.cardName->SetText(Text("Area" + std::to_string(area + 1)));
    card.viweButton->id = area;
    card.count = decoration::ItemCount(area);
    // Cards hang downwards from the top, one pitch apart: area 2 sits at -2000, and the content is
    // then 3000 higher than `beforeHeight`.
    card.object().SetAnchoredPosition({0, -kCardPitch * static_cast<float>(area)});
    content->SetSize({content->Size().x, beforeHeight + kCardPitch * static_cast<float>(area + 1)});
  }
  UpdateScene();
  UpdateProgress();
}

void AreasPage::UpdateScene() {
  const int current = decoration::Area();
  for (int area = 0; area < decoration::kAreas; ++area) {
    SceneCard& card = *cards[area];
    // An area out of reach only gets the grey picture; its lock and bar stay as they are, so a
    // card that was once opened isn't locked again here.
    if (area > current) {
      card.ShowPicture(false);
      continue;
    }
    // Earlier areas count as done without a look at their chest; the current one is done only when
    // its chest is open, not when its last item is bought.
    const bool done = area < current || decoration::IsBoxOpened(area);
    card.view->SetActive(done);
    card.completed->SetActive(done);
    card.progress->object().SetActive(!done);
    card.colorsBack->SetActive(true);
    card.lockImage->SetActive(false);
    card.ShowPicture(true);
  }
}

void AreasPage::UpdateProgress() {
  const int current = decoration::Area();
  // When all areas are behind the player, the number can be kAreas, which has no card to update.
  if (current < 0 || current >= decoration::kAreas) return;
  SceneCard& card = *cards[current];
  card.nowUnlockCount = decoration::Index();
  card.targetUnlockCount = card.count;
  // With 4 of 8 items bought the bar stands at .5.
  card.progress->DirectSetValue(static_cast<float>(card.nowUnlockCount) / static_cast<float>(card.count),
                                false);
}

void AreasPage::CompletedScene() {
  // Goes by the stored map number, not by decoration::Area() as the other updates do, and ignores
  // a number that has no card.
  const int map = services().store.GetInt(kStarMapKey);
  if (map < 0 || map >= decoration::kAreas) return;
  SceneCard& card = *cards[map];
  card.progress->object().SetActive(false);
  card.view->SetActive(true);
  card.completed->SetActive(true);
}

}  // namespace tilva
