/*
 * Places the buildings above the board, takes hits off them and completes the level when the last
 * one falls. PlaceBuilding makes an object at a record's map square and adds the component, whose
 * constructor builds the picture, hit box and health bar and then calls ReSet. Hit lowers hp and
 * the bar, and hands over to Fall at zero. The bar hangs under the board's bloodsNode and not
 * under the building, so the building has to move and destroy it itself.
 */
#include "board_elements/buildings/base_build.h"

#include <algorithm>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/records/level_data.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/piece_view.h"
#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/input/hit_box.h"
#include "foundation/widgets/progress_bar.h"

namespace tilva {
namespace {

/// From the square above the top row to the middle of a building that stands on the board's frame.
constexpr float kLift = 0.45f;
constexpr float kHalfRow = 0.5f;

// A record's id is an index into this table, so reordering the rows changes what existing records
// place. The x of the offset is (columns - 1) / 2, the middle of the columns covered: 0, 0.5 and
// 1.
constexpr BuildingKind kBuildings[] = {
    {"elements/tower", {1, 3}, 12, {0, kLift}},
    {"elements/keep", {2, 3}, 24, {0.5f, kLift}},
    {"elements/fort", {3, 3}, 36, {1, kLift}},
};
/// Nearer buildings, which stand lower, are drawn in front.
constexpr int kFrontOrder = 20;
constexpr float kRuinAlpha = 0.3f;

constexpr Vec2 kBarOffset{0, 1};
constexpr float kBarScale = 0.6f;
constexpr float kBarHeight = 0.56f;
constexpr float kBarRim = 0.06f;

ProgressBar& AddBar(int columns) {
  // Dividing by the scale cancels it out: over three columns the bar is 3 * 0.5 + 0.45 = 1.95
  // squares wide on the board.
  const Vec2 size{(columns * 0.5f + 0.45f) / kBarScale, kBarHeight};
  Object& back =
      AddSprite(*TheBoard().bloodsNode, "blood", "ui/bar_back").object().SetSize(size).SetScale(kBarScale);
  Sprite& fill = AddSprite(back, "fill", "ui/bar_orange");
  fill.object().Stretch(Vec2(kBarRim));
  return back.Add<ProgressBar>(fill, AddNumber(back, {}, size.x));
}

}  // namespace

// The index must be valid already. Members are set in the order of the header, so id has to stay
// declared before size and sethp, and sethp before hp.
BaseBuild::BaseBuild(int kind_index, Vec2i at)
    : id(kind_index),
      coordinate(at),
      size(kBuildings[id].size),
      sethp(kBuildings[id].sethp),
      hp(sethp),
      viewSprite(AddSprite(object(), "sprite", kBuildings[id].art)),
      rb2d(object().Add<HitBox>(kHitLayer, Vec2(size.x, size.y * kHalfRow))),
      blood(AddBar(size.x)) {
  object().SetSorting(Layer::kNormal, kFrontOrder - at.y).Add<Animator>("elements/piece");
  ReSet();
}

void BaseBuild::Hit(int damage) {
  if (state == State::dead) return;
  // Stopping at zero lets the test for exactly 0 below catch a hit that is larger than what was
  // left.
  hp = std::max(0, hp - damage);
  blood->object().SetActive(hp > 0);
  blood->SetValue(static_cast<float>(hp) / sethp);
  blood->SetBOutOfAText(hp);
  object().Get<Animator>()->Play("SafeShakeAnimation1");
  if (hp == 0) Fall();
}

void BaseBuild::Fall() {
  state = State::dead;
  rb2d->SetEnabled(false);
  viewSprite->SetAlpha(kRuinAlpha);
  ShowBreaking(object().WorldPosition(), material::kStone, size.x);

  Developer& board = TheBoard();
  // The count is lowered before it is read, so a fall that leaves others standing returns here,
  // and the last one completes the board.
  board.RemoveBuildsCount();
  if (board.buildsCount > 0) return;
  board.completed = true;
  if (CompleteOrFailure::self) CompleteOrFailure::self->Completed();
}

void BaseBuild::ReSet() {
  state = State::normal;
  hp = sethp;
  propellerLocking.clear();
  rb2d->SetEnabled(true);
  viewSprite->SetAlpha(1);
  blood->DirectSetValue(1, true);
  blood->SetBOutOfAText(hp);
  blood->object().SetActive(false);
}

void BaseBuild::OnLateUpdate() { blood->object().SetWorldPosition(object().WorldPosition() + kBarOffset); }

void BaseBuild::OnDestroy() {
  if (blood) blood->object().Destroy();
}

std::span<const BuildingKind> BuildingKinds() { return kBuildings; }

// Column 2, half row 4 lies two squares right of column 0 and 1 + 0.5 * 4 = 3 squares above the
// top row.
Vec2 BuildMapSquarePosition(const CellMatrix& grid, Vec2i at) {
  return grid.At({0, grid.size.y - 1}).position() + Vec2(at.x, 1 + kHalfRow * at.y);
}

BaseBuild* PlaceBuilding(Developer& board, const BuildData& record) {
  if (record.id < 0 || record.id >= std::ssize(kBuildings)) return nullptr;
  const Vec2i at{record.x, record.y};
  Object& site = board.normalTransform->AddChild("building");
  site.SetWorldPosition(BuildMapSquarePosition(*board.cellMatrix, at) + kBuildings[record.id].offset);
  return board.builds.emplace_back(site.Add<BaseBuild>(record.id, Vec2i{record.x, record.y}));
}

}  // namespace tilva
