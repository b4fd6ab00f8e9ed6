/*
 * Runs the castle's building list, in which unbuilt parts are paid for star by star. CastleManager
 * makes the rows at its start; a row's Castle_part takes the stars from NetGameScene, marks its
 * NowAreasPart built and closes the list. The next opening counts that part and removes its row.
 * The rows share `onBuilding`, which lets one purchase run at a time. NowAreas must have gathered
 * its parts before the manager starts.
 */
#include "home/castle/castle_building.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/text/text.h"
#include "home/castle/castle_shell.h"
#include "home/decoration/scene_display.h"

namespace tilva {
namespace {

constexpr float kEntryTop = -122;
constexpr float kEntryPitch = 137;
constexpr float kStarToButton = 156;
constexpr float kStarSeconds = .2f;
constexpr float kTipSeconds = 1.5f;
constexpr float kRefreshSeconds = .5f;
constexpr int kPathPoints = 10;
constexpr float kPathBend = 80;

// A price of 5 reads "5" and 2.5 reads "2.5". Whole prices go through int because {:g} would write
// 1000000 as "1e+06".
std::string PriceText(float price) {
  const float whole = std::round(price);
  return whole == price ? std::to_string(static_cast<int>(whole)) : fmt::format("{:g}", price);
}

}  // namespace

// The list.

void CastleManager::OnStart() {
  // The list closes by going to scale 0 while its object stays active, so its laid-out scale is
  // kept here for reopening.
  defaultScale = object().scale();
  defaultStarPosition->SetLocalPosition(kStarStart);
  object().SetScale(0);
  const std::vector<Ref<NowAreasPart>>& parts = nowAreas->nowAreasParts;
  for (int index = 0; index < std::ssize(parts); ++index) {
    NowAreasPart& part = *parts[index];
    if (part.isBuild) {
      // Counted at once: nothing else ever would.
      ++finishedTaskCount;
      continue;
    }
    Object& row = object().AddChild("entry");
    defautCastle_part(row);
    // A row stands at the slot of its part's index, built parts included: with index 1 built, the
    // rows of indices 0 and 2 lie at -122 and -396.
    row.SetLocalPosition({0, kEntryTop - kEntryPitch * static_cast<float>(index)});
    Castle_part& entry = *row.Get<Castle_part>();
    entry.icon->SetPicture(part.image->picture());
    // The text key is the picture's name after its folder, so "castle/gate" gives "gate". Without
    // a slash, find returns npos, npos + 1 wraps to 0 and the whole name is used.
    entry.Cname->SetText(
        Text(part.image->picture().name().substr(part.image->picture().name().find('/') + 1)));
    entry.price->SetText(PriceText(part.price));
    entry.targetNowAreasPart = &part;
    entry.button->SetName("buy_" + std::string(part.object().name()));
    castle_Parts.push_back(&entry);
  }
  maxTaskCount = static_cast<int>(parts.size());
  ShowProgress();
}

void CastleManager::ShowProgress() {
  barText->SetText(fmt::format("{}/{}", finishedTaskCount, maxTaskCount));
}

void CastleManager::openCastleAsync() {
  object().SetScale(defaultScale);
  StartSequence(openCastleAsync2());
  StartSequence(UpdateForCastle_partAsync());
}

Sequence CastleManager::openCastleAsync2() {
  co_await Seconds(.04f);
  co_await Seconds(.03f);
}

void CastleManager::closeCastle() { object().SetScale(0); }

void CastleManager::useConstar(Vec2 targetPosition, float /*time*/) {
  Object& spent = object().AddChild("spent_star");
  star(spent);
  const Vec2 from = defaultStarPosition->LocalPosition();
  spent.SetLocalPosition(from);
  std::vector<Vec2> path;
  for (int point = 0; point < kPathPoints; ++point) {
    const float share = static_cast<float>(point) / (kPathPoints - 1);
    // The path bows to the left: the bend is 0 at point 0, -160 at point 4 and about -179 at point
    // 5. At point 9 it would still be -80, so the ends are set to 0 below and the star lands on
    // its target.
    const float bend = -kPathBend * std::sqrt(5.f - std::abs(5.f - static_cast<float>(point)));
    path.push_back(Lerp(from, targetPosition, share) +
                   Vec2(point == 0 || point == kPathPoints - 1 ? 0 : bend, 0));
  }
  Object* flying = &spent;
  tween::Path(spent, std::move(path), kStarFlight).OnComplete({flying, [flying] { flying->Destroy(); }});
}

Sequence CastleManager::UpdateForCastle_partAsync() {
  const auto found = std::ranges::find_if(castle_Parts, [](const Ref<Castle_part>& entry) {
    return entry && !entry->ticked && entry->targetNowAreasPart->isBuild;
  });
  if (found == castle_Parts.end()) co_return;
  // Keeps its own reference, because another refresh may erase from the vector during the wait and
  // leave `found` invalid.
  Ref<Castle_part> entry = *found;
  // A second refresh within the wait must not count it again.
  entry->ticked = true;
  entry->button->SetActive(false);
  entry->tick->SetActive(true);
  ++finishedTaskCount;
  ShowProgress();
  co_await Seconds(kRefreshSeconds);
  std::erase(castle_Parts, entry);
  if (entry) entry->object().Destroy();
}

// An entry.

void Castle_part::clickFunction() { StartSequence(clickFunctionAsync2()); }

Sequence Castle_part::clickFunctionAsync2() {
  NetGameScene& scene = *NetGameScene::Instance;
  CastleManager& manager = *CastleManager::Instance;
  NowAreasPart& part = *targetNowAreasPart;
  if (part.price > static_cast<float>(scene.StarCount)) {
    scene.SetTipTextAsync(Text("星星不足"), kTipSeconds);
    co_return;
  }
  if (manager.onBuilding) {
    scene.SetTipTextAsync(Text("请等待当前任务完成"), kTipSeconds);
    co_return;
  }
  // Set before the first wait, so that a press during the payment finds it set.
  manager.onBuilding = true;
  // Whole stars are paid, so a price of 2.5 takes three, at `paid` 0, 1 and 2; the check above has
  // already turned away a balance of 2.
  for (int paid = 0; part.price > static_cast<float>(paid); ++paid) {
    scene.StarText->SetNumber(--scene.StarCount);
    // The row and the spent star are both children of the list, so the row's local position can
    // serve as the target.
    manager.useConstar(object().LocalPosition() + Vec2(kStarToButton, 0), 0);
    co_await Seconds(kStarSeconds);
  }
  // The last star flies for 0.4 s. The loop's last 0.2 s and these two waits make 0.6 s, so it has
  // landed before the part is drawn built.
  co_await Seconds(kStarSeconds);
  co_await Seconds(kStarSeconds);
  part.SetBuilt(true);
  manager.closeCastle();
  co_await Seconds(.4f);
  co_await Seconds(.8f);
  manager.onBuilding = false;
}

// The castle.

void NowAreasPart::OnCreate() {
  image = object().Get<Sprite>();
  SetBuilt(isBuild);
}

// The flag and the opacity change together here; writing `isBuild` alone leaves the part drawn as
// before.
void NowAreasPart::SetBuilt(bool built) {
  isBuild = built;
  object().SetAlpha(built ? 1 : kUnbuiltAlpha);
}

void NowAreas::OnCreate() {
  // The order found here becomes the order of the list's rows. Parts added to the tree later are
  // not picked up.
  nowAreasParts.clear();
  for (NowAreasPart* part : object().GetAllInTree<NowAreasPart>()) nowAreasParts.push_back(part);
}

void AreasManager::showAreas(int AreasNum) {
  if (AreasNum < 0 || AreasNum >= std::ssize(areases)) return;
  Areas& area = *areases[AreasNum];
  area.object().SetActive(true);
  if (!area.ani) return;
  // The scene is built inactive, so it is switched on before its opening is played.
  area.ani->object().SetActive(true);
  area.ani->OnOpen();
}

}  // namespace tilva
