/*
 * Dresses an object with the rig and clips found under its own name in a table, and reports taps
 * on unlocked skins through a shared signal.
 */
#include "home/widgets/rig_items.h"

#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/tables.h"
#include "foundation/widgets/anim_skelo.h"

namespace tilva {
namespace {

constexpr float kChestButtonScale = .6f;

}  // namespace

void SkeloAnimItem::OnCreate() {
  using enum DataSkeloType;
  // Copies may carry "(Clone)" in their names, which has to go before the lookup.
  const TableRow& row = DataSkelo::Instance().dDataObj().At(ReplaceAll(object().name(), "(Clone)", ""));
  Rig& rig = AnimSkelo::AddToNode(object(), row[SkeloAnimName]);
  if (isUi && boxui) object().SetScale(kChestButtonScale);
  // A row without a clip still gets its rig and button scale, as both come earlier.
  if (row[Anim].empty()) return;
  rig.Set(0, row[Anim], row[Loop] == "1");
  if (isUi) return;
  if (!row[Layer].empty()) object().SetSorting(object().EffectiveSorting().layer, ParseInt(row[Layer]));
  if (!dijiStr.empty()) rig.Queue(0, dijiStr, true);
}

void SkinItem::ClickSkin() {
  AudioManage::Bt();
  if (!lockObj->IsActiveInScene()) played_with_cat();
}

}  // namespace tilva
