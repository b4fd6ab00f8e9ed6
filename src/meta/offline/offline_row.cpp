/*
 * Shows one reward, moves it up the queue and starts its claim. The panel gives it a slot through
 * UpdatePosition; the first call places it there, later ones only set target, and OnUpdate walks
 * towards it one slot at a time. A claim that LixianData accepts ends in ShowTaken, which lets the
 * panel hand out the slots again, and that in turn calls Off on this row.
 */
#include "meta/offline/offline_row.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "home/widgets/reward_toast.h"
#include "meta/offline/offline_panel.h"

namespace tilva {
namespace {

using LixianData::Offer;

constexpr float speed = 800;
constexpr float offTime = 1;
constexpr Vec2 kButtonSize{290, 104};
constexpr float kButtonY = -82;

}  // namespace

lixianobj::lixianobj(const LixianData::OfflineReward& reward, lixianPanel& panel)
    : reward_(reward), panel_(panel) {
  const auto card = kit::Box(object().SetActive(false)).Row(kSize).Named("card");
  card.Icon(newImagereward::GetRewardSprite(reward.RewardId), 166).At(0, 58);
  card.Label(std::to_string(reward.Count), 64, 90).At(92, 8);

  const std::string number = std::to_string(reward.indexID);
  // The two buttons and the promise share one place; ResetData shows at most one of them.
  clickbtn = card.Button("claim" + number, Text("Claim"), {this, &lixianobj::clickReward}, kit::Tone::kGreen,
                         kButtonSize)
                 .At(0, kButtonY);
  adsbtn = card.VideoButton("video" + number, Text("Watch"), {this, &lixianobj::clickpayorads}, kButtonSize)
               .At(0, kButtonY);
  const auto promise = card.Well({kButtonSize.x, 84}).At(0, kButtonY);
  promise.Heading(Text("After the video"), 36, 260);
  promise_ = promise;
  ulock = card.Icon("ui/lock", 92).At(anchor::kTopRight, -44, -46);
  animator = object().Add<Animator>("offline/row");
  ResetData();
}

void lixianobj::ResetData() {
  const Offer offer = LixianData::OfferOf(reward_.indexID);
  clickbtn->SetActive(offer == Offer::kClaim);
  adsbtn->SetActive(offer == Offer::kVideo);
  promise_->SetActive(offer == Offer::kAfterVideo);
}

void lixianobj::UpdatePosition(int slot) {
  if (inNode < 0) SetInNode(slot);
  target = slot;
}

void lixianobj::SetInNode(int slot) {
  inNode = slot;
  object().SetLocalPosition(lixianPanel::SlotPosition(slot)).SetActive(true);
  animator->Play("UI_Offline_Item_On");
  UpdateLock();
}

void lixianobj::OnUpdate() {
  if (target >= inNode) return;
  const Vec2 next = lixianPanel::SlotPosition(inNode - 1);
  const Vec2 position = object().LocalPosition();
  const float step = speed * DeltaTime();
  // A step that would reach or pass the next slot lands on it exactly. At 800 a second the 440
  // between two slots side by side take 0.55 seconds.
  const bool arrives = glm::distance(position, next) <= step;
  object().SetLocalPosition(arrives ? next : MoveTowards(position, next, step));
  if (!arrives) return;
  --inNode;
  UpdateLock();
}

void lixianobj::UpdateLock() {
  // Only arriving on slot 0 unlocks the row, so a click while it is still moving there does
  // nothing.
  if (inNode != 0) return;
  locked = false;
  ulock->SetActive(false);
}

void lixianobj::Off() {
  // The panel calls this for taken rows at each UpdatePosition, so off keeps the fade from
  // starting over. A row that never had a slot is inactive and needs no fade.
  if (!object().IsActive() || std::exchange(off, true)) return;
  animator->Play("UI_Offline_Item_Off");
  // By a tween, which goes on while the panel is closed.
  tween::Fade(object(), 0, offTime).OnComplete({this, [this] { object().SetActive(false); }});
}

void lixianobj::clickReward() {
  if (!locked && panel_->IsUpToDate() && LixianData::Claim(reward_)) ShowTaken();
}

void lixianobj::clickpayorads() {
  if (locked || !panel_->IsUpToDate()) return;
  AudioManage::Bt();
  panel_->payorads(*this);
}

void lixianobj::ShowTaken() {
  ResetData();
  panel_->UpdatePosition();
  // The toast hangs on the row's parent, as the row itself fades and is then switched off.
  UI_Display_GetItem& toast = object().parent()->Spawn("toast", UI_Display_GetItem::Build);
  toast.object().SetLocalPosition(object().LocalPosition());
  toast.Set(reward_.RewardId, reward_.Count);
}

}  // namespace tilva
