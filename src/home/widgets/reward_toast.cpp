/*
 * Shows a claimed reward that rises, fades and then destroys its own object, so its maker need not
 * remove it. Build() creates the picture and the label that Set() fills in.
 */
#include "home/widgets/reward_toast.h"

#include <algorithm>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/sound/board_sounds.h"
#include "home/counters/gold.h"
#include "home/flights/reward_cards.h"

namespace tilva {
namespace {

constexpr float kRiseSpeed = 200;
constexpr float kFadeSeconds = .3f;

}  // namespace

UI_Display_GetItem& UI_Display_GetItem::Build(Object& object) {
  auto& toast = object.Add<UI_Display_GetItem>();
  const kit::Box box(object);
  box.Icon("ui/glow", 260).At(-70, 0);
  toast.item = box.Icon({}, 140).At(-70, 0);
  toast.countText = box.Label("", 64, 200).At(100, 0);
  return toast;
}

void UI_Display_GetItem::Set(int id, int count) {
  item->SetPicture(newImagereward::GetRewardSprite(id));
  countText->SetText(ItemAmountText(id, count));
  // The check on Gold::gold lets the toast appear where there is no gold counter.
  if (!Ulti::getpidfortime(id) && Gold::gold) Gold::gold->UpdateGold();
  AudioManager::PlayAudio("task_check");
}

void UI_Display_GetItem::OnUpdate() {
  endTime -= DeltaTime();
  object().SetLocalPosition(object().LocalPosition() + Vec2(0, kRiseSpeed * DeltaTime()));
  // The quotient stays above 1 until the last .3 seconds, so the toast is opaque for .7 seconds
  // and then fades: with .15 seconds left, alpha is .5.
  object().SetAlpha(std::clamp(endTime / kFadeSeconds, 0.f, 1.f));
  if (endTime <= 0) object().Destroy();
}

}  // namespace tilva
