#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Rig;
}

namespace tilva::legacy {

/// What the crusher and the pipe share: an anchor and a line of segment pieces in one direction, shortened
/// by one segment from its far end at each accepted hit. When none is left the anchor leaves.
class LineObject : public BoardObject, public LevelPart<LineObject> {
 public:
  /// Finds the segments once every piece of the board exists.
  void InitSetKey(Obj& anchor);

  Ref<Obj> obj;
  std::string key;
  /// Nearest first.
  std::vector<Ref<Obj>> RemoveListObj;
  int ilen = 5;
  Ref<Rig> skeletonAnimation;

 protected:
  LineObject(std::string_view segment, bool emptyShowsStatic)
      : segment_(segment), empty_shows_static_(emptyShowsStatic) {}
  /// Draws its rig in `order`, for the kind that draws in its piece's order.
  void OrderLooks(int order);
  /// One segment shorter: the look draws the farthest one in, which leaves half a second later.
  void Shorten();
  Sequence IERemove();

 private:
  void OnMoved(std::string_view event);
  std::string segment_;
  bool empty_shows_static_;
};

/// "NDJ1" to "NDJ4": the crusher, which yields to every hit, a tenth of a second apart.
class Obj_DJ final : public LineObject {
 public:
  Obj_DJ();
  void Remove();
  void Hit(const ObjectHit& /*hit*/) override { Remove(); }
  bool Finished() override { return ilen <= 0; }
  void SetOrder(int i) override { OrderLooks(i); }
  bool checktime();

  double lasttime = 0;

 private:
  Sequence IERemoveSound();
};

/// "NXDJ1" to "NXDJ4": the pipe, which yields only to specials, once a blast.
class Obj_XDJ final : public LineObject {
 public:
  Obj_XDJ();
  void Remove(bool skillRemove, const std::string& skillid);
  void Hit(const ObjectHit& hit) override { Remove(hit.BySkill(), hit.skillid); }
  bool Finished() override { return ilen == 0; }
  /// Its last segment gone, it sounds the break.
  void Count(LegacyLevel& level, Obj& holder) override;

  std::string removeIDstr;
};

void BuildCrusher(Object& made);
void BuildPipe(Object& made);

}  // namespace tilva::legacy
