// How the special board objects are made on their pieces, and what they share.

#include "legacy_board/objects/board_objects.h"

#include <functional>

#include "engine/core/object.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"

namespace tilva::legacy {
namespace {

constexpr float kEffectSeconds = 2;
constexpr int kBlockField = 1;

/// A kind of object: its keys, its template, and how it is bound to its piece once made.
struct Kind {
  std::function<bool(const std::string&)> keys;
  Template MyResources::*art;
  bool anchorOnly;
  std::function<void(Obj&, Object&)> bind;
};

std::function<bool(const std::string&)> Is(std::string_view key) {
  return [key](const std::string& given) { return given == key; };
}

template <class T>
std::function<void(Obj&, Object&)> Into(Ref<T> Obj::*field) {
  return [field](Obj& piece, Object& made) { piece.*field = made.Get<T>(); };
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {Is("CM"), &MyResources::obj_Strawberry, true, Into(&Obj::strawberryObj)},
      {Is("NPANZI"), &MyResources::obj_Panzi, true, Into(&Obj::_Obj_panzi)},
      {Is("NBQL"), &MyResources::obj_BLQ, true, Into(&Obj::_Obj_blp)},
      {Is("NTM"), &MyResources::obj_TM, true, Into(&Obj::_Obj_TM)},
      {Is("NCX"), &MyResources::obj_CX, true,
       [](Obj& piece, Object& made) {
         piece._Obj_CX = made.Get<Obj_CX>();
         piece._Obj_CX->x = piece.data.row();
         piece._Obj_CX->y = piece.data.col();
       }},
  };
  return kinds;
}

/// The mark of a cell in a 2×2 block, read safely: "1" is the anchor.
std::string BlockMark(int row, int col) {
  const LevelManager* level = LevelManager::instance;
  if (level == nullptr) return {};
  const auto* cell = level->obj.Find(row, col);
  if (cell == nullptr) return {};
  const auto fields = Split(*cell, "#");
  return fields.size() > kBlockField ? std::string(fields[kBlockField]) : std::string();
}

bool IsTwoByTwo(const std::string& key) {
  constexpr std::string_view kKeys[] = {"CM", "NPANZI", "NBQL", "NYS", "NBP", "NNW", "NTM", "NCX", "NTGH"};
  return std::ranges::find(kKeys, key) != std::end(kKeys);
}

}  // namespace

void FillObjectTemplates(MyResources& art) {
  art.obj_Strawberry = BuildStrawberryBasket;
  art.obj_Panzi = BuildPlateStack;
  art.obj_BLQ = BuildGlassStack;
  art.obj_TM = BuildPiggy;
  art.obj_CX = BuildGrassCrate;
}

bool InitBoardObject(Obj& piece, const std::string& key, int row, int col) {
  const MyResources* art = MyResources::instance;
  for (const Kind& kind : Kinds()) {
    if (!kind.keys(key)) continue;
    if (kind.anchorOnly && BlockMark(row, col) != "1") return true;
    const Template& build = art ? art->*kind.art : Template{};
    if (!build || !piece.otherObj) return false;
    Object& made = SpawnCopy(*piece.otherObj, key, build);
    if (IsTwoByTwo(key)) {
      // To the block's centre, whatever the piece's own scale.
      const float scale = piece.object().scale().x;
      made.SetLocalPosition({0.5f / scale, -0.5f / scale});
    }
    kind.bind(piece, made);
    return true;
  }
  return false;
}

void SetBoardObjectsOrder(Obj& piece, int order) {
  if (piece.strawberryObj) piece.strawberryObj->SetHightLayer(order);
  if (piece._Obj_panzi) piece._Obj_panzi->SetHightLayer(order);
  if (piece._Obj_blp) piece._Obj_blp->SetHightLayer(order);
  if (piece._Obj_TM) piece._Obj_TM->SetHightLayer(order);
  if (piece._Obj_CX) piece._Obj_CX->SetHightLayer(order);
}

void GoalFlight(const std::string& key, Vec2 position) {
  GameUI* screen = GameUI::instance;
  FlyGeneration* flights = FlyGeneration::instance;
  if (screen == nullptr || flights == nullptr) return;
  for (const Ref<TargetItem>& item : screen->newtargetObjList) {
    if (item && item->key == key && item->numberint > 0) {
      flights->NewFlyObj(LevelManager::levelsType, position, {}, key, item.get(), nullptr, 0);
      return;
    }
  }
}

void ShowEffect(const Template& effect, Vec2 position, bool unscaled) {
  FxGeneration* fx = FxGeneration::instance;
  if (!effect || fx == nullptr || !fx->fxParent) return;
  Object& copy = SpawnCopy(*fx->fxParent, "object effect", effect);
  copy.SetWorldPosition(position);
  if (unscaled) copy.SetScale(1);
  copy.Destroy(kEffectSeconds);
}

bool SeenBlast(std::string& removeIDstr, bool skillRemove, const std::string& skillid) {
  if (!skillRemove || skillid.empty() || skillid == "0") return false;
  if (Contains(removeIDstr, skillid)) return true;
  removeIDstr += skillid;
  return false;
}

}  // namespace tilva::legacy
