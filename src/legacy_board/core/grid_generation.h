#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/core/obj_kind.h"
#include "legacy_board/core/refill_request.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

enum class EdgeType { Interior, Line, OutSide };
enum class CornerDirectionType { Left, Top, Right, Bot };
enum class EdgeABType { A, B };

/// The tile of one playable cell.
class FloorObj final : public Component, public LevelPart<FloorObj> {
 public:
  struct Floor {
    std::string Key;
    ObjKind kind;
    Vec2i Position;
  };

  void InitFloorObj(int row, int col, const std::string& key);
  void SetOrerinLayer(int order);

  Floor floor;
};

/// A piece of the board's border.
class EdgeObj final : public Component, public LevelPart<EdgeObj> {
 public:
  void InitEdge(int row, int col, EdgeType type, CornerDirectionType direction, EdgeABType half);

  float edgeSzie = 0.456f;

 private:
  void OnCreate() override;
};

/// A piece of the collect layer, which may cover several cells.
class CollectObj final : public Component, public LevelPart<CollectObj> {
 public:
  struct CollectData {
    std::string Key;
    Vec2i Position;
    int i_Num = 0;
    int direction = 0;
    int imgIndex = 0;
  };

  void InitCollectCream(int row, int col, const std::string& key);
  /// The cells it covers, its anchor first.
  const std::vector<Vec2i>& GetPosList();
  /// No covered cell holds ice.
  bool PD_IsClear();
  Vec2 GetImgPostion() const;
  void SetOrerinLayer(int order);

  CollectData ice;
  std::vector<Vec2i> pos;
};

/// The static part of the older board: tiles, borders, portals and the collect layer. Cells are given as
/// (row, column) with row 0 at the bottom; a `Vec2i` cell here is (row, column) too.
class GridGeneration final : public Component, public LevelPart<GridGeneration> {
 public:
  /// The parents under which it builds.
  GridGeneration(Object& floorParent, Object& collectParent, Object& edgeParent, Object& chuansongParent);

  void Init();

  bool CheckFloorNull(int row, int col) const;
  bool CheckFloorIs_MoveDown(int row, int col) const;
  bool CheckFloorIs_MoveDown_(int row, int col) const;
  bool checkD(int row, int col) const;
  bool checkDiaoluoD(int row, int col) const;
  /// Puts a request for each empty tile from `row` down at the front of `list`.
  void addDownList(int row, int col, RefillRequests& list, int istate) const;
  bool PD_portal_A(int row, int col) const;
  Vec2i Get_PortalPosA(int index) const;
  bool PD_portal_B(int row, int col) const;
  void SetGridHightLayer(int row, int col);
  void ClearGridHightLayer(int row, int col);

  Grid<Ref<FloorObj>> floorObjArray;
  Grid<Ref<CollectObj>> collectArray;
  Grid<char> portal_Data_A;
  Grid<int> portal_Data_B;
  std::map<int, std::vector<Vec2i>> portal_Dic_A;
  std::map<int, std::vector<Vec2i>> portal_Dic_B;

  Ref<Object> floorParent;
  Ref<Object> collectParent;
  Ref<Object> edgeParent;
  Ref<Object> chuansongParent;

 private:
  void OnCreate() override;
  void EdgeInit();
  bool HasTile(int row, int col) const;
};

/// Whether the floor table marks the key `column` with "Y".
bool FloorFlag(const std::string& key, int column);

}  // namespace tilva::legacy
