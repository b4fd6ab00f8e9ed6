/*
 * Builds the background picture of each area from its star map, scales it to the space it gets,
 * and shows the items bought so far. `BuildBackgroundPicture` names the item groups "01", "02" and
 * so on, and `UI_Backgrounds::OnStart` finds them again by those digits, so the two must agree.
 * After that the items are driven by the saved area and index of the decoration state:
 * `RefreshUnlock` reads both and switches the groups on or off. The templates come from a table
 * that is filled on the first lookup.
 */
#include "home/decoration/backgrounds.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/board_sounds.h"
#include "home/data/home_data.h"
#include "home/decoration/level_map_page.h"
#include "home/pager/pages.h"
#include "home/star_map/star_maps.h"

namespace tilva {
namespace {

/// The bars above and below the background.
constexpr float kTopBar = 180;
constexpr float kBottomBar = 170;
constexpr char kParticleSound[] = "homearea_particle3";

/// Where an item stands in the picture, from its middle, and the side of its picture.
struct Spot {
  Vec2 foot;
  float side;
};
// Twelve spots, as many as the longest price list has items, so with those prices no spot is used
// twice.
constexpr Spot kSpots[] = {
    {{0, -560}, 620},   {{-470, -640}, 440}, {{470, -640}, 440}, {{-300, -320}, 380},
    {{310, -330}, 380}, {{-560, -200}, 340}, {{560, -210}, 340}, {{0, -250}, 300},
    {{-250, -10}, 280}, {{250, -20}, 280},   {{-560, 120}, 260}, {{560, 110}, 260},
};
// The point of a picture that is set on its spot: a side of 320 has it 30 from the edge, a side of
// 620 about 58. Pictures of different sizes thus stand on the ground alike.
constexpr Vec2 kFoot{.5f, 30.f / 320};

constexpr ParticleStyle kGlints{.picture = "ui/sparkle",
                                .burst = 24,
                                .area = {300, 260},
                                .life = {.6f, 1.3f},
                                .size = {40, 90},
                                .growth = .2f,
                                .speed = {120, 420},
                                .drag = 2,
                                .spin = {-160, 160},
                                .color = Color::Hex(0xfff2a0)};

/// The number of an item's object, from its name's first two digits; 0 for none.
int ItemNumber(const std::string& name) {
  // The length is tested first, so a one-letter name is never read past its end. "07" gives 7,
  // while "picture" and "16" give 0, the latter for exceeding `kMostItems`.
  if (name.size() < 2 || !std::isdigit(name[0]) || !std::isdigit(name[1])) return 0;
  const int number = (name[0] - '0') * 10 + (name[1] - '0');
  return number >= 1 && number <= decoration::kMostItems ? number : 0;
}

/// The background of `area`, whose items it hides until they are bought.
void BuildBackground(Object& object, int area) {
  BuildBackgroundPicture(object, area);
  auto& background = object.Add<UI_Backgrounds>();
  // `master` is left unset here: until `Init` names one, `Refresh` fits the picture to the whole
  // screen.
  background.id = area;
  background.rect = object;
}

}  // namespace

void BuildBackgroundPicture(Object& object, int area) {
  object.SetSize(UI_Backgrounds::originSize).SetClips(true);
  const StarMap map(area);
  object.AddChild("picture").Stretch().Add<Sprite>(map.Backdrop()).SetFit(Sprite::Fit::kCover);
  for (int item = 0; item < decoration::ItemCount(area); ++item) {
    const Spot& spot = kSpots[item % std::size(kSpots)];
    // Two digits, counted from 1, because `ItemNumber` reads exactly two: a plain "7" would be
    // passed over, and the item would stay visible from the start.
    Object& group = object.AddChild(fmt::format("{:02}", item + 1));
    group.SetAnchoredPosition(spot.foot);
    // The map's pictures are used in turn: on a map of eight, item 9 takes picture 1.
    Sprite& picture = AddSprite(group, "picture", map.ItemPicture(item % map.size()));
    picture.object().SetSize(Vec2(spot.side)).SetPivot(kFoot);
    // Items past the map's own are its decorations again, seen the other way round.
    if (item >= map.size()) picture.SetFlip(true);
    if (item % 3 == 0) group.AddChild("glints").At(0, spot.side / 2).Add<Particles>(kGlints);
    // Added after the glints, so that they are already among the children when its `OnCreate`
    // looks for particles.
    group.Add<UI_Background_Item>();
  }
}

namespace {

const std::map<std::string, Template, std::less<>>& Backgrounds() {
  // Built once and never freed, so the pointers that `FindBackground` returns stay valid for the
  // whole run.
  static const auto* const backgrounds = [] {
    auto* table = new std::map<std::string, Template, std::less<>>;
    for (int area = 0; area < decoration::kAreas; ++area) {
      (*table)["UI_Background_" + std::to_string(area + 1)] = [area](Object& object) {
        BuildBackground(object, area);
      };
    }
    return table;
  }();
  return *backgrounds;
}

}  // namespace

const Template* FindBackground(std::string_view name) {
  const auto found = Backgrounds().find(name);
  return found == Backgrounds().end() ? nullptr : &found->second;
}

// On a screen wider than the picture's own ratio (about .75) the width alone decides. On a
// narrower one the larger of the two scales wins, so the picture fills the width and may spill
// over the sides. For 1080 by 2400, `by_height` is 2050 / 2048, cut to the limit; with a limit of
// .7 the width's 1080 / 1535 = .704 wins, with a limit of 1 the result is 1.
float BackgroundScale(Vec2 size, float ratio, float width_limit) {
  const float by_height =
      std::min(width_limit, (size.y - kTopBar - kBottomBar) / UI_Backgrounds::originSize.y);
  const float by_width = size.x / UI_Backgrounds::originSize.x;
  const bool wide = ratio > UI_Backgrounds::originSize.x / UI_Backgrounds::originSize.y;
  return wide || (by_width > by_height && ratio <= 1) ? by_width : by_height;
}

void UI_Backgrounds::OnStart() {
  widthClippingLimit = std::min(widthClippingLimit, 1.f);
  Refresh();
  // Children without a number, such as the backdrop, are passed over; those that share a number
  // share a slot and appear together.
  for (Object* child : object().children()) {
    if (const int number = ItemNumber(child->name()); number > 0) items[number - 1].push_back(child);
  }
  // Hidden first because `RefreshUnlock` returns early for another area or when nothing is bought,
  // and would then leave every item showing.
  for (const auto& item : items) {
    for (const Ref<Object>& part : item) part->SetActive(false);
  }
  // -1 matches no item, so what was bought earlier appears without sparkles.
  RefreshUnlock(-1);
  if (SimulateData::simulateData) SimulateData::simulateData->SetBackground(*this);
}

void UI_Backgrounds::Refresh() {
  const Vec2 screen = ScreenSize();
  const Vec2 size = master ? master->Size() : screen;
  // The size may be the master's, but the ratio is always the screen's.
  const float scale = BackgroundScale(size, screen.x / screen.y, widthClippingLimit);
  rect->SetScale(scale);
  if (Pages::pages) Pages::pages->ReadDevisCode();
  // What is left below the picture and the top bar, but at least the bottom bar, negated because
  // it leads downwards. At 1080 by 2400 and a scale of .704 that is 2400 - 1441 - 180 = 779, so
  // -779.
  const float lift = -std::max(kBottomBar, size.y - scale * originSize.y - kTopBar);
  decoration::SetLevelMapPosition(lift);
}

void UI_Backgrounds::RefreshUnlock(int particle) {
  if (decoration::Area() != id) return;
  // The index counts the bought items, so the last of them is one less: an index of 3 shows items
  // 0 to 2. With an index of 0 the method leaves everything as it is.
  const int bought = decoration::Index() - 1;
  if (bought < 0 || bought >= decoration::kMostItems) return;
  for (int k = 0; k < decoration::kMostItems; ++k) {
    for (const Ref<Object>& part : items[k]) {
      part->SetActive(k <= bought);
      // `particle` counts from 0, like `k`. The part is switched on before its particles are
      // started.
      if (k != particle) continue;
      if (auto* item = part->Get<UI_Background_Item>()) item->Play();
    }
  }
}

void UI_Background_Item::OnCreate() {
  // Looks at direct children only.
  for (Object* child : object().children()) {
    if (auto* particles = child->Get<Particles>()) playParticles.push_back(particles);
  }
}

void UI_Background_Item::Play() {
  // The sound belongs to the particles: an item without any appears silently.
  for (const Ref<Particles>& particles : playParticles) {
    particles->Play();
    AudioManager::PlayAudio(kParticleSound);
  }
}

void UI_Back_AutoSize::Refresh() {
  rect->SetScale(master->Size().x / UI_Backgrounds::originSize.x);
  if (Pages::pages) Pages::pages->ReadDevisCode();
}

}  // namespace tilva
