#include "app/packaged_content.h"

#include "engine/animation/clip_reader.h"
#include "engine/draw/picture.h"
#include "engine/services/packaged_files.h"
#include "foundation/tables/data_table.h"
#include "foundation/tables/my_data.h"
#include "foundation/tables/table_file.h"
#include "platform/audio/sound_catalogue.h"

namespace tilva {
namespace {

constexpr char kClipFolder[] = "animation";
constexpr char kClipEnding[] = ".anim";

/// `path` without `before` and `after`, or empty when it lacks either.
std::string_view Between(std::string_view path, std::string_view before, std::string_view after) {
  if (!path.starts_with(before) || !path.ends_with(after) || path.size() < before.size() + after.size())
    return {};
  return path.substr(before.size(), path.size() - before.size() - after.size());
}

/// Each row needs as many cells as the heading names.
void CheckTables(const FolderFiles& files) {
  const std::string start = std::string(MyData::kTableFolder) + "/" + MyData::kTableFileStart;
  for (const std::string& path : files.List(MyData::kTableFolder)) {
    const std::string_view table = Between(path, start, MyData::kTableFileEnding);
    if (table.empty()) continue;
    const std::string text = MyData::ReadTable(files, table);
    const auto lines = Split(text, "\n");
    const size_t columns = lines.size() > 1 ? Split(lines[1], "|").size() : 1;
    TableRows::Parse(table, text, columns);
  }
}

void CheckClips(const FolderFiles& files) {
  for (const std::string& path : files.List(kClipFolder)) {
    const std::string_view name = Between(path, std::string(kClipFolder) + "/", kClipEnding);
    if (!name.empty()) ReadClipSet(files, name);
  }
}

}  // namespace

void CheckPackagedContent(const FolderFiles& files) {
  CheckTables(files);
  Picture::CheckIndex(files);
  SoundCatalogue{files};
  CheckClips(files);
}

}  // namespace tilva
