#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// A piece object handed out, with the pending key taken when an idle one was reused.
struct ObjOutData {
  Object* game = nullptr;
  std::string key;
};

/// Hands out the objects of board pieces and takes them back. Each hand-out gives the object a fresh
/// piece, so that what was held of its last use reads as gone.
class PoolManager final : public Component, public LevelPart<PoolManager> {
 public:
  /// Idle objects kept back from reuse.
  static constexpr size_t kReserve = 20;

  PoolManager(Object& objParent, Template objPrefab);

  void AddObjStack(Object& game);
  ObjOutData OutObjStack();
  /// A new piece object, not tracked.
  Object& GetObj();
  void AddObjKey(std::string key) { objPoolKeyStr.push_back(std::move(key)); }
  bool PDCon(std::string_view text) const;
  /// Destroys the piece objects whose cell now holds another piece.
  void EndClear();

  Ref<Object> objParent;
  Template objPrefab;
  std::vector<Ref<Object>> objPool;
  std::deque<std::string> objPoolKeyStr;
  std::vector<Ref<Object>> objs;

 private:
  void OnCreate() override { ownLevel().poolManager = this; }
  void Renew(Object& game);
};

}  // namespace tilva::legacy
