// How a frame's vertices become the driver's calls: what is hidden is left out, runs on one texture are
// joined, and the frame is handed over and shown.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/graphics/renderer.h"

#include "platform/graphics/clipped_polygon.h"

namespace tilva {
namespace {

/// A software driver pays dearly for every call: a tank whose fish have parts on two textures took 150.
constexpr int kCallsToLookBack = 16;
/// Runs nearer than this may colour the same pixel, at the edges of their triangles.
constexpr float kPixelsApart = 1;

constexpr int kVerticesOfAQuad = 6;

bool MayOverlap(const Rect& first, const Rect& second) {
  const Vec2 margin{kPixelsApart, kPixelsApart};
  return !Rect{first.min - margin, first.max + margin}.Intersection(second).empty();
}

Rect Joined(const Rect& first, const Rect& second) {
  return first.Including(second.min).Including(second.max);
}

/// Of triangles side by side, in pixels.
float AreaOf(std::span<const SDL_Vertex> triangles) {
  float area = 0;
  for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
    const auto& [a, b, c] = std::tie(triangles[first], triangles[first + 1], triangles[first + 2]);
    area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (b.position.y - a.position.y) * (c.position.x - a.position.x)) /
            2;
  }
  return area;
}

/// The corners in turn of a shape given as triangles that share its first corner, as a quad is.
std::span<const SDL_Vertex> CornersOf(std::span<const SDL_Vertex> vertices) {
  static thread_local std::array<SDL_Vertex, Renderer::kMostCorners> corners;
  if (vertices.size() == 3) return vertices;
  std::size_t count = 0;
  corners[count++] = vertices[0];
  corners[count++] = vertices[1];
  for (std::size_t last = 2; last < vertices.size(); last += 3) corners[count++] = vertices[last];
  return std::span(corners).first(count);
}

}  // namespace

void Renderer::HandOver() {
  if (!std::exchange(is_built_, false)) return;
  ++frames_handed_over_;
  // The frame before is still to be shown from where this one is drawn.
  ShowPresented();
  if (redraws_changes_ && !draws_whole_) {
    DrawChanges();
  } else {
    DrawCalls();
  }
  SDL_RenderFlush(renderer_.get());
  // A software driver starts on the frame now instead of when it is shown.
  if (flush_ != nullptr) flush_();
}

void Renderer::DrawCalls() {
  SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer_.get());
  // Only now that all is uploaded: a texture that changes between calls makes the driver wait for them.
  for (const Call& call : calls_) {
    // Only the vertices of a call of several runs need to be gathered.
    std::span<const SDL_Vertex> call_vertices(vertices_.data() + runs_[call.first_run].first_vertex,
                                              runs_[call.first_run].vertex_count);
    if (call.first_run != call.last_run) {
      call_vertices_.clear();
      for (int index = call.first_run; index != -1; index = runs_[index].next) {
        const Run& run = runs_[index];
        call_vertices_.insert(call_vertices_.end(), vertices_.begin() + run.first_vertex,
                              vertices_.begin() + run.first_vertex + run.vertex_count);
      }
      call_vertices = call_vertices_;
    }
    // Blending costs a software driver a tenth of the time of a backdrop.
    SDL_SetTextureBlendMode(call.texture, call.is_opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    if (SDL_RenderGeometry(renderer_.get(), call.texture, call_vertices.data(), std::ssize(call_vertices),
                           nullptr, 0) != 0) {
      ReportError("drawing", SDL_GetError());
    }
  }
}

void Renderer::JoinRuns() {
  calls_.clear();
  for (int index = 0; index < std::ssize(runs_); ++index) {
    const Run& run = runs_[index];
    if (run.vertex_count == 0) continue;
    // A run may be drawn earlier, with a call on its texture, if it covers nothing that is drawn in between.
    Call* joined = nullptr;
    const int oldest = std::max(0, static_cast<int>(std::ssize(calls_)) - kCallsToLookBack);
    for (int back = std::ssize(calls_) - 1; back >= oldest; --back) {
      Call& call = calls_[back];
      if (call.texture == run.texture && call.is_opaque == run.is_opaque) {
        joined = &call;
        break;
      }
      if (MayOverlap(call.bounds, run.bounds)) break;
    }
    if (joined == nullptr) {
      calls_.push_back({run.texture, run.is_opaque, run.bounds, index, index});
      continue;
    }
    runs_[joined->last_run].next = index;
    joined->last_run = index;
    joined->bounds = Joined(joined->bounds, run.bounds);
  }
}

void Renderer::LeaveOutCovered() {
  FindCovered(drawn_rects_, left_overs_);
  if (left_overs_.empty()) return;
  // One pass over the vertices puts the pieces in place of what they are left of.
  kept_vertices_.clear();
  auto left_over = left_overs_.begin();
  for (Run& run : runs_) {
    const auto begin = vertices_.begin() + run.first_vertex, end = begin + run.vertex_count;
    run.first_vertex = std::ssize(kept_vertices_);
    auto from = begin;
    for (; left_over != left_overs_.end(); ++left_over) {
      const DrawnShape& shape = drawn_shapes_[left_over->index];
      const auto first = vertices_.begin() + shape.first_vertex;
      if (first >= end) break;
      kept_vertices_.insert(kept_vertices_.end(), from, first);
      from = first + shape.vertex_count;
      const std::span<const SDL_Vertex> vertices(first, shape.vertex_count);
      painted_pixels_ -= AreaOf(vertices);
      for (const Rect& piece : std::span(left_over->pieces).first(left_over->piece_count)) {
        const int piece_vertex = std::ssize(kept_vertices_);
        if (shape.is_rect) {
          AddPiece(vertices.first<kVerticesOfAQuad>(), drawn_rects_[left_over->index].rect, piece);
        } else {
          AddInside(CornersOf(vertices), piece, kept_vertices_);
        }
        painted_pixels_ += AreaOf(std::span(kept_vertices_).subspan(piece_vertex));
      }
    }
    kept_vertices_.insert(kept_vertices_.end(), from, end);
    run.vertex_count = std::ssize(kept_vertices_) - run.first_vertex;
  }
  vertices_.swap(kept_vertices_);
}

void Renderer::AddPiece(std::span<const SDL_Vertex, 6> quad, const Rect& rect, const Rect& piece) {
  const auto position = [](const SDL_Vertex& vertex) { return Vec2{vertex.position.x, vertex.position.y}; };
  const auto coordinates = [](const SDL_Vertex& vertex) {
    return Vec2{vertex.tex_coord.x, vertex.tex_coord.y};
  };
  // The quad's corners in turn are its first three vertices and its last.
  const std::array corners{&quad[0], &quad[1], &quad[2], &quad[5]};
  const SDL_Vertex& origin = *corners[0];
  const Transform to_pixels{position(*corners[1]) - position(origin),
                            position(*corners[3]) - position(origin), position(origin)};
  const Transform to_texture{coordinates(*corners[1]) - coordinates(origin),
                             coordinates(*corners[3]) - coordinates(origin), coordinates(origin)};
  const Transform pixel_to_texture = to_texture * to_pixels.Inverse();
  // Each corner of the piece takes the place of the quad's corner on the same sides, so that the piece
  // turns the same way, and a pixel centre on one of its sides goes to the same side.
  std::array<SDL_Vertex, 4> piece_corners;
  for (int index : {0, 1, 2, 3}) {
    const Vec2 was = position(*corners[index]);
    // The nearer side, as the drawer's clipping may leave a corner a hair off its own.
    const auto is_nearer_min = [](float value, float min, float max) {
      return std::abs(value - min) < std::abs(value - max);
    };
    const Vec2 point{is_nearer_min(was.x, rect.min.x, rect.max.x) ? piece.min.x : piece.max.x,
                     is_nearer_min(was.y, rect.min.y, rect.max.y) ? piece.min.y : piece.max.y};
    // Rounding may take a corner on the texture's edge a hair beyond it, where SDL would refuse the call.
    const Vec2 texel = glm::clamp(pixel_to_texture.Point(point), 0.f, 1.f);
    piece_corners[index] = {{point.x, point.y}, corners[index]->color, {texel.x, texel.y}};
  }
  for (int index : {0, 1, 2, 0, 2, 3}) kept_vertices_.push_back(piece_corners[index]);
}

void Renderer::Present() {
  PresentLater();
  ShowPresented();
}

void Renderer::PresentLater() {
  HandOver();
  is_handed_over_ = true;
}

void Renderer::ShowPresented() {
  if (!std::exchange(is_handed_over_, false)) return;
  SDL_RenderPresent(renderer_.get());
  ++frames_shown_;
}

}  // namespace tilva
