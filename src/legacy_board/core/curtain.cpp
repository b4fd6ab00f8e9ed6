/*
 * Takes a curtain off the board part by part, keeping the drawn rig, the list of segments and the
 * cover layer in step. Init stores the head and the segments and poses the rig; Sub then handles
 * one hit, taking the last segment of the list while there is one and the head after that. A hit
 * ends by handing the piece in the uncovered cell to the remove manager's check.
 */
#include "legacy_board/core/curtain.h"

#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "foundation/tables/tables.h"
#include "foundation/util/strings.h"
#include "foundation/widgets/anim_skelo.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kCurtainOrder = 1;

}  // namespace

std::string Fx_ChuangLian::TakeName(int parts) { return fmt::format("{:02d}", parts); }
std::string Fx_ChuangLian::RestName(int parts) { return TakeName(parts) + "_static"; }

void Fx_ChuangLian::Init(int parts, std::vector<Ref<TopObj>> segments, TopObj& head) {
  top = head;
  downTop = std::move(segments);
  length = parts;
  const std::string id = ReplaceAll(object().name(), "(Clone)", "");
  const std::string name = DataSkelo::Instance().GetKeyAndType(id, DataSkeloType::SkeloAnimName);
  if (!skeletonAnimation) {
    // The rig's art is drawn for a cell of 100.
    object().SetScale(DataManager::gridSize).SetSorting(Layer::kTop, kCurtainOrder);
    skeletonAnimation = AnimSkelo::AddToNode(object(), name);
  }
  skeletonAnimation->Set(0, RestName(length), false);
}

void Fx_ChuangLian::Sub() {
  if (!top || !skeletonAnimation) return;
  skeletonAnimation->Set(0, TakeName(length), false);
  Vec2i cell;
  TopGeneration* layer = ownLevel().topGeneration;
  if (downTop.empty()) {
    cell = top->top.Position;
    // The slot is cleared only while it still holds this head, so a cover that has replaced it
    // stays.
    if (layer->At(cell.x, cell.y) == top.get()) layer->TopObjArray.at(cell.x, cell.y) = nullptr;
    layer->removeStr_List.erase(top.get());
    layer->RefreshTopData();
    top->object().Destroy(kHeadSeconds);
    top = nullptr;
  } else {
    // Off the list first: the piece it frees can match at once and hit the curtain again.
    const Ref<TopObj> lowest = downTop.back();
    downTop.pop_back();
    cell = lowest ? lowest->top.Position : top->top.Position;
    --length;
    // `length` is already lowered here: from 3 parts the clip "03" plays and the pose "02_static"
    // follows it.
    skeletonAnimation->Queue(0, RestName(length), false);
    if (lowest) {
      // Set around the removal so that IsTaking answers true for this segment when it is asked
      // during DesTopObj.
      taking_ = lowest.get();
      layer->DesTopObj(cell.x, cell.y, "", false);
      taking_ = nullptr;
    }
  }
  ObjGeneration* board = ownLevel().objGeneration;
  if (Obj* piece = board->At(cell.x, cell.y)) {
    ownLevel().removeManager->CheckObj(*piece);
  }
}

}  // namespace tilva::legacy
