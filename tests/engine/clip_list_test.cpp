/*
 * Checks that clip sets are accepted only when they match the packaged list of names, lengths and
 * digests. The fixture builds an in-memory package of two sets and lets `ClipListLine` write the
 * list from the same texts, so the starting state is consistent. A test then spoils one file or
 * the list and calls `ExpectFault`, which runs `CheckClipSets` over both names and looks for the
 * message.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/animation/clip_list.h"
#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"

namespace tilva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct MapFiles final : PackagedFiles {
  std::optional<std::string> Read(std::string_view path) const override {
    // A path that is not in the map gives an empty optional, which is how a file that has been
    // erased is told from one with no text.
    const auto found = files.find(std::string(path));
    return found == files.end() ? std::nullopt : std::optional(found->second);
  }
  std::map<std::string, std::string> files;
};

class ClipList : public testing::Test {
 protected:
  ClipList() {
    for (const auto& [name, text] :
         {std::pair{"door", "clip open 1\n"}, {"lid", "include door\nclip shut\n"}}) {
      files.files["animation/" + std::string(name) + ".anim"] = text;
      // The first append creates the entry. The lines follow the order of this loop, door and then
      // lid, and the tests below count on that.
      files.files[kClipListFile] += ClipListLine(name, text);
    }
  }

  void ExpectFault(const std::string& message) const {
    EXPECT_THAT(
        [this] {
          // Reads `files` as it stands at the call, so a test changes the map first and then calls
          // this.
          CheckClipSets(files, {"door", "lid"});
        },
        ThrowsMessage<GameError>(HasSubstr(message)));
  }

  MapFiles files;
};

TEST_F(ClipList, TakesTheSetsAsPackaged) {
  EXPECT_NO_THROW(CheckClipSets(files, {"door", "lid"}));
  EXPECT_THAT(ReadClipList(files), testing::SizeIs(2));
}

TEST_F(ClipList, RefusesASetThatIsNotAsListedByItsName) {
  // One letter differs but the length stays 12 bytes, so only the digest can tell. The next text
  // adds a track line of 13 bytes, making 25, and is refused by its length.
  files.files["animation/door.anim"] = "clip opem 1\n";
  ExpectFault("animation/door.anim: the clip set is not the one packaged");
  files.files["animation/door.anim"] = "clip open 1\n  lid x 0: 1\n";
  ExpectFault("animation/door.anim: the clip set has 25 bytes where 12 were packaged");
  files.files.erase("animation/door.anim");
  ExpectFault("animation/door.anim: the clip set is missing");
}

TEST_F(ClipList, RefusesAListThatIsDamagedOrCut) {
  const std::string whole = files.files[kClipListFile];
  for (const auto& [list, message] : std::initializer_list<std::pair<std::string, std::string>>{
           {"", "animation/sets.txt: the list of clip sets is empty"},
           {whole + "door 12\n", "animation/sets.txt, line 3: not a clip set's name, length and digest"},
           {whole + whole, "animation/sets.txt, line 3: the set is repeated"},
           {whole.substr(0, whole.find('\n') + 1), "animation/lid.anim: the clip set is not on the list"},
       }) {
    files.files[kClipListFile] = list;
    ExpectFault(message);
  }
  files.files.erase(kClipListFile);
  ExpectFault("animation/sets.txt: the list of clip sets is missing");
}

}  // namespace
}  // namespace tilva
