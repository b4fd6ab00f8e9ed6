/*
 * Runs the checks of the packaged files one after another, where the first to throw ends the run.
 * The clip check also gets the sets found in the folder, so that it can compare them with what is
 * listed.
 */
#include "app/packaged_content.h"

#include "app/packaged_tables.h"
#include "engine/animation/clip_list.h"
#include "engine/draw/picture.h"
#include "engine/services/packaged_files.h"
#include "meta/language/language_names.h"
#include "platform/audio/sound_catalogue.h"

namespace tilva {
namespace {

constexpr char kClipFolder[] = "animation";
constexpr char kClipEnding[] = ".anim";

/// `path` without `before` and `after`, or empty when it lacks either.
std::string_view Between(std::string_view path, std::string_view before, std::string_view after) {
  // The length test keeps the two ends from overlapping: "abc" starts with "ab" and ends with
  // "bc", but 3 is less than 4. Without it the length below would wrap round and "c" would come
  // back.
  if (!path.starts_with(before) || !path.ends_with(after) || path.size() < before.size() + after.size())
    return {};
  return path.substr(before.size(), path.size() - before.size() - after.size());
}

/// The sets that lie in the folder, listed or not.
std::vector<std::string> ClipSetsPresent(const FolderFiles& files) {
  std::vector<std::string> sets;
  for (const std::string& path : files.List(kClipFolder)) {
    const std::string_view name = Between(path, std::string(kClipFolder) + "/", kClipEnding);
    if (!name.empty()) sets.emplace_back(name);
  }
  return sets;
}

}  // namespace

void CheckPackagedContent(const FolderFiles& files) {
  CheckPackagedTables(files);
  Picture::CheckIndex(files);
  CheckLanguageNames(files);
  // Built only for the checks of its constructor, and dropped at once.
  SoundCatalogue{files};
  CheckClipSets(files, ClipSetsPresent(files));
}

}  // namespace tilva
