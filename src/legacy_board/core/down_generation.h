#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/core/obj_kind.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// One object of the layer under the pieces.
class DownObj final : public Component, public LevelPart<DownObj> {
 public:
  struct Down {
    std::string Key;
    ObjKind kind;
    std::string clearkey;
    Vec2i Position;
    int Type = 0;
    bool isAffectShow = false;
    double crushtime = 0;
  };

  void InitDown(int row, int col, const std::string& key, double crushtime);
  void InitAffect(int row, int col, const std::string& key);
  void ShowAffect();
  void RefreshKeyImg(const std::string& key);
  void SetOrerinLayer(int order);

  Down down;
};

/// The layer under the pieces: blockers, goal objects and the spreading layer.
class DownGeneration final : public Component, public LevelPart<DownGeneration> {
 public:
  explicit DownGeneration(Object& downParent) : downParent(&downParent) {}

  void Init();
  void initDown(int row, int col, const std::string& key, double crushtime);
  /// One hit; true when the object went.
  bool DesDownObj(int row, int col);
  void Affect(int row, int col, const std::string& key, bool isShowAffect);

  Grid<Ref<DownObj>> downArray;
  Ref<Object> downParent;

 private:
  void OnCreate() override { ownLevel().downGeneration = this; }
  DownObj& Make(int row, int col);
};

/// A cell of the under-layer table; empty for a key without a row.
std::string DownText(const std::string& key, DataGameDownType column);

}  // namespace tilva::legacy
