// The border round the playable cells, and the pieces of the collect layer.

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kEdgeOrder = 1;
constexpr int kCollectOrder = -12;

struct EdgeRule {
  /// Cells, as (column, row) steps from the tile, that must have no tile, and one that must have one.
  std::vector<Vec2i> empty;
  // Left unset, the rule asks for no neighbouring tile, as the outer corners do.
  std::optional<Vec2i> tile;
  EdgeType type;
  CornerDirectionType direction;
  EdgeABType half;
};

// The rules do not exclude one another, and a tile gets a border piece for each that holds. A lone
// tile matches the four outer corners and nothing else, since lines and interior corners need a
// neighbour. Interior rules look for the open cell only to the left or right, never above or
// below, so the inner corner of an L shape is found from one tile and not drawn twice.
const std::vector<EdgeRule>& EdgeRules() {
  using D = CornerDirectionType;
  static const std::vector<EdgeRule> kRules = {
      {{{-1, 0}, {0, 1}, {-1, 1}}, {}, EdgeType::OutSide, D::Left, EdgeABType::A},
      {{{1, 0}, {0, 1}, {1, 1}}, {}, EdgeType::OutSide, D::Top, EdgeABType::A},
      {{{-1, 0}, {0, -1}, {-1, -1}}, {}, EdgeType::OutSide, D::Bot, EdgeABType::A},
      {{{1, 0}, {0, -1}, {1, -1}}, {}, EdgeType::OutSide, D::Right, EdgeABType::A},
      {{{0, 1}, {1, 1}}, Vec2i{1, 0}, EdgeType::Line, D::Top, EdgeABType::B},
      {{{-1, 1}, {0, 1}}, Vec2i{-1, 0}, EdgeType::Line, D::Top, EdgeABType::A},
      {{{0, -1}, {1, -1}}, Vec2i{1, 0}, EdgeType::Line, D::Bot, EdgeABType::B},
      {{{-1, -1}, {0, -1}}, Vec2i{-1, 0}, EdgeType::Line, D::Bot, EdgeABType::A},
      {{{-1, 0}, {-1, 1}}, Vec2i{0, 1}, EdgeType::Line, D::Left, EdgeABType::B},
      {{{-1, -1}, {-1, 0}}, Vec2i{0, -1}, EdgeType::Line, D::Left, EdgeABType::A},
      {{{1, 0}, {1, 1}}, Vec2i{0, 1}, EdgeType::Line, D::Right, EdgeABType::B},
      {{{1, -1}, {1, 0}}, Vec2i{0, -1}, EdgeType::Line, D::Right, EdgeABType::A},
      {{{1, 0}}, Vec2i{1, -1}, EdgeType::Interior, D::Top, EdgeABType::A},
      {{{-1, 0}}, Vec2i{-1, -1}, EdgeType::Interior, D::Left, EdgeABType::A},
      {{{1, 0}}, Vec2i{1, 1}, EdgeType::Interior, D::Right, EdgeABType::A},
      {{{-1, 0}}, Vec2i{-1, 1}, EdgeType::Interior, D::Bot, EdgeABType::A},
  };
  return kRules;
}

/// Where a border piece lies from its cell's centre, in halves of a cell, as the table of offsets has it.
Vec2 EdgeOffset(EdgeType type, CornerDirectionType direction, EdgeABType half) {
  // Half A lies on the negative side along the edge and B on the positive. The right half of a top
  // edge is thus {0.5, 1}: a quarter of a cell right of the centre and half a cell up.
  const float d = half == EdgeABType::B ? 0.5f : -0.5f;
  switch (type) {
    case EdgeType::OutSide:
      switch (direction) {
        case CornerDirectionType::Left:
          return {-1, 1};
        case CornerDirectionType::Top:
          return {1, 1};
        case CornerDirectionType::Right:
          return {1, -1};
        case CornerDirectionType::Bot:
          return {-1, -1};
      }
      break;
    case EdgeType::Interior:
      switch (direction) {
        case CornerDirectionType::Left:
          return {-1, -1};
        case CornerDirectionType::Top:
          return {1, -1};
        case CornerDirectionType::Right:
          return {1, 1};
        case CornerDirectionType::Bot:
          return {-1, 1};
      }
      break;
    case EdgeType::Line:
      switch (direction) {
        case CornerDirectionType::Left:
          return {-1, d};
        case CornerDirectionType::Top:
          return {d, 1};
        case CornerDirectionType::Right:
          return {1, d};
        case CornerDirectionType::Bot:
          return {d, -1};
      }
      break;
  }
  // Reached only by a value outside the enumerators; the piece then sits at the cell's centre.
  return {};
}

/// The frame's drawings are made for a top-left corner and centred on it; this mirrors them to theirs.
void AddFramePicture(Object& edge, const Picture& picture, Vec2 corner) {
  // The corner's signs set both place and mirroring. Top-left {-1, 1} keeps the drawing as it is,
  // {1, 1} flips it left to right, and {1, -1} flips it both ways.
  AddSprite(edge, "Img", picture)
      .object()
      .SetLocalPosition(corner * DataManager::gridSize * 0.5f)
      .SetScale(Vec2{-corner.x, corner.y} * DataManager::gridSize)
      .SetSorting(Layer::kGrid, kEdgeOrder);
}

}  // namespace

// Half a cell is the unit of `EdgeOffset`. It is taken when the component is created, so
// `gridSize` must have its final value before any edge is added.
void EdgeObj::OnCreate() { edgeSzie = DataManager::gridSize * 0.5f; }

void EdgeObj::InitEdge(int row, int col, EdgeType type, CornerDirectionType direction, EdgeABType half) {
  const MyResources& art = *ownLevel().myResources;
  const int index = static_cast<int>(direction);
  const Vec2 offset = EdgeOffset(type, direction, half);
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  switch (type) {
    case EdgeType::OutSide:
      // An outer corner with the two half sides that meet at it.
      AddFramePicture(object(), art.GetOutSidelImg(index), offset);
      // An outer corner supplies the near half of both sides itself. The line rules therefore add
      // only those halves that run towards a neighbouring tile.
      AddFramePicture(object(), art.GetLineImg(static_cast<int>(CornerDirectionType::Top)), offset);
      AddFramePicture(object(), art.GetLineImg(static_cast<int>(CornerDirectionType::Left)), offset);
      break;
    case EdgeType::Interior:
      // Drawn from the open cell beside, whose corner this is.
      AddFramePicture(object(), art.GetInteriorImg(index), {-offset.x, offset.y});
      // The negated x above gives the right mirroring but also puts the picture on the wrong side,
      // so it is moved here. For `Top`, the offset is {1, -1}: the picture is first placed at the
      // bottom left, unflipped in x, then moved to the bottom right.
      object().Find("Img")->SetLocalPosition(offset * edgeSzie);
      break;
    case EdgeType::Line: {
      // The half side runs from the corner on its side to the middle of the cell's edge.
      const bool upright = direction == CornerDirectionType::Left || direction == CornerDirectionType::Right;
      // The 0.5 along the edge is widened to a full 1 with its sign kept, because
      // `AddFramePicture` expects a corner. Top half B goes from {0.5, 1} to {1, 1}, and left half
      // A from {-1, -0.5} to {-1, -1}.
      const Vec2 corner =
          upright ? Vec2{offset.x, offset.y > 0 ? 1.f : -1.f} : Vec2{offset.x > 0 ? 1.f : -1.f, offset.y};
      AddFramePicture(object(), art.GetLineImg(index), corner);
      break;
    }
  }
}

// All floor tiles must be in `floorObjArray` before this runs, as each tile is judged by its
// neighbours on every side. `HasTile` is false outside the grid, so the board's rim gets a border
// just like a hole inside it.
void GridGeneration::EdgeInit() {
  const int rows = floorObjArray.rows();
  const int cols = floorObjArray.columns();
  const auto none = [this](int c, int r) { return !HasTile(r, c); };
  for (int x = 0; x < cols; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (!HasTile(y, x)) continue;
      for (const EdgeRule& rule : EdgeRules()) {
        // Two tiles side by side show how the rules join up: the left one gets its two left
        // corners and the B halves of top and bottom, the right one its two right corners and the
        // A halves. That makes eight edges and a closed outline.
        const bool holds =
            std::ranges::all_of(rule.empty, [&](Vec2i step) { return none(x + step.x, y + step.y); }) &&
            (!rule.tile || !none(x + rule.tile->x, y + rule.tile->y));
        if (!holds) continue;
        EdgeObj& edge = edgeParent->AddChild("edge").Add<EdgeObj>();
        // The level is shared first because `InitEdge` reaches its pictures and position through
        // `ownLevel()`.
        edge.ShareLevel(*this);
        edge.InitEdge(y, x, rule.type, rule.direction, rule.half);
      }
    }
  }
}

// The given cell is the top-left one of the piece, and the table entry of the key says how many
// cells it covers and which way it lies.
void CollectObj::InitCollectCream(int row, int col, const std::string& key) {
  const auto& table = DataGameCollect::Instance();
  ice = {key,
         {row, col},
         table.GetKeyAndType_Int(key, DataGameCollectType::i_Num),
         table.GetKeyAndType_Int(key, DataGameCollectType::i_Direction),
         table.GetKeyAndType_Int(key, DataGameCollectType::type)};
  object().SetName(fmt::format("{}_{}_{}", key, row, col));
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  Sprite& picture = AddSprite(object(), "Img", ownLevel().myResources->GetCollectImg(ice.imgIndex));
  picture.object().SetScale(DataManager::gridSize).SetLocalPosition(GetImgPostion());
  SetOrerinLayer(kCollectOrder);
  for (const Vec2i& cell : GetPosList()) {
    // Each covered cell points to the same piece, so it can be found from any of them. Cells
    // beyond the grid are skipped, as `Find` returns null there.
    if (auto* slot = ownLevel().gridGeneration->collectArray.Find(cell.x, cell.y)) *slot = this;
  }
}

// The cells are (row, column) pairs that run right and down from the anchor; down means a smaller
// row, since row 0 is at the bottom. An upright two-cell piece at (5, 3) covers (5, 3) and (4, 3).
// The result refers to the member `pos`, which the next call overwrites, so `ice` must be filled
// first and the reference not kept across calls.
const std::vector<Vec2i>& CollectObj::GetPosList() {
  const int r = ice.Position.x;
  const int c = ice.Position.y;
  const bool upright = ice.direction == 1;
  switch (ice.i_Num) {
    case 2:
      pos = upright ? std::vector<Vec2i>{{r, c}, {r - 1, c}} : std::vector<Vec2i>{{r, c}, {r, c + 1}};
      break;
    case 4:
      pos = {{r, c}, {r, c + 1}, {r - 1, c}, {r - 1, c + 1}};
      break;
    case 6:
      pos = upright ? std::vector<Vec2i>{{r, c},         {r, c + 1}, {r - 1, c},
                                         {r - 1, c + 1}, {r - 2, c}, {r - 2, c + 1}}
                    : std::vector<Vec2i>{{r, c},         {r, c + 1}, {r - 1, c},
                                         {r - 1, c + 1}, {r, c + 2}, {r - 1, c + 2}};
      break;
    case 9:
      pos = {{r, c},         {r, c + 1}, {r, c + 2},     {r - 1, c},    {r - 1, c + 1},
             {r - 1, c + 2}, {r - 2, c}, {r - 2, c + 1}, {r - 2, c + 2}};
      break;
    default:
      pos = {{r, c}};
  }
  return pos;
}

// One covered cell with ice is enough to answer false. Cells off the board, without a lower piece,
// or with one of another family do not hold the piece back.
bool CollectObj::PD_IsClear() {
  const DownGeneration* downs = ownLevel().downGeneration;
  for (const Vec2i& cell : GetPosList()) {
    const Ref<DownObj>* down = downs->downArray.Find(cell.x, cell.y);
    if (down != nullptr && *down && (*down)->down.kind.Is(Family::Ice)) return false;
  }
  return true;
}

// This is the step from the anchor cell's centre to the centre of the whole piece. Three columns
// by two rows need one cell right and half a cell down. The cases must match the shapes in
// `GetPosList`, or the picture will not cover its cells.
Vec2 CollectObj::GetImgPostion() const {
  const float g = DataManager::gridSize;
  const bool upright = ice.direction == 1;
  switch (ice.i_Num) {
    case 2:
      return upright ? Vec2{0, -g / 2} : Vec2{g / 2, 0};
    case 4:
      return {g / 2, -g / 2};
    case 6:
      return upright ? Vec2{g / 2, -g} : Vec2{g, -g / 2};
    case 9:
      return {g, -g};
    default:
      return {0, 0};
  }
}

void CollectObj::SetOrerinLayer(int order) {
  if (Object* picture = object().Find("Img")) picture->SetSorting(Layer::kBottom, order);
}

}  // namespace tilva::legacy
