#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/core/obj_kind.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

class Fx_ChuangLian;
class Obj;

/// The cover of one cell. A lock shows how many pieces it still wants and opens with every lock of its
/// letter; a curtain's head carries the curtain.
class TopObj final : public Component, public LevelPart<TopObj> {
 public:
  struct Top {
    std::string Key;
    ObjKind kind;
    Vec2i Position;
    int type = 0;
  };

  /// Locks show counts up to this; a larger count stays but shows this.
  static constexpr int kMaxShownCount = 999;

  void InitTopObj(int row, int col, const std::string& key);
  void initNSUO(const std::string& key);
  void initNSUOX(const std::string& key, const std::string& clearkey, bool leftnull, bool TopNull);
  void setNumber(int count);
  void hideallnumber();
  /// A piece has flown in.
  void show();
  /// Opens every lock of this letter once the count has run out.
  void removeall();
  void CLremovefx(Object& obj);
  void Next();
  void InitChuangLian(int length, const std::vector<Ref<TopObj>>& downTop);
  void SubChuangLian();
  void RefreshKeyImg(const std::string& key);
  void SetOrderLayer(int order);

  /// The digits on show, as a count reads; empty when none is.
  std::string ShownNumber() const;
  Fx_ChuangLian* Curtain() const;

  Top top;
  bool b_RemoveBySkill = false;
  /// Of a lock: the colour it takes and how many it still wants.
  std::string clearkey;
  int clearcount = 0;
  Vec2 myTopSuoAddVectore{0, 0};
  /// Lock borders on the left, the top and both, by letter "A" to "D".
  std::array<std::string, 4> suoleft, suoTop, suoTopAndLeft;
  /// The lock's opening.
  Template CLremoveobj;
  Ref<Object> fxPrefab;

  TopObj();

 private:
  Sprite& Child(std::string_view name);
  /// The digit renderers, in the order a1, b1, b2, c1, c2, c3.
  Sprite& Digit(std::string_view name);
};

/// The cover layer: covers on top of cells, each hit once per removal wave, freeing its piece when it breaks.
class TopGeneration final : public Component, public LevelPart<TopGeneration> {
 public:
  explicit TopGeneration(Object& TopParent) : TopParent(&TopParent) {}

  void Init();
  void TopInstantiate(int row, int col, std::vector<Ref<TopObj>>& heads);
  void RefreshTopData();
  std::vector<TopObj*> IsTopGround(int row, int col) const;
  void DesTopObj(int row, int col, const std::string& removeStr, bool isx);
  void DesTopObj(const std::vector<TopObj*>& topObjs, const std::string& removeStr, bool FlyX);
  TopObj* RemoveChuangLian(int row, int col) const;
  /// Whether the curtain that `cover` belongs to took the hit in its stead, giving up its lowest part.
  bool CurtainTakesHit(TopObj& cover, int row, int col, const std::string& removeStr);
  /// A lock counts its block down by one.
  void CountLockDown(TopObj& cover);
  /// The cover leaves its cell, and frees the piece under it.
  void BreakCover(TopObj& cover, const std::string& key, int row, int col);
  /// The first lock of `key` that still wants pieces.
  TopObj* clearTopSuo(const std::string& key) const;
  /// The piece on (row, col) flies into the first lock that wants `key`.
  void topflytop(const std::string& key, int row, int col);
  void InitNext();
  void FxRemoveTopEspecially(const Template& game, Vec2 pos);
  void Clear() { removeStr_List.clear(); }

  /// The cover of a cell, or null also outside the board.
  TopObj* At(int row, int col) const;

  Grid<Ref<TopObj>> TopObjArray;
  Ref<Object> TopParent;
  Grid<char> top_Data;
  std::map<const TopObj*, std::vector<std::string>> removeStr_List;
  std::vector<Ref<TopObj>> ListNSUOXA;

 private:
  void OnCreate() override { ownLevel().topGeneration = this; }
  /// Remembers the wave; false when it has hit the cover already.
  bool Remember(const TopObj& cover, const std::string& removeStr);
};

/// The cover table's flag of `key`.
bool TopFlag(const std::string& key, int column);

/// The piece of a cell that has lost its cover falls again as its table says; the piece, or null.
Obj* FreePieceUnder(const LegacyLevel& level, int row, int col);

}  // namespace tilva::legacy
