/*
 * Builds one reward card and pays its reward when the button is clicked. What it shows is worked
 * out afresh from the pass's stored state in Resetdata, so whatever changes a claim, a filled
 * level or the VIP purchase must have it called again.
 */
#include "meta/battle_pass/pass_slots.h"

#include <fmt/format.h>

#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/text/text.h"
#include "home/flights/reward_cards.h"
#include "home/widgets/reward_toast.h"
#include "meta/battle_pass/pass_rules.h"

namespace tilva {

namespace pass = tongxingzhengdata;

PassSlot::PassSlot(int level, bool vip)
    : indexmyid(level),
      vip_(vip),
      reward_id_(vip ? pass::table(level).payRewardID : pass::table(level).freeRewardID),
      reward_count_(vip ? pass::table(level).payRewardCount : pass::table(level).freeRewardCount) {
  const auto card = kit::Box(object().SetSize(kSize)).Picture(vip ? "pass/vip_card" : "ui/row", kSize);
  glow_ = card.Rays(240).At(-62, 18);
  card.Icon(newImagereward::GetRewardSprite(reward_id_), 156).At(-62, 14);
  CountText = card.Label(ItemAmountText(reward_id_, reward_count_), 64, 136).At(84, 10);
  yesobj = card.Icon("ui/tick", 116).At(84, 10);
  suoobj = card.Icon("ui/lock", 92).At(anchor::kTopRight, -30, -26);
  const std::string name = fmt::format("{}{}", vip ? "vip" : "free", level);
  clickbtn = card.Button(name, Text("Claim"), {this, &PassSlot::clicklingqubtn}, kit::Tone::kGreen, {240, 96})
                 .At(0, -104);
  // Comes last, since it uses every part built above.
  Resetdata();
}

void PassSlot::Resetdata() {
  const bool locked = vip_ && !pass::checkvip();
  const bool claimed = !locked && pass::checklingquok(indexmyid, vip_);
  const bool waiting = pass::CanClaim(indexmyid, vip_);
  suoobj->SetActive(locked);
  yesobj->SetActive(claimed);
  // The tick stands where the amount does, so one replaces the other.
  CountText->object().SetActive(!claimed);
  clickbtn->SetActive(waiting);
  glow_->SetActive(waiting);
}

void PassSlot::clicklingqubtn() {
  // Claim checks the stored state again, so a click on a button that is out of date pays nothing.
  if (!pass::Claim(indexmyid, vip_)) return;
  Resetdata();
  // From the slot to its row to the list's content: the toast belongs to the list, and the slot
  // must stay two levels below it.
  Object& list = *object().parent()->parent();
  UI_Display_GetItem& toast = list.Spawn("toast", UI_Display_GetItem::Build);
  toast.object().SetWorldPosition(object().WorldPosition());
  toast.Set(reward_id_, reward_count_);
}

}  // namespace tilva
