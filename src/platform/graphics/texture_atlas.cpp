#include "platform/graphics/texture_atlas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/graphics/texels.h"

namespace tilva {
namespace {

/// A software driver clears a page as it makes it; a larger one would cost a frame in play. The pages after
/// the first hold what panels and passing texts show, and one that a few lasting pictures keep costs all of
/// its memory: smaller pages waste less of it, for a call more now and then.
constexpr int kPageSide = 512;
/// The first page, made as the game starts, is large enough for all that a scene shows at once: a software
/// driver pays dearly for every texture that a frame turns to, as a tank whose fish lay on two pages did for
/// every fish.
constexpr int kFirstPageSide = 2048;
/// A larger picture is a backdrop or a dialog, and gets a texture of its own.
constexpr Vec2i kLargestShared{1024, 256};
/// Rooms come in steps, so that a counter's next text fits where its last one was.
constexpr int kRoomStep = 8;

}  // namespace

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDOPERATION_ADD);
}

/// One texture, filled shelf by shelf. A picture takes a room on a shelf that is up to half as high again.
class TextureAtlas::Page {
 public:
  Page(SDL_Renderer& renderer, Vec2i size)
      : size_(size),
        texture_(OwnOrFail(
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
            "cannot make a texture")) {
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture_.get(), PremultipliedBlend());
  }

  std::optional<SDL_Rect> Take(Vec2i size) {
    auto gap = std::ranges::find_if(gaps_, [&](const SDL_Rect& gap) {
      return gap.w >= size.x && gap.h >= size.y && gap.h <= size.y * 3 / 2;
    });
    if (gap == gaps_.end()) {
      if (size.x > size_.x || shelves_height_ + size.y > size_.y) return std::nullopt;
      gap = gaps_.insert(gap, {0, shelves_height_, size_.x, size.y});
      shelves_height_ += size.y;
    }
    const SDL_Rect room{gap->x, gap->y, size.x, gap->h};
    gap->x += size.x;
    gap->w -= size.x;
    if (gap->w == 0) gaps_.erase(gap);
    ++rooms_taken_;
    return room;
  }

  void GiveBack(SDL_Rect room) {
    std::erase_if(gaps_, [&room](const SDL_Rect& gap) {
      const bool adjoins = gap.y == room.y && (gap.x + gap.w == room.x || room.x + room.w == gap.x);
      if (adjoins) room = {std::min(room.x, gap.x), room.y, room.w + gap.w, room.h};
      return adjoins;
    });
    gaps_.push_back(room);
    if (--rooms_taken_ > 0) return;
    gaps_.clear();
    shelves_height_ = 0;
  }

  bool empty() const { return rooms_taken_ == 0; }
  Vec2 size() const { return size_; }
  SDL_Texture* texture() const { return texture_.get(); }
  /// The rooms written since `ForgetWritten`.
  std::vector<SDL_Rect>& written() { return written_; }

 private:
  Vec2i size_;
  std::vector<SDL_Rect> written_;
  SdlPointer<SDL_Texture> texture_;
  std::vector<SDL_Rect> gaps_;
  int shelves_height_ = 0;
  int rooms_taken_ = 0;
};

TextureAtlas::Place::Place(const std::shared_ptr<Page>& page, SDL_Rect room)
    : page_(page), room_(room), per_page_pixel_(1.f / Vec2(page->size())) {}

TextureAtlas::Place::~Place() {
  if (const auto page = page_.lock()) page->GiveBack(room_);
}

SDL_Texture* TextureAtlas::Place::texture() const {
  const auto page = page_.lock();
  return page ? page->texture() : nullptr;
}

void TextureAtlas::Place::ToCoordinates(std::span<Vec2> pixels) const {
  for (Vec2& pixel : pixels)
    pixel = (Vec2{room_.x + Texels::kRim, room_.y + Texels::kRim} + pixel) * per_page_pixel_;
}

std::unique_ptr<TextureAtlas::Place> TextureAtlas::Add(const Texels& texels, bool may_grow) {
  const Vec2i size = texels.size_with_rim();
  const auto found = FindRoom(size, may_grow);
  if (!found) return nullptr;
  const auto& [page, room] = *found;
  has_grown_ = true;
  const SDL_Rect filled{room.x, room.y, size.x, size.y};
  SDL_UpdateTexture(page->texture(), &filled, texels.bytes(), texels.bytes_per_row());
  page->written().push_back(filled);
  return std::make_unique<Place>(page, room);
}

std::optional<std::pair<std::shared_ptr<TextureAtlas::Page>, SDL_Rect>> TextureAtlas::FindRoom(
    Vec2i size, bool may_grow) {
  const bool shares = size.x <= kLargestShared.x && size.y <= kLargestShared.y;
  const Vec2i room_size = (size + kRoomStep - 1) / kRoomStep * kRoomStep;
  if (shares) {
    for (const auto& page : pages_) {
      // The spare page is growth too: what is no longer drawn makes room first.
      if (!may_grow && page->empty()) continue;
      if (const auto room = page->Take(room_size)) return std::pair{page, *room};
    }
  }
  if (!may_grow) return std::nullopt;
  const bool is_first = first_page_.expired();
  const int side = is_first ? kFirstPageSide : kPageSide;
  // A wide picture that the first page has no room for gets a texture of its own as well.
  if (!shares || room_size.x > side || room_size.y > side) {
    const auto& page = pages_.emplace_back(std::make_shared<Page>(renderer_, size));
    return std::pair{page, *page->Take(size)};
  }
  const auto page = std::make_shared<Page>(renderer_, Vec2i(side));
  if (is_first) first_page_ = page;
  // The first page is tried first.
  pages_.insert(is_first ? pages_.begin() : pages_.end(), page);
  return std::pair{page, *page->Take(room_size)};
}

std::span<const SDL_Rect> TextureAtlas::Written(const SDL_Texture* texture) const {
  const auto page = std::ranges::find(pages_, texture, &Page::texture);
  return page != pages_.end() ? (*page)->written() : std::span<const SDL_Rect>();
}

void TextureAtlas::ForgetWritten() {
  for (const auto& page : pages_) page->written().clear();
}

void TextureAtlas::Tidy() {
  bool has_spare = false;
  std::erase_if(pages_, [&](const auto& page) {
    return page->empty() && (page->size() != Vec2(kPageSide) || std::exchange(has_spare, true));
  });
  const bool was_quiet = !std::exchange(has_grown_, false);
  if (was_quiet && !has_spare) pages_.push_back(std::make_shared<Page>(renderer_, Vec2i(kPageSide)));
}

}  // namespace tilva
