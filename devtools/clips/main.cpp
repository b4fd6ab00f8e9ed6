/*
 * Checks each file under animation/ in the sources, then replaces the packaged copy of that folder
 * and writes the list of its clip sets. The pictures are looked up in the content folder, so the
 * art must already be there. The old copy is deleted only after the whole folder has passed, so a
 * failed check leaves the previous package as it was.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/run_program.h"
#include "engine/animation/clip_list.h"
#include "engine/animation/clip_reader.h"
#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"

namespace tilva {
namespace {

namespace fs = std::filesystem;

void CheckPictures(const ClipSet& set, const fs::path& content) {
  const auto check = [&](std::string_view picture) {
    // An empty name stands for no picture and passes; "hero/arm" needs art/hero/arm.png.
    if (picture.empty() || fs::exists(content / fmt::format("art/{}.png", picture))) return;
    Fail("animation/{}.anim: there is no picture {}", set.name, picture);
  };
  for (const Bone& bone : set.bones) check(bone.picture);
  for (const Clip& clip : set.clips) {
    for (const Track& track : clip.tracks) {
      for (const Track::Key& key : track.keys) check(key.value.picture);
    }
  }
}

void Package(const fs::path& sources, const fs::path& content) {
  const FolderFiles files({sources});
  const fs::path folder = sources / "animation";
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The path below animation/ without its extension: animation/ui/pop.anim becomes ui/pop.
    const fs::path name = entry.path().lexically_relative(folder).replace_extension();
    CheckPictures(ReadClipSet(files, name.generic_string()), content);
    names.insert(name.generic_string());
  }
  // Removed first, so that a clip deleted from the sources does not live on in the package.
  fs::remove_all(content / "animation");
  fs::copy(folder, content / "animation", fs::copy_options::recursive);
  std::string list;
  // The set is sorted, so the list does not depend on the order in which the folder was walked.
  for (const std::string& name : names) {
    list += ClipListLine(name, files.Read(fmt::format("animation/{}.anim", name)).value());
  }
  if (!(std::ofstream(content / kClipListFile, std::ios::binary) << list))
    Fail("{} cannot be written", kClipListFile);
}

}  // namespace
}  // namespace tilva

int main(int argc, char** argv) {
  CLI::App app("Checks the clips and rigs and packages them. The build runs it after the art.",
               "tilva-clips");
  std::string sources;
  std::string content;
  app.add_option("sources", sources, "The folder that holds animation/")->required();
  app.add_option("content", content, "The folder of the packaged files")->required();
  return tilva::RunProgram(app, argc, argv, [&] {
    tilva::Package(sources, content);
    return EXIT_SUCCESS;
  });
}
