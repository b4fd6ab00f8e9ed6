// What is seen of a square: its plate, its share of the frame, the hint's outline and its light.

#include <algorithm>

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "engine/draw/sprite.h"

namespace tilva {
namespace {

constexpr Vec2i kCorners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr int kFrameOrder = 1;

bool IsBoard(const Cell* square) { return square && square->IsPlayable(); }

/// The frame's pictures are drawn for the top left corner, and mirrored for the others.
void AddFramePiece(Object& plate, std::string_view picture, Vec2i corner) {
  AddSprite(plate, "frame", picture)
      .object()
      .SetLocalPosition(Vec2(corner) / 2.f)
      .SetScale(Vec2(-corner.x, corner.y))
      .SetSorting(Layer::kGrid, kFrameOrder);
}

void AddFrameCorner(Object& plate, const Cell& square, Vec2i corner) {
  const bool vertical = IsBoard(square.Neighbour({0, corner.y}));
  const bool horizontal = IsBoard(square.Neighbour({corner.x, 0}));
  if (!square.IsPlayable()) {
    // A gap draws only its inner corners; its straight sides are drawn by the squares beside it.
    if (vertical && horizontal) AddFramePiece(plate, "board/frame_inner", corner);
    return;
  }
  if (IsBoard(square.Neighbour(corner))) return;
  if (!vertical && !horizontal) AddFramePiece(plate, "board/frame_outer", corner);
  if (!vertical) AddFramePiece(plate, "board/frame_top", corner);
  if (!horizontal) AddFramePiece(plate, "board/frame_left", corner);
}

}  // namespace

void Cell::UpdateBorder() {
  if (plate_) plate_->DestroyNow();
  Object& plate = object().AddChild("plate");
  plate_ = plate;
  if (active) plate.AddChild("opening").SetSize({1, 1}).Add<SpriteMask>();
  if (IsPlayable()) {
    AddSprite(plate, "back",
              (coordinate.x + coordinate.y) % 2 == 0 ? "board/square_light" : "board/square_dark");
  } else if (active) {
    // It tells a gap that pieces fall through from a hole.
    AddSprite(plate, "current", "board/current");
  }
  for (const Vec2i& corner : kCorners) AddFrameCorner(plate, *this, corner);
}

void Cell::ShowPrompt(std::span<const Vec2i> group) {
  HidePrompt();
  Object& frame = object().AddChild("hint").SetSorting(Layer::kEffect, -1);
  promptEdge = frame;
  for (const Vec2i& side : step::kNeighbours) {
    if (std::ranges::find(group, coordinate + side) != group.end()) continue;
    AddSprite(frame, "edge", "board/hint_edge")
        .object()
        .SetLocalPosition(Vec2(side) / 2.f)
        .SetRotation(side.x * 90.f);
  }
}

void Cell::HidePrompt() {
  if (promptEdge) promptEdge->DestroyNow();
}

bool Cell::IsPromptShown() const { return promptEdge != nullptr; }

void Cell::SetGuideHighLight(bool on) {
  guideHighLight = on;
  ShowLight();
}

void Cell::SetGuideHighLightMap(bool on) {
  guideHighLightMap = on;
  ShowLight();
}

void Cell::ShowLight() {
  if (!light_)
    light_ = AddSprite(object(), "light", "board/square_lit").object().SetSorting(Layer::kBottom, 100);
  light_->SetActive(IsLit());
}

}  // namespace tilva
