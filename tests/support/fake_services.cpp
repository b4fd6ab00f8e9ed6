/*
 * Gives tests predictable files, replies and text sizes. A request has its reply chosen in `Get`
 * but delivered in `Poll`, and text is measured by its byte count alone, so no font affects a
 * layout.
 */
#include "tests/support/fake_services.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace tilva {

std::optional<std::string> TestFiles::Read(std::string_view path) const {
  // Found from the executable, so the working directory of the test does not matter.
  static const FolderFiles built(
      {std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content"});
  const auto found = extra.find(path);
  return found != extra.end() ? found->second : built.Read(path);
}

void ScriptedHttp::Get(const HttpRequest& request, Callback<void(const HttpResponse&)> done) {
  asked.push_back(request.url);
  const auto found = replies.find(request.url);
  const HttpResponse reply = found != replies.end() ? found->second : HttpResponse{.error = "no such server"};
  waiting.emplace_back([done, reply] { done(reply); });
}

void ScriptedHttp::Poll() {
  // The list is emptied before the calls, so a request made by an answer waits for the next `Poll`
  // and does not disturb this loop.
  for (const Callback<>& answer : std::exchange(waiting, {})) answer();
}

namespace {

Vec2 BlockSize(const TextBlock& block) {
  const float height = block.style.size * block.shrink;
  const float width = height / 2 * static_cast<float>(block.text.size());
  if (block.wrap_width == 0 || width <= block.wrap_width) return {width, height};
  // Ten bytes at size 20 are 100 wide; wrapped at 40 they take three lines, which gives 40 by 60.
  return {block.wrap_width, height * std::ceil(width / block.wrap_width)};
}

}  // namespace

Vec2 BlockTypesetter::Measure(const TextBlock& block) {
  ++measured;
  return BlockSize(block);
}

Bitmap BlockTypesetter::Rasterise(const TextBlock& block, float pixels_per_unit) {
  ++rasterised;
  const Vec2i size = BlockSize(block) * pixels_per_unit;
  return {size.x, size.y, std::vector<std::uint8_t>(4 * size.x * size.y)};
}

}  // namespace tilva
