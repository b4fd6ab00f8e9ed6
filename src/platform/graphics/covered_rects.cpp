#include "platform/graphics/covered_rects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/joined_rects.h"

namespace tilva {
namespace {

/// Opaque rectangles whose sides lie closer than this, in pixels, meet: the next pixel centre is half a pixel
/// away.
constexpr float kMeeting = 1e-3f;
/// Cutting a rectangle into pieces costs the driver a few triangles more, which so many pixels make up for.
constexpr float kLeastPixelsCut = 128 * 128;

/// Hiding rectangles joined, and the first of them to be drawn.
struct Cover {
  Rect rect;
  int first;
};

/// The pixels whose centres lie inside `rect`, as a rectangle of whole pixels: those are what it paints over.
Rect CoveredPixels(const Rect& rect) { return {glm::floor(rect.min - .5f) + 1.f, glm::ceil(rect.max - .5f)}; }

/// The pixels that `rect` may paint, those with their centres on its sides among them.
Rect PaintedPixels(const Rect& rect) { return {glm::ceil(rect.min - .5f), glm::floor(rect.max - .5f) + 1.f}; }

/// Adds what of `piece` lies outside `block`, in up to four pieces.
void AddOutside(const Rect& piece, const Rect& block, LeftOver& left_over) {
  const auto add = [&left_over](const Rect& part) {
    if (!part.empty()) left_over.pieces[left_over.piece_count++] = part;
  };
  const float bottom = std::max(piece.min.y, block.min.y), top = std::min(piece.max.y, block.max.y);
  add({piece.min, {piece.max.x, bottom}});
  add({{piece.min.x, top}, piece.max});
  add({{piece.min.x, bottom}, {block.min.x, top}});
  add({{block.max.x, bottom}, {piece.max.x, top}});
}

/// Cuts the covered parts out of `left_over`, which holds one piece, while there is room for more.
void CutOut(const std::vector<Cover>& covers, int index, LeftOver& left_over) {
  for (const Cover& cover : covers) {
    if (cover.first <= index) continue;
    const LeftOver before = left_over;
    left_over.piece_count = 0;
    for (int next = 0; next < before.piece_count; ++next) {
      const Rect& piece = before.pieces[next];
      // Room for four pieces, and for each of those still to come.
      const int room = LeftOver::kMostPieces - (before.piece_count - next - 1);
      const bool is_cut =
          piece.Intersection(cover.rect).area() >= kLeastPixelsCut && left_over.piece_count + 4 <= room;
      if (is_cut) {
        AddOutside(piece, cover.rect, left_over);
      } else if (!cover.rect.Contains(PaintedPixels(piece))) {
        left_over.pieces[left_over.piece_count++] = piece;
      }
    }
  }
}

}  // namespace

void FindCovered(std::span<const DrawnRect> drawn, std::vector<LeftOver>& left_overs) {
  left_overs.clear();
  std::vector<Cover> covers;
  for (int index = 0; index < std::ssize(drawn); ++index) {
    if (!drawn[index].hiding.empty()) covers.push_back({drawn[index].hiding, index});
  }
  if (covers.empty()) return;
  const auto rect_of = [](Cover& cover) -> Rect& { return cover.rect; };
  // A joined cover hides only what is drawn before both. So one that holds the other is better kept apart:
  // the backdrop would take in the opaque bar over it, which then would hide nothing that is drawn in
  // between.
  const auto join = [](Cover& into, const Cover& from) {
    if (into.rect.Contains(from.rect) || from.rect.Contains(into.rect)) return false;
    into.first = std::min(into.first, from.first);
    return true;
  };
  // A joined cover hides only what is drawn before the first of its parts, so each part still hides what is
  // drawn before it alone.
  const std::vector<Cover> parts = covers;
  JoinAlong(0, kMeeting, covers, rect_of, join);
  JoinAlong(1, kMeeting, covers, rect_of, join);
  if (covers.size() < parts.size()) {
    for (const Cover& part : parts) {
      const auto is_it = [&part](const Cover& cover) {
        return cover.first == part.first && cover.rect == part.rect;
      };
      // Small ones, as the squares of a board, are drawn one after the other, and would only cost time.
      if (part.rect.area() >= kLeastPixelsCut && std::ranges::none_of(covers, is_it)) covers.push_back(part);
    }
  }
  for (Cover& cover : covers) cover.rect = CoveredPixels(cover.rect);
  std::erase_if(covers, [](const Cover& cover) { return cover.rect.empty(); });
  std::ranges::sort(covers, std::greater{}, [](const Cover& cover) { return cover.rect.area(); });

  for (int index = 0; index < std::ssize(drawn); ++index) {
    const Rect& rect = drawn[index].rect;
    const Rect painted = PaintedPixels(rect);
    const auto covers_it = [&](const Cover& cover) {
      return cover.first > index && cover.rect.Contains(painted);
    };
    if (std::ranges::any_of(covers, covers_it)) {
      left_overs.push_back({.index = index});
      continue;
    }
    if (rect.area() < kLeastPixelsCut) continue;
    LeftOver left_over{.index = index, .piece_count = 1};
    left_over.pieces[0] = rect;
    CutOut(covers, index, left_over);
    const bool is_same = left_over.piece_count == 1 && left_over.pieces[0] == rect;
    if (!is_same) left_overs.push_back(left_over);
  }
}

}  // namespace tilva
