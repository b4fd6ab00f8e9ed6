// While the game is left alone, most of the window shows what the frame before showed: the renderer keeps
// that frame and paints again only the tiles where what is drawn differs. A tile is known by a hash of all
// that is drawn on it, in order: each triangle's texture and the version of its pixels, its blending, and its
// corners with their colours and texture coordinates. Everything that touches a changed tile is drawn again
// inside it, over the bars' colour, so each of its pixels comes out as the whole frame would paint it.
// Where the window still holds the frame that it showed, as with a software driver, whose swap copies the
// frame to the screen and draws the next one into the same buffer, the changes are drawn straight into the
// window; elsewhere the frame is kept in a texture of its own and copied to the window.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/graphics/renderer.h"

namespace tilva {
namespace {

/// In window pixels. Smaller tiles paint less that did not change, larger ones cost fewer hashes.
constexpr int kTileSide = 32;
/// A part that changed may be painted with others that are near it: each part costs a call for each of the
/// frame's calls that touch it, which a software driver pays for dearly.
constexpr int kMostParts = 16;
/// When more than this share of the window changed, it is painted whole.
constexpr double kMostShareInParts = .85;
/// Where the changed parts of this many frames in a row take more than this share of the window on the
/// whole, painting them with all that lies under them and copying the kept frame costs more than painting
/// every frame whole, as fish that swim over all the tank's layers make it: the frames are then painted
/// whole into the window for a while, as outside rest.
constexpr std::size_t kFramesWeighed = 8;
constexpr double kMostShareWorthKeeping = .5;
constexpr int kWholeFramesBeforeTryingAgain = 60;
/// A triangle's pixels lie within its corners; a pixel more on each side spares the thought of rounding.
constexpr float kMargin = 1;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  hash *= 0xff51afd7ed558ccdULL;
  return hash ^ (hash >> 32);
}

std::uint64_t HashOf(std::span<const SDL_Vertex, 3> triangle) {
  static_assert(sizeof(SDL_Vertex) % sizeof(std::uint32_t) == 0);
  constexpr std::size_t kWords = 3 * sizeof(SDL_Vertex) / sizeof(std::uint32_t);
  std::uint32_t words[kWords];
  std::memcpy(words, triangle.data(), sizeof(words));
  std::uint64_t hash = 0;
  for (std::size_t word = 0; word < kWords; word += 2)
    hash = Mixed(hash, words[word] | std::uint64_t{word + 1 < kWords ? words[word + 1] : 0} << 32);
  return hash;
}

Rect BoundsOf(std::span<const SDL_Vertex, 3> triangle) {
  Rect bounds{{triangle[0].position.x, triangle[0].position.y},
              {triangle[0].position.x, triangle[0].position.y}};
  for (const SDL_Vertex& corner : triangle.subspan<1>())
    bounds = bounds.Including({corner.position.x, corner.position.y});
  return {bounds.min - kMargin, bounds.max + kMargin};
}

bool Touches(const Rect& bounds, const SDL_Rect& part) {
  return bounds.max.x > part.x && bounds.min.x < part.x + part.w && bounds.max.y > part.y &&
         bounds.min.y < part.y + part.h;
}

SDL_Rect Joined(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect joined;
  SDL_UnionRect(&one, &other, &joined);
  return joined;
}

std::int64_t AreaOf(const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; }

}  // namespace

void Renderer::SetRedrawingChanges(bool on) {
  if (on == redraws_changes_) return;
  redraws_changes_ = on;
  // Its memory is the window's size again, which a game in play does not need.
  kept_frame_.reset();
  // A check of the window begins again with the next frame that is kept.
  shown_pixels_ = {};
  kept_tiles_.clear();
  repainted_pixels_ = 0;
  changed_shares_.clear();
  whole_frames_left_ = 0;
  draws_whole_ = false;
}

void Renderer::FindChanges() {
  const Vec2i size = PixelSize();
  draws_whole_ = whole_frames_left_ > 0;
  if (draws_whole_) {
    --whole_frames_left_;
    repainted_pixels_ = double(size.x) * size.y;
    // The kept frame is stale once the window is drawn on; the first frame that keeps one again is whole.
    kept_tiles_.clear();
    shown_pixels_ = {};
    return;
  }
  const Vec2i tiles = (size + kTileSide - 1) / kTileSide;
  tiles_.assign(std::size_t(tiles.x) * tiles.y, 0);
  for (const Call& call : calls_) HashIntoTiles(call, tiles);

  changed_.clear();
  const bool is_kept = (kept_frame_ != nullptr || kept_in_ != KeptIn::kTexture) && kept_size_ == size &&
                       kept_tiles_.size() == tiles_.size();
  if (is_kept) {
    FindChangedParts(tiles, size);
  } else {
    // A window of another size needs a kept frame of that size, and its buffers are new.
    if (kept_size_ != size) {
      kept_frame_.reset();
      kept_in_ = KeptIn::kNotKnown;
      shown_pixels_ = {};
    }
    changed_.push_back({0, 0, size.x, size.y});
  }
  kept_tiles_.swap(tiles_);
  kept_size_ = size;
}

void Renderer::HashIntoTiles(const Call& call, Vec2i tiles) {
  const std::uint64_t drawn_with = Mixed(reinterpret_cast<std::uintptr_t>(call.texture), call.is_opaque);
  // What reads texels that were written in this frame shows them for the first time.
  const std::span<const SDL_Rect> written = atlas_.Written(call.texture);
  Vec2i texture_size{0, 0};
  if (!written.empty()) SDL_QueryTexture(call.texture, nullptr, nullptr, &texture_size.x, &texture_size.y);
  for (int index = call.first_run; index != -1; index = runs_[index].next) {
    const Run& run = runs_[index];
    for (int first = run.first_vertex; first + 3 <= run.first_vertex + run.vertex_count; first += 3) {
      const std::span<const SDL_Vertex, 3> triangle(vertices_.data() + first, 3);
      const Rect bounds = BoundsOf(triangle);
      const Vec2i least{std::max(0, static_cast<int>(std::floor(bounds.min.x / kTileSide))),
                        std::max(0, static_cast<int>(std::floor(bounds.min.y / kTileSide)))};
      const Vec2i most{std::min(tiles.x - 1, static_cast<int>(std::floor(bounds.max.x / kTileSide))),
                       std::min(tiles.y - 1, static_cast<int>(std::floor(bounds.max.y / kTileSide)))};
      if (least.x > most.x || least.y > most.y) continue;
      std::uint64_t hash = Mixed(drawn_with, HashOf(triangle));
      if (!written.empty() && ReadsFrom(triangle, Vec2(texture_size), written))
        hash = Mixed(hash, ++fresh_texels_);
      for (int y = least.y; y <= most.y; ++y) {
        for (int x = least.x; x <= most.x; ++x) {
          std::uint64_t& tile = tiles_[std::size_t(y) * tiles.x + x];
          tile = Mixed(tile, hash);
        }
      }
    }
  }
}

void Renderer::FindChangedParts(Vec2i tiles, Vec2i size) {
  // Runs of changed tiles along each row, which go on down while the next row has the same run.
  std::vector<SDL_Rect> open, next;
  for (int y = 0; y < tiles.y; ++y) {
    ChangedRunsOfRow(y, tiles, next);
    for (SDL_Rect& rect : next) {
      const auto above = std::ranges::find_if(open, [&](const SDL_Rect& was) {
        return was.x == rect.x && was.w == rect.w && was.y + was.h == rect.y;
      });
      if (above != open.end()) {
        rect = {above->x, above->y, above->w, above->h + kTileSide};
        open.erase(above);
      }
    }
    changed_.insert(changed_.end(), open.begin(), open.end());
    open.swap(next);
  }
  changed_.insert(changed_.end(), open.begin(), open.end());
  JoinIntoFewestParts();
  std::int64_t area = 0;
  for (SDL_Rect& rect : changed_) {
    SDL_Rect inside;
    const SDL_Rect window{0, 0, size.x, size.y};
    SDL_IntersectRect(&rect, &window, &inside);
    rect = inside;
    area += AreaOf(rect);
  }
  if (area > kMostShareInParts * size.x * size.y) changed_ = {{0, 0, size.x, size.y}};
  // Drawn straight into the window, changes cost no copy, and what changed costs less than the whole.
  if (kept_in_ != KeptIn::kWindow) NoteChangedShare(static_cast<double>(area) / (double(size.x) * size.y));
}

void Renderer::ChangedRunsOfRow(int y, Vec2i tiles, std::vector<SDL_Rect>& runs) const {
  runs.clear();
  for (int x = 0; x < tiles.x; ++x) {
    const std::size_t tile = std::size_t(y) * tiles.x + x;
    if (tiles_[tile] == kept_tiles_[tile]) continue;
    if (!runs.empty() && runs.back().x + runs.back().w >= x * kTileSide) {
      runs.back().w = (x + 1) * kTileSide - runs.back().x;
    } else {
      runs.push_back({x * kTileSide, y * kTileSide, kTileSide, kTileSide});
    }
  }
}

void Renderer::JoinIntoFewestParts() {
  // Each is joined with the one that adds least to what is painted.
  while (std::ssize(changed_) > kMostParts) {
    std::pair<int, int> best{0, 1};
    std::int64_t least = -1;
    for (int one = 0; one < std::ssize(changed_); ++one) {
      for (int other = one + 1; other < std::ssize(changed_); ++other) {
        const std::int64_t added =
            AreaOf(Joined(changed_[one], changed_[other])) - AreaOf(changed_[one]) - AreaOf(changed_[other]);
        if (least < 0 || added < least) least = added, best = {one, other};
      }
    }
    changed_[best.first] = Joined(changed_[best.first], changed_[best.second]);
    changed_.erase(changed_.begin() + best.second);
  }
}

void Renderer::NoteChangedShare(double share) {
  changed_shares_.push_back(share);
  if (changed_shares_.size() < kFramesWeighed) return;
  double sum = 0;
  for (const double one : changed_shares_) sum += one;
  if (sum > kMostShareWorthKeeping * static_cast<double>(changed_shares_.size()))
    whole_frames_left_ = kWholeFramesBeforeTryingAgain;
  changed_shares_.clear();
}

bool Renderer::ReadsFrom(std::span<const SDL_Vertex, 3> triangle, Vec2 texture_size,
                         std::span<const SDL_Rect> rooms) {
  Vec2 least{triangle[0].tex_coord.x, triangle[0].tex_coord.y}, most = least;
  for (const SDL_Vertex& corner : triangle) {
    least = glm::min(least, Vec2{corner.tex_coord.x, corner.tex_coord.y});
    most = glm::max(most, Vec2{corner.tex_coord.x, corner.tex_coord.y});
  }
  // Smoothing reads a texel beyond the point drawn.
  const Rect read{least * texture_size - 1.f, most * texture_size + 1.f};
  return std::ranges::any_of(rooms, [&read](const SDL_Rect& room) {
    return read.max.x > room.x && read.min.x < room.x + room.w && read.max.y > room.y &&
           read.min.y < room.y + room.h;
  });
}

void Renderer::DrawChanges() {
  const Vec2i size = kept_size_;
  if (kept_in_ == KeptIn::kNotKnown) {
    kept_in_ = may_keep_in_window_ && frame_copy_.window_may_keep_frames() ? KeptIn::kWindowIfItKeeps
                                                                           : KeptIn::kTexture;
  }
  if (kept_in_ == KeptIn::kWindowIfItKeeps && !shown_pixels_.empty() && frames_shown_ > shown_at_check_) {
    // A frame before was drawn whole into the window and read before it was shown.
    kept_in_ = WindowPixels() == shown_pixels_ ? KeptIn::kWindow : KeptIn::kTexture;
    shown_pixels_ = {};
    if (kept_in_ == KeptIn::kTexture) changed_ = {{0, 0, size.x, size.y}};
  }
  if (kept_in_ != KeptIn::kTexture) {
    DrawParts(false);
    // A frame is read once it is drawn, and again after it is shown, to see whether the window keeps it.
    if (kept_in_ == KeptIn::kWindowIfItKeeps) {
      shown_pixels_ = WindowPixels();
      shown_at_check_ = frames_shown_;
    }
    return;
  }
  if (kept_frame_ == nullptr) {
    kept_frame_ = OwnOrFail(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
        "cannot keep the frame");
    SDL_SetTextureBlendMode(kept_frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_frame_.get(), SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer_.get(), kept_frame_.get());
  DrawParts(true);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  // The driver's copy moves rows as they are, where drawing the kept frame would shade every pixel.
  if (!frame_copy_.can_copy() || !frame_copy_.Copy(*kept_frame_))
    SDL_RenderCopyEx(renderer_.get(), kept_frame_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

void Renderer::DrawParts(bool upside_down) {
  const Vec2i size = kept_size_;
  repainted_pixels_ = 0;
  for (const SDL_Rect& part : changed_) {
    if (part.w <= 0 || part.h <= 0) continue;
    repainted_pixels_ += static_cast<double>(AreaOf(part));
    // A texture is drawn upside down, so that the driver sees each triangle as it sees it in the window,
    // whose rows it counts from the bottom: a pixel centre on a triangle's edge then falls on the same side.
    const SDL_Rect clip = upside_down ? SDL_Rect{part.x, size.y - part.y - part.h, part.w, part.h} : part;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderFillRect(renderer_.get(), &clip);
    for (const Call& call : calls_) {
      GatherTouching(call, part, upside_down ? std::optional<int>(size.y) : std::nullopt);
      if (call_vertices_.empty()) continue;
      SDL_SetTextureBlendMode(call.texture, call.is_opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
      if (SDL_RenderGeometry(renderer_.get(), call.texture, call_vertices_.data(), std::ssize(call_vertices_),
                             nullptr, 0) != 0) {
        ReportError("drawing", SDL_GetError());
      }
    }
  }
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::GatherTouching(const Call& call, const SDL_Rect& part, std::optional<int> flipped_height) {
  call_vertices_.clear();
  for (int index = call.first_run; index != -1; index = runs_[index].next) {
    const Run& run = runs_[index];
    if (!Touches(run.bounds, part)) continue;
    for (int first = run.first_vertex; first + 3 <= run.first_vertex + run.vertex_count; first += 3) {
      const std::span<const SDL_Vertex, 3> triangle(vertices_.data() + first, 3);
      if (!Touches(BoundsOf(triangle), part)) continue;
      for (SDL_Vertex corner : triangle) {
        if (flipped_height) corner.position.y = static_cast<float>(*flipped_height) - corner.position.y;
        call_vertices_.push_back(corner);
      }
    }
  }
}

Bitmap Renderer::ReadPixelsDrawnWhole() {
  HandOver();
  if (redraws_changes_ && !draws_whole_ && kept_in_ == KeptIn::kTexture && kept_frame_ != nullptr) {
    const double repainted = std::exchange(repainted_pixels_, 0);
    changed_ = {{0, 0, kept_size_.x, kept_size_.y}};
    DrawChanges();
    repainted_pixels_ = repainted;
  } else {
    DrawCalls();
  }
  return ReadPixels();
}

}  // namespace tilva
