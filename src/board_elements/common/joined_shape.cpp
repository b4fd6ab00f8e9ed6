/*
 * Draws one square of a joined shape from four corner quarters, each of which looks only at the
 * two neighbours beside its corner and the one diagonally across. The constructor draws the square
 * as if it stood alone, and the owner has to call Draw again when the surroundings change. The
 * stem is kept as a view, so its text must outlive the shape.
 */
#include "board_elements/common/joined_shape.h"

#include <fmt/format.h>

#include <utility>

#include "engine/draw/sprite.h"

namespace tilva {
namespace {

constexpr std::array<Vec2i, 4> kCorners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

std::string PictureOf(std::string_view stem, std::string_view shape) {
  return fmt::format("elements/{}_{}", stem, shape);
}

/// The pictures are those of the top left corner.
Sprite& AddQuarter(Object& parent, Vec2i corner, Picture picture) {
  Sprite& quarter = AddSprite(parent, "quarter", std::move(picture));
  quarter.object().SetLocalPosition(Vec2(corner) / 4.f);
  quarter.SetFlip(corner.x > 0, corner.y < 0);
  return quarter;
}

std::string_view ShapeOf(bool vertical, bool horizontal, bool diagonal) {
  // For the top left corner with above and left joined, a missing diagonal neighbour leaves a
  // notch, "inner"; with it the quarter is filled, "inside".
  if (vertical && horizontal) return diagonal ? "inside" : "inner";
  if (vertical) return "upright";
  return horizontal ? "across" : "outer";
}

}  // namespace

JoinedShape::JoinedShape(Object& parent, std::string_view stem, Diagonals diagonals) : stem_(stem) {
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    if (diagonals == Diagonals::kLinked) {
      quarters_[i].link = AddQuarter(parent, kCorners[i], PictureOf(stem, "link")).object();
    }
    quarters_[i].face = AddQuarter(parent, kCorners[i], {});
  }
  Draw([](Vec2i) { return false; });
}

void JoinedShape::Draw(const std::function<bool(Vec2i)>& joins) {
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    const Vec2i corner = kCorners[i];
    const bool vertical = joins({0, corner.y});
    const bool horizontal = joins({corner.x, 0});
    const bool diagonal = joins(corner);

    Quarter& quarter = quarters_[i];
    if (quarter.link) quarter.link->SetActive(diagonal && !vertical && !horizontal);
    const std::string_view shape = ShapeOf(vertical, horizontal, diagonal);
    // A quarter's shape starts empty, which equals no name, so the first Draw sets its picture;
    // later ones touch only quarters that changed.
    if (std::exchange(quarter.shape, shape) != shape) quarter.face->SetPicture(PictureOf(stem_, shape));
  }
}

}  // namespace tilva
