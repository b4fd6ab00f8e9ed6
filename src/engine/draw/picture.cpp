#include "engine/draw/picture.h"

#include <map>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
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

std::shared_ptr<Picture::Data> ReadIndexLine(std::istream& index) {
  auto data = std::make_shared<Picture::Data>();
  auto& [name, size, rims, texture] = *data;
  bool has_half = false;
  index >> name >> size.x >> size.y >> rims.left >> rims.top >> rims.right >> rims.bottom;
  if (!(index >> texture.size.x >> texture.size.y >> has_half)) return nullptr;
  texture.make_pixels = std::bind_front(LoadPixels, name);
  if (has_half) texture.make_half_pixels = std::bind_front(LoadPixels, name + ".half");
  return data;
}

const Catalogue& PackagedPictures() {
  if (!catalogue.empty()) return catalogue;
  std::istringstream index(services().files.Read(kIndexFile).value_or(""));
  while (const auto data = ReadIndexLine(index)) catalogue.emplace(data->name, data);
  return catalogue;
}

}  // namespace

Picture::Picture(std::string_view name) {
  if (name.empty()) return;
  const auto found = PackagedPictures().find(name);
  if (found == catalogue.end()) Fail("there is no picture named {}", name);
  data_ = found->second;
}

Picture::Picture(Bitmap bitmap) {
  auto data = std::make_shared<Data>();
  data->size = data->texture.size = {bitmap.width, bitmap.height};
  data->texture.make_pixels = [bitmap = std::move(bitmap)] { return bitmap; };
  data_ = std::move(data);
}

bool Picture::Exists(std::string_view name) { return PackagedPictures().contains(name); }

void Picture::UnloadAll() {
  for (const auto& [name, data] : catalogue) data->texture.uploaded.reset();
}

std::string_view Picture::name() const { return data_ ? data_->name : std::string_view(); }

Vec2 Picture::size() const { return data_ ? data_->size : Vec2{}; }

Picture::Rims Picture::rims() const { return data_ ? data_->rims : Rims{}; }

const Texture* Picture::texture() const { return data_ ? &data_->texture : nullptr; }

}  // namespace tilva
