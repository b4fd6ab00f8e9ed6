/*
 * Runs the crusher and the pipe, lines of segments that shrink towards an anchor piece. InitSetKey
 * gathers the segments, nearest first, and sets `ilen` to their number. Each accepted hit lowers
 * `ilen` and then calls Shorten, which plays the move to the new length and starts IERemove to
 * kill the farthest segment. The art's "moved" event finally removes the anchor once `ilen` has
 * reached 0, so art, counter and segment list have to stay in step.
 */
#include "legacy_board/objects/line_objects.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"

namespace tilva::legacy {
namespace {

constexpr int kReach = 9;
constexpr double kDebounceMs = 100;
constexpr float kSegmentSeconds = 0.5f;
constexpr float kCloseSoundSeconds = 1;
/// The event of a line's art as its line has moved to its end.
constexpr std::string_view kMovedEvent = "moved";

struct Direction {
  Vec2i step;
  float turn;
};

/// By the anchor key's last digit: up, down, left, right.
Direction DirectionOf(const std::string& key) {
  // An empty key is treated as ending in '1'. The step is in rows, then columns: from row 4,
  // column 5, a key ending in '3' looks at columns 4, 3 and so on, with the art turned by 90.
  switch (key.empty() ? '1' : key.back()) {
    case '2':
      return {{-1, 0}, 180};
    case '3':
      return {{0, -1}, 90};
    case '4':
      return {{0, 1}, -90};
    default:
      return {{1, 0}, 0};
  }
}

void AddRig(Object& made, std::string_view set, LineObject& line) {
  line.skeletonAnimation = &made.AddChild("look").Add<Rig>(set);
}

}  // namespace

void BuildCrusher(Object& made) { AddRig(made, "legacy/crusher", made.Add<Obj_DJ>()); }
void BuildPipe(Object& made) { AddRig(made, "legacy/pipe", made.Add<Obj_XDJ>()); }

Obj_DJ::Obj_DJ() : LineObject("NDJ0", true) {}
Obj_XDJ::Obj_XDJ() : LineObject("NXDJ0", false) {}

void LineObject::InitSetKey(Obj& anchor) {
  RemoveListObj.clear();
  obj = &anchor;
  key = anchor.data.key();
  const Direction direction = DirectionOf(key);
  const ObjGeneration* board = ownLevel().objGeneration;
  for (int k = 1; k <= kReach; ++k) {
    const int row = anchor.data.row() + direction.step.x * k;
    const int col = anchor.data.col() + direction.step.y * k;
    // Gaps and other pieces are passed over and do not end the search, so segments beyond them
    // still join the line.
    if (!Ulti::CheckObjNull_Skill(ownLevel(), row, col)) continue;
    Obj* piece = board->At(row, col);
    if (piece != nullptr && piece->data.key() == segment_) RemoveListObj.emplace_back(piece);
  }
  object().SetRotation(direction.turn);
  for (const Ref<Obj>& segment : RemoveListObj) segment->line = this;
  ilen = static_cast<int>(RemoveListObj.size());
  if (skeletonAnimation) {
    skeletonAnimation->event.Connect(this, &LineObject::OnMoved);
    if (ilen != 0 || empty_shows_static_) skeletonAnimation->Set(0, fmt::format("static{}", ilen), false);
  }
}

void LineObject::OrderLooks(int i) {
  if (skeletonAnimation) skeletonAnimation->object().SetSorting(Layer::kNormal, i);
}

// Expects `ilen` to be lowered already: with three segments, the first hit plays "moveto2" and
// then rests on "static2". At 0 no resting clip is queued, because the anchor leaves.
void LineObject::Shorten() {
  if (ilen < 0) return;
  if (skeletonAnimation) {
    skeletonAnimation->Set(0, fmt::format("moveto{}", ilen), false);
    if (ilen > 0) skeletonAnimation->Queue(0, fmt::format("static{}", ilen), false);
  }
  StartSequence(IERemove());
}

void LineObject::OnMoved(std::string_view event) {
  if (event != kMovedEvent || ilen > 0 || !obj) return;
  ownLevel().removeManager->DesObjGame(*obj, 0, SkillType::None);
  ownLevel().dropManager->StartDetectDrop(false);
}

Sequence LineObject::IERemove() {
  co_await Seconds(kSegmentSeconds);
  while (!RemoveListObj.empty() && !Present(RemoveListObj.back().get())) RemoveListObj.pop_back();
  if (RemoveListObj.empty()) co_return;
  Ref<Obj> farthest = RemoveListObj.back();
  RemoveListObj.pop_back();
  ownLevel().removeManager->KillObj(*farthest);
  ownLevel().dropManager->StartDetectDrop(false);
}

// A refused call leaves `lasttime` alone, so the window runs from the last accepted hit: after one
// at 1000, a hit at 1060 is refused and one at 1120 passes.
bool Obj_DJ::checktime() {
  const double now = Ulti::gethaomiao();
  if (now - lasttime < kDebounceMs) return false;
  lasttime = now;
  return true;
}

void Obj_DJ::Remove() {
  if (!checktime()) return;
  --ilen;
  AudioManage::Play3DME("djzhuan");
  Shorten();
  StartSequence(IERemoveSound());
}

Sequence Obj_DJ::IERemoveSound() {
  co_await Seconds(kCloseSoundSeconds);
  // `ilen` is read after the wait, so hits taken during that second count too.
  if (ilen <= 0) AudioManage::Play3DME("mu3");
}

void Obj_XDJ::Remove(bool skillRemove, const std::string& skillid) {
  if (!skillRemove) return;
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  --ilen;
  AudioManage::Play3DME("djzhuan");
  Shorten();
}

void Obj_XDJ::Count(LegacyLevel& /*level*/, Obj& /*holder*/) {
  if (Finished()) AudioManage::Play3DME("obj_berrybox");
}

}  // namespace tilva::legacy
