#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "legacy_board/core/grid.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// The cover of one cell.
class TopObj final : public Component {
 public:
  struct Top {
    std::string Key;
    Vec2i Position;
    int type = 0;
  };

  void InitTopObj(int row, int col, const std::string& key);
  void RefreshKeyImg(const std::string& key);
  void SetOrderLayer(int order);

  Top top;
  /// Of a lock: the colour it takes and how many it still wants.
  std::string clearkey;
  int clearcount = 0;
};

/// The cover layer: covers on top of cells, each hit once per removal wave, freeing its piece when it breaks.
class TopGeneration final : public Component {
 public:
  static inline Ref<TopGeneration> instance;

  explicit TopGeneration(Object& TopParent) : TopParent(&TopParent) {}

  void Init();
  void TopInstantiate(int row, int col, std::vector<Ref<TopObj>>& heads);
  void RefreshTopData();
  std::vector<TopObj*> IsTopGround(int row, int col) const;
  void DesTopObj(int row, int col, const std::string& removeStr, bool isx);
  void DesTopObj(const std::vector<TopObj*>& topObjs, const std::string& removeStr, bool FlyX);
  TopObj* RemoveChuangLian(int row, int col) const;
  void Clear() { removeStr_List.clear(); }

  /// The cover of a cell, or null also outside the board.
  TopObj* At(int row, int col) const;

  Grid<Ref<TopObj>> TopObjArray;
  Ref<Object> TopParent;
  Grid<char> top_Data;
  std::map<const TopObj*, std::vector<std::string>> removeStr_List;
  std::vector<Ref<TopObj>> ListNSUOXA;

 private:
  void OnCreate() override { instance = this; }
  /// Remembers the wave; false when it has hit the cover already.
  bool Remember(const TopObj& cover, const std::string& removeStr);
};

/// The cover table's flag of `key`.
bool TopFlag(const std::string& key, int column);

}  // namespace tilva::legacy
