/*
 * Builds a level's floor tiles, collect pieces, portals and border from its cell keys, then
 * answers the questions that falling and refilling ask about cells. `Init` has to run first,
 * because it sizes and fills the grids that those answers read. Questions about free cells also
 * look at the piece board, so they reflect the moment of the call and are not stored. A second
 * group of methods raises one cell's layers for the guide and lowers them again.
 */
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/legacy_level.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/my_resources.h"

namespace tilva::legacy {
namespace {

constexpr int kFloorOrder = -15;
constexpr int kDownOrder = -10;
constexpr int kPortalOrder = 5;

// The child's name matters: the `SetOrerinLayer` methods find the picture again as "Img".
Sprite& AddImg(Object& parent, const Picture& picture) {
  Sprite& sprite = AddSprite(parent, "Img", picture);
  sprite.object().SetScale(DataManager::gridSize);
  return sprite;
}

/// A special that the guide lights shows its own picture.
void ShowSpecialPicture(LegacyLevel& level, Obj& piece) {
  // L and T specials share one picture, and any other kind keeps the one it has. The caller must
  // have checked that `img` is set.
  const MyResources& art = *level.myResources;
  switch (piece.data.skillType) {
    case SkillType::X_SKILL:
      piece.img->SetPicture(art.GetSkillImg_X());
      break;
    case SkillType::H_SKILL:
      piece.img->SetPicture(art.GetSkillImg_H());
      break;
    case SkillType::V_SKILL:
      piece.img->SetPicture(art.GetSkillImg_V());
      break;
    case SkillType::C_SKILL:
      piece.img->SetPicture(art.GetSkillImg_C());
      break;
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      piece.img->SetPicture(art.GetSkillImg_L());
      break;
    default:
      break;
  }
}

}  // namespace

bool FloorFlag(const std::string& key, int column) {
  return DataGameFloor::Instance().Flag(key, static_cast<DataGameFloorType>(column));
}

void FloorObj::InitFloorObj(int row, int col, const std::string& key) {
  object().SetName(fmt::format("{}_{}_{}", key, row, col));
  floor = {key, FloorKind(key), {row, col}};
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  // The parity of row plus column makes a chequered floor: cell (2, 3) takes picture 1 and (2, 4)
  // picture 0.
  AddImg(object(), ownLevel().myResources->GetFloorImg((row + col) % 2));
  SetOrerinLayer(kFloorOrder);
}

void FloorObj::SetOrerinLayer(int order) {
  if (Object* picture = object().Find("Img")) picture->SetSorting(Layer::kGrid, order);
}

GridGeneration::GridGeneration(Object& floorParent, Object& collectParent, Object& edgeParent,
                               Object& chuansongParent)
    : floorParent(&floorParent),
      collectParent(&collectParent),
      edgeParent(&edgeParent),
      chuansongParent(&chuansongParent) {}

void GridGeneration::OnCreate() { ownLevel().gridGeneration = this; }

void GridGeneration::Init() {
  LevelManager& level = *ownLevel().levelManager;
  const int rows = level.GribVisibleSize.height;
  const int cols = level.GribVisibleSize.width;
  // Cells start out null or zero, and the queries below read that as no tile, no piece and no
  // portal.
  floorObjArray = Grid<Ref<FloorObj>>(rows, cols);
  collectArray = Grid<Ref<CollectObj>>(rows, cols);
  portal_Data_A = Grid<char>(rows, cols);
  portal_Data_B = Grid<int>(rows, cols);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const std::string key = ownLevel().levelManager->GetfloorKey_0(row, col);
      // This is noted before the null test because a spawn hole may have no tile, and `checkD`
      // counts only those without one.
      if (FloorKind(key) == kinds::kSpawnHole) level.IsDownFloorHasD = true;
      if (!FloorFlag(key, static_cast<int>(DataGameFloorType::isnull))) {
        FloorObj& tile = floorParent->AddChild("floor").Add<FloorObj>();
        tile.ShareLevel(*this);
        floorObjArray.at(row, col) = tile;
        tile.InitFloorObj(row, col, key);
      }
      const std::string collect = level.collect.at(row, col);
      // A piece that covers several cells is created once, from the cell whose second field passes
      // `AnchorsAnimal`. `InitCollectCream` then enters it in the others.
      if (!KindOf(CellField(collect, 0), KeyLayer::Collect).Is(Family::Empty) &&
          AnchorsAnimal(CellField(collect, 1))) {
        CollectObj& piece = collectParent->AddChild("collect").Add<CollectObj>();
        piece.ShareLevel(*this);
        piece.InitCollectCream(row, col, CellField(collect, 0));
      }
    }
  }
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const PortalCell portal = PortalOf(level.chuansong.at(row, col));
      if (!portal.any) continue;
      const int group = portal.group;
      const Vec2 position = DataManager::GetPositionByRowCol(ownLevel(), row, col);
      const auto mark = [&](std::string_view picture) {
        AddImg(chuansongParent->AddChild("portal").SetLocalPosition(position), Picture(picture))
            .object()
            .SetSorting(Layer::kGrid, kPortalOrder);
      };
      // An exit counts only where the floor is of the exit kind as well; an entry needs no such
      // floor. The two tests are separate, so one cell can be both.
      if (portal.exit && ownLevel().levelManager->FloorKindAt(row, col) == kinds::kExit) {
        portal_Data_A.at(row, col) = 1;
        auto& exits = portal_Dic_A[group];
        if (std::ranges::find(exits, Vec2i{row, col}) == exits.end()) exits.push_back({row, col});
        mark("legacy/portal_out");
      }
      if (portal.entry) {
        // The group number itself is stored, with 0 meaning no entry, so only groups from 1
        // upwards work in `PD_portal_B`.
        portal_Data_B.at(row, col) = group;
        auto& entries = portal_Dic_B[group];
        if (std::ranges::find(entries, Vec2i{row, col}) == entries.end()) entries.push_back({row, col});
        mark("legacy/portal_in");
      }
    }
  }
  // The border comes after the tile loops, as it needs the neighbours above and to the right too.
  EdgeInit();
  if (LevelManager::levelsType == LevelsType::_4 && ownLevel().myResources->h_Wave) {
    SpawnCopy(*floorParent, "wave", ownLevel().myResources->h_Wave)
        .SetLocalPosition({0, DataManager::GetPositionByRowCol(ownLevel(), 0, 0).y});
  }
}

// Cells outside the grid answer false, so callers can step over the rim without checking bounds.
bool GridGeneration::HasTile(int row, int col) const {
  const Ref<FloorObj>* tile = floorObjArray.Find(row, col);
  return tile != nullptr && *tile;
}

bool GridGeneration::CheckFloorNull(int row, int col) const { return !HasTile(row, col); }

// The flag alone is not enough here: the cell must also have no tile. The variant with the
// trailing underscore reads just the flag.
bool GridGeneration::CheckFloorIs_MoveDown(int row, int col) const {
  return !HasTile(row, col) && CheckFloorIs_MoveDown_(row, col);
}

bool GridGeneration::CheckFloorIs_MoveDown_(int row, int col) const {
  if (!floorObjArray.Contains(row, col)) return false;
  return FloorFlag(ownLevel().levelManager->GetfloorKey_0(row, col),
                   static_cast<int>(DataGameFloorType::ismovedown));
}

bool GridGeneration::checkD(int row, int col) const {
  return floorObjArray.Contains(row, col) && !HasTile(row, col) &&
         ownLevel().levelManager->FloorKindAt(row, col) == kinds::kSpawnHole;
}

// Row 0 is ruled out first because it has no cell below to drop into. Otherwise the hole can
// deliver only when the tile beneath it exists and is empty.
bool GridGeneration::checkDiaoluoD(int row, int col) const {
  if (!checkD(row, col) || row == 0) return false;
  return HasTile(row - 1, col) && ownLevel().objGeneration->At(row - 1, col) == nullptr;
}

// The walk goes down until it meets a piece, a missing tile or the bottom. Each request goes to
// the front, so lower cells come first: from row 5 with a piece in row 2, the list begins with
// rows 3, 4 and 5, ahead of what it already held.
void GridGeneration::addDownList(int row, int col, RefillRequests& list, int istate) const {
  const ObjGeneration* board = ownLevel().objGeneration;
  for (int r = row; r >= 0 && HasTile(r, col) && board->At(r, col) == nullptr; --r) {
    list.insert(list.begin(), RefillRequest{r, col, istate});
  }
}

bool GridGeneration::PD_portal_A(int row, int col) const {
  return portal_Data_A.Contains(row, col) && portal_Data_A.at(row, col) != 0 &&
         ownLevel().objGeneration->At(row, col) == nullptr;
}

// The index counts from 0 and the groups from 1, so index 0 looks up group 1. `Init` lists exits
// from the bottom row up, so the lowest free one wins. A result of {-1, -1} means that the group
// has no exit or all of them are occupied.
Vec2i GridGeneration::Get_PortalPosA(int index) const {
  const auto exits = portal_Dic_A.find(index + 1);
  if (exits == portal_Dic_A.end()) return {-1, -1};
  for (const Vec2i& exit : exits->second) {
    if (PD_portal_A(exit.x, exit.y)) return exit;
  }
  return {-1, -1};
}

// The question concerns the entry one row above the given cell. For (4, 2), an entry of group 2 at
// (5, 2) asks for exit index 1, which is group 2 again. The top row answers false because nothing
// lies above it.
bool GridGeneration::PD_portal_B(int row, int col) const {
  if (!portal_Data_B.Contains(row + 1, col)) return false;
  const int group = portal_Data_B.at(row + 1, col);
  return group > 0 && Get_PortalPosA(group - 1).x >= 0;
}

// The cell must be on the board: `at` throws outside it. Layers that are absent from the cell are
// skipped.
void GridGeneration::SetGridHightLayer(int row, int col) {
  if (FloorObj* tile = floorObjArray.at(row, col)) tile->SetOrerinLayer(Obj::kGuideOrder);
  if (DownObj* down = ownLevel().downGeneration->downArray.at(row, col))
    down->SetOrerinLayer(Obj::kGuideOrder);
  if (Obj* piece = ownLevel().objGeneration->At(row, col)) {
    if (piece->data.skillType != SkillType::None && piece->img) ShowSpecialPicture(ownLevel(), *piece);
    piece->SetOrderLayer(false, Obj::kGuideOrder);
  }
  if (TopObj* cover = ownLevel().topGeneration->At(row, col)) cover->SetOrderLayer(Obj::kGuideOrder);
}

// Floor and lower pieces return to this file's own orders, board pieces to `kGuideClearedOrder`
// and covers to 0. A picture set by `ShowSpecialPicture` is not changed back.
void GridGeneration::ClearGridHightLayer(int row, int col) {
  if (FloorObj* tile = floorObjArray.at(row, col)) tile->SetOrerinLayer(kFloorOrder);
  if (DownObj* down = ownLevel().downGeneration->downArray.at(row, col)) down->SetOrerinLayer(kDownOrder);
  if (Obj* piece = ownLevel().objGeneration->At(row, col))
    piece->SetOrderLayer(false, Obj::kGuideClearedOrder);
  if (TopObj* cover = ownLevel().topGeneration->At(row, col)) cover->SetOrderLayer(0);
}

}  // namespace tilva::legacy
