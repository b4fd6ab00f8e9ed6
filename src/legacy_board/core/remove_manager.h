#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/core/math.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// Finds the matches of a piece at rest, chooses the special they make, and sweeps the marked pieces off
/// the board with their combo sounds and their hits on the layers round them.
class RemoveManager final : public Component, public LevelPart<RemoveManager> {
 public:
  static constexpr int kMostCombo = 20;
  static constexpr int kComboSounds = 12;

  static inline int& removeNumber = GameStatic(0);

  void Init() {}
  void Clear();

  // Matching.
  bool CheckObj(Obj& mObj);
  bool NewCheckObj(Obj& obj);
  void GetSkill(Obj& obj, SkillType& nowSkillType, Obj*& nowObjs);
  static bool FindObjByList(const std::vector<Obj*>& list, const Obj& obj);
  SkillType CheckSearchSkill(Obj& obj);
  bool Pd_FSkill(int row, int col, int type, int y_row, int y_col, Vec2& pos) const;
  bool Pd_XSkill(int row, int col, int type, int y_row, int y_col) const;
  bool IsFSkill(const std::vector<Vec2i>& poss, int type, int n_row, int n_col, int y_row, int y_col) const;
  bool Change(Obj* mObj, int icount);
  bool RefreshRemoveObj();

  // Removal.
  int GetRemoveNumber() { return removeNumber++; }
  void SetDownAffect(const std::vector<Obj*>& desObjs);
  void SetDownAffect(const std::vector<Vec2i>& vsPos, const std::vector<Vec2i>& headPos);
  void removesound();
  void AddRemobeDes();
  bool Remove(Obj* mObj, bool desGround, SkillType isSkill, bool playfx, const std::string& skillid,
              int downx, int downy, int crushindex);
  void KillObj(Obj& obj);
  void ClearQW(int x, int y);

  // The end of a removed piece.
  /// Ends a removed piece by its key. A piece already being ended is not ended again from within: a wave
  /// that its end starts can reach it once more.
  void DesObjGame(Obj& piece, int crushindex, SkillType isSkill);
  void RenwuNewFly(Obj& piece, int crushindex);
  void DesHObj(int row, int col);
  void DesXNObj(int row, int col, const std::string& key);
  void DesCollectObj(int row, int col);
  void DesS4Obj(int row, int col);
  void DesYUObj(int row, int col);
  void DesJObj(int row, int col);
  void DesMBObj(int row, int col);
  /// Grass spreads round a flower pot that has gone.
  void DesNZHUA1Obj(Obj& obj, int row, int col);
  void createcx(Obj& obj, int x, int y);
  /// The appear animation of a new cell of the under-layer; the first one pops.
  void createdownani(Object& obj, int index);

  int comboCount = 0;
  int removeDesCountPool = 0;
  Ref<RunningSequence> removeDesCor;

  /// Whether a sweep is running or wanted.
  bool IsSweeping() const { return removeDesCor || removeDesCountPool > 0; }

 private:
  /// A piece of parts ends them one after another.
  void EndInParts(Obj& piece);
  /// Marks the row and the column of a sweeping box as one wave.
  void SweepRowAndColumn(Obj& piece, int row, int col);
  /// A special's box ends as the special it held, left on the board.
  void OpenSpecialBox(Obj& piece, int row, int col);
  /// A line that makes a special hits the under-layer, the covers and the pieces beside the new special.
  void HitBesideNewSpecial(Obj& made);
  /// Turns `made` into the special and sends the rest of its line into it.
  void GatherIntoSpecial(Obj& made, SkillType best, std::vector<Obj*>& plain);
  /// A jumper that a removal reaches stays on the board; only what covers it or lies around is hit.
  void StrikeJumper(Obj& piece, int row, int col, const std::string& removeStr, bool plain_or_colour);
  /// Whether a cover over the cell took the hit; if not, `hitsAround` hits the covers beside it.
  bool CoverTakesHit(Obj& piece, int row, int col, const std::string& removeStr, bool hitsAround);
  /// Hands the hit to the piece's kind, and ends the piece if that asks for it.
  bool HitPiece(Obj& piece, int row, int col, const std::string& removeStr, SkillType isSkill,
                const std::string& skillid, int crushindex);
  void OnCreate() override { ownLevel().removeManager = this; }
  Sequence RemoveDes();
  /// Ends a five-part piece's group one member after another.
  Sequence SjRemoveIE(std::vector<Ref<Obj>> objs);
  Sequence DownAppear(Ref<Object> obj);
  void EndPiece(Obj& piece, int crushindex, SkillType isSkill);
  std::vector<const Obj*> ending_;
};

}  // namespace tilva::legacy
