/*
 * Finds packaged pictures by name in an index that is read at first need, and makes others from a
 * bitmap or from a file outside the index. Copies of a picture share one `Data`, whose texture
 * holds functions that load the pixels, so a picture costs no decoding until `TakePixels` or
 * `Prepare` is called. `Prepare` decodes ahead on another thread, and `TakePixels` uses that
 * result before it falls back on loading.
 */
#include "engine/draw/picture.h"

#include <chrono>
#include <cmath>
#include <future>
#include <map>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/core/index_words.h"
#include "engine/draw/draw_list.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"

namespace tilva {

struct Picture::Data {
  std::string name;
  Vec2 size;
  Rims rims;
  Texture texture;
};

namespace {

constexpr std::string_view kIndexFile = "art/index.txt";

using Catalogue = std::map<std::string, std::shared_ptr<const Picture::Data>, std::less<>>;

Catalogue& catalogue = GameStatic<Catalogue>();

Bitmap LoadPixels(const std::string& name) {
  const std::optional<std::string> file = services().files.Read("art/" + name + ".png");
  std::optional<Bitmap> bitmap = file ? services().images.Decode(*file) : std::nullopt;
  if (!bitmap) ReportError(name, "the picture's file is missing or damaged");
  return bitmap ? std::move(*bitmap) : Bitmap{};
}

/// More than any screen that a picture may fill: a size beyond it is a damaged number.
constexpr float kLargestSize = 100'000;

/// A side that draws: a NaN would hide all that is drawn with it.
bool IsSize(float side) { return std::isfinite(side) && side > 0 && side <= kLargestSize; }

/// One line of the index: the name, the size, the rims, the texture's size and whether it has a half.
std::shared_ptr<Picture::Data> ReadIndexLine(std::string_view line) {
  auto data = std::make_shared<Picture::Data>();
  // These names bind by position, so they must follow the order of the members of `Data`.
  auto& [name, size, rims, texture] = *data;
  std::string_view rest = line;
  name = TakeWord(rest);
  int has_half = 0;
  // The reads must keep the order of the words in a line; the first that fails stops the rest.
  const bool read =
      !name.empty() && TakeNumber(rest, size.x) && TakeNumber(rest, size.y) && TakeNumber(rest, rims.left) &&
      TakeNumber(rest, rims.top) && TakeNumber(rest, rims.right) && TakeNumber(rest, rims.bottom) &&
      TakeNumber(rest, texture.size.x) && TakeNumber(rest, texture.size.y) && TakeNumber(rest, has_half);
  const auto is_rim = [](float rim) { return std::isfinite(rim) && rim >= 0; };
  const bool sound = IsSize(size.x) && IsSize(size.y) && is_rim(rims.left) && is_rim(rims.top) &&
                     is_rim(rims.right) && is_rim(rims.bottom) && texture.size.x > 0 && texture.size.y > 0;
  if (!read || !IsAllTaken(rest) || (has_half != 0 && has_half != 1) || !sound) {
    return nullptr;
  }
  texture.make_pixels = std::bind_front(LoadPixels, name);
  // The name is copied into the function. For "pieces/rocket" the half comes from
  // "art/pieces/rocket.half.png".
  if (has_half) texture.make_half_pixels = std::bind_front(LoadPixels, name + ".half");
  return data;
}

Catalogue ReadIndex(const PackagedFiles& files) {
  const std::optional<std::string> text = files.Read(kIndexFile);
  if (!text) Fail("{}: the index of pictures is missing", kIndexFile);
  if (text->empty()) Fail("{}: the index of pictures is empty", kIndexFile);
  Catalogue read;
  std::string_view rest = *text;
  for (int line = 1; !rest.empty(); ++line) {
    // The last line may lack its line break: `find` then gives a huge number, and the smaller
    // `rest.size()` is taken. The same limit below keeps `remove_prefix` within the text.
    const size_t end = std::min(rest.find('\n'), rest.size());
    const auto data = ReadIndexLine(rest.substr(0, end));
    if (!data) Fail("{}, line {}: not a picture's name, size, rims and texture", kIndexFile, line);
    if (!read.emplace(data->name, data).second) Fail("{}, line {}: the name is repeated", kIndexFile, line);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return read;
}

const Catalogue& PackagedPictures() {
  // Empty can stand for "not read yet", since `ReadIndex` fails rather than return a catalogue
  // without pictures.
  if (catalogue.empty()) catalogue = ReadIndex(services().files);
  return catalogue;
}

}  // namespace

Picture::Picture(std::string_view name) {
  if (name.empty()) return;
  const auto found = PackagedPictures().find(name);
  // `catalogue` may be compared with here only because the call above has filled it.
  if (found == catalogue.end()) Fail("there is no picture named {}", name);
  data_ = found->second;
}

Picture::Picture(Bitmap bitmap) {
  auto data = std::make_shared<Data>();
  // One pixel counts as one art unit. The sizes must be taken before the bitmap is moved away
  // below.
  data->size = data->texture.size = {bitmap.width, bitmap.height};
  // Gives out a copy and keeps its own, so the pixels can be asked for again.
  data->texture.make_pixels = [bitmap = std::move(bitmap)] { return bitmap; };
  data_ = std::move(data);
}

// The result does not enter the catalogue, so each call makes a separate texture, even for the
// same name.
Picture Picture::Unlisted(std::string_view name, Vec2 size, Vec2i pixels) {
  auto data = std::make_shared<Data>();
  data->name = name;
  data->size = size;
  data->texture.size = pixels;
  data->texture.make_pixels = std::bind_front(LoadPixels, data->name);
  Picture picture;
  picture.data_ = std::move(data);
  return picture;
}

bool Picture::Exists(std::string_view name) { return PackagedPictures().contains(name); }

// Only the checks matter here; what was read is dropped and `catalogue` stays as it was.
void Picture::CheckIndex(const PackagedFiles& files) { ReadIndex(files); }

void Picture::UnloadAll() {
  for (const auto& [name, data] : catalogue) {
    data->texture.uploaded.reset();
    // Letting go of a result of `std::async` waits for its task, so a decoding still under way is
    // finished first.
    data->texture.prepared_pixels = {};
  }
}

std::string_view Picture::name() const { return data_ ? data_->name : std::string_view(); }

Vec2 Picture::size() const { return data_ ? data_->size : Vec2{}; }

Picture::Rims Picture::rims() const { return data_ ? data_->rims : Rims{}; }

const Texture* Picture::texture() const { return data_ ? &data_->texture : nullptr; }

void Picture::Prepare() const {
  // A picture made from a bitmap has no name and nothing to decode. A decoding already begun is
  // not begun twice.
  if (!data_ || data_->name.empty() || data_->texture.prepared_pixels.valid()) return;
  std::optional<std::string> file = services().files.Read("art/" + data_->name + ".png");
  // A missing file is reported when the picture is drawn.
  if (!file) return;
  data_->texture.prepared_pixels =
      std::async(std::launch::async, [file = std::move(*file), &images = services().images] {
        return images.Decode(file).value_or(Bitmap{});
      });
}

bool Picture::IsPrepared() const {
  if (!data_ || !data_->texture.prepared_pixels.valid()) return true;
  // Waiting for zero seconds only asks for the state and does not hold up the caller.
  return data_->texture.prepared_pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Bitmap Texture::TakePixels() const {
  if (prepared_pixels.valid()) {
    // Waits here if the decoding is not done yet.
    Bitmap prepared = prepared_pixels.get();
    // An empty bitmap means that the decoding failed; `make_pixels` then tries again and reports
    // the fault.
    if (!prepared.pixels.empty()) return prepared;
  }
  return make_pixels();
}

}  // namespace tilva
