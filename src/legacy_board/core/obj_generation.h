#pragma once

#include <optional>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/refill_request.h"
#include "legacy_board/geometry/shuffle_junctions.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

class obj_maozi;
class Obj_WJJ;

/// What an item thrown onto the board does where it lands: whether the piece there suits it, and what it
/// makes of that piece.
struct Landing {
  std::function<bool(LegacyLevel&, const Obj&)> suits;
  std::function<void(LegacyLevel&, Obj&)> change;
  /// What the item shows on its way.
  std::string picture;
};

/// One cell of the refill plan.
struct CObj {
  std::string key;
  bool skill = false;
  bool bChange = false;
  bool D = false;
  bool IsObj = false;
};

/// The board manager of the older engine: the piece grid, the fill at level start, the refill plan, the
/// swap rules and the hits on neighbouring obstacles.
class ObjGeneration final : public Component, public LevelPart<ObjGeneration> {
 public:
  static constexpr int kFillPasses = 1001;
  static constexpr int kColourDraws = 1001;

  // Level start.
  /// Fills the board; false when every pass failed.
  bool Init();
  bool ObjInit();
  std::string ObjInstantiateInit(int row, int col);
  Obj& ObjInstantiate(int row, int col, const std::string& key, int createSkill, std::string_view field2);
  std::string RandomCandy(int row, int col, const std::string& avoid);
  std::string GetMapKey(int row, int col) const;
  /// Whether the planned board holds a ready line or square of drawn colours once its pieces have fallen
  /// into the cells that the level leaves empty at the start.
  bool ReadyLineAtRest() const;
  std::string getRandKey() const;

  // Refill.
  /// `completes_deal`: the refill at the start of play, of the cells that the deal leaves empty. Like the
  /// deal, it makes no ready line or square, with the board nor within itself.
  void BuildObj(const RefillRequests& requests, bool completes_deal = false);
  void DebugCreateObj(const RefillRequests& requests);
  void FullObjInTempObj();
  void FullInRand(bool completes_deal = false);
  /// A colour for a cell of the refill at the start of play: none that completes a line or a square.
  std::string DealtKey(int row, int col) const;
  void CreateTopDropKey();
  std::string checkTopConfig(int col);
  std::string GetDDOverKey(const std::string& key, int col);
  bool checkRW(const std::string& key);
  bool getcrush3() const;
  std::string getKeyNoCrush(int row, int col) const;
  std::string GetDropTmpKey(int row, int col) const;
  Obj& ObjInstantiate_Top2(int row, int col, const std::string& key, bool D);
  float GetTopBuildPos(int col, Obj& piece);
  static int RandomInt(int start, int end);

  // Assisted specials: colour patterns in a refill, paid from the assistance meter, that line up into a
  // special once the new pieces have fallen.
  /// A cell of a pattern: (row offset, column offset) from its anchor, rows growing upwards.
  using SkillCells = std::vector<Vec2i>;
  void CreateSkill();
  SkillType getRskillT();
  std::string GetRSKill() const;
  bool CreateAllSkill(int row, int col, SkillType type);
  bool Create_XSkill(int row, int col);
  bool Create_HSkill(int row, int col);
  bool Create_VSkill(int row, int col);
  bool Create_CSkill(int row, int col);
  bool Create_TSkill(int row, int col);
  bool CreateS_(int row, int col);
  bool CreateSKillS(int row, int col);
  /// The colour a pattern at the anchor can take, or empty when it cannot be placed.
  std::string CheckSKillE(int row, int col, const SkillCells& cells) const;
  void SetAtKey(int row, int col, const SkillCells& cells, const std::string& colour);
  /// Whether a special stands left of, right of or below the anchor.
  bool groudSkill(int row, int col) const;
  std::string geteasyRandKey() const;
  void skillCut();
  static bool createSkill();
  /// The anchor columns of a board this wide, from the middle outwards.
  static std::vector<int> CentreOutColumns(int width);

  // Touch and swap.
  Obj* GetTouchObj(Vec2 screen_point) const;
  bool DistanceChecker(const Obj& first, const Obj& second) const;
  bool RuleChecker(Obj& first, Obj& second);
  void SwapCandyPosition(Obj& first, Obj& second);
  void SkillTypePD(int code, Obj& first, Obj& second);
  void ClickMoveSkill(Obj& piece, bool now);
  void ClickMoveSkill2(Obj* first, Obj* second);
  bool PD_CanRemove(const Obj& piece, Vec2 cell, int count) const;
  bool PD_CanRemove_NewBuild(const Obj& piece, Vec2 cell, int count) const;
  static float GetDirRotationZ(Vec2 from, Vec2 to);
  /// Sets a special off, as a tap does; false while the board has no special-piece engine.
  bool FireSpecial(Obj& piece);

  // Hint and dead-end tests: whether moving `first` into the cell of `second` does something.
  bool PD_CanRemoveAndSkill(Obj& first, Obj& second, std::vector<Obj*>& highlight, bool needsSpecial,
                            int count) const;
  bool GetTipList(Obj& first, Obj& second, std::vector<Obj*>& highlight, bool flag, int count) const;
  bool PD_CanRemoveSkill(Obj& first, Obj& second, std::vector<Obj*>& highlight, SkillType skill) const;

  // Shuffle.
  /// Rearranges the movable pieces round one sure move, unless an effect, a pan break or a colour-bomb
  /// job could still change the board. True when the shuffle has started.
  bool xipai();
  /// The first junction found round a cell of `cells`, in their order.
  std::optional<ShuffleData> FindJunction(const std::vector<Vec2>& cells) const;
  /// The level is lost and the board takes no more input.
  void Lose();

  // Hits.
  std::vector<Obj*> IsObjGround(int row, int col, const std::string& key, SkillType skill,
                                const std::string& text);
  void DesGroundObjObj(const std::string& key, const std::vector<Obj*>& ground, const std::string& removeStr,
                       SkillType skill, const std::string& skillid);
  bool DesObjObj(const std::string& mainkey, Obj& piece, const std::string& removeStr, SkillType skill,
                 const std::string& skillid);
  void IsGroundNT(std::vector<Obj*>& list, int row, int col, const std::string& key) const;
  /// The berry boxes of `key` joined to the cell through side neighbours.
  void IsGroundBZ(std::vector<Obj*>& list, int row, int col, const std::string& key) const;
  /// The piece and, depth first, every piece of `key` joined to it.
  void AddBZAll(std::vector<Obj*>& list, Obj& piece, const std::string& key) const;
  /// The connected parts of the five-part piece that `piece` ends, `piece` first.
  std::vector<Obj*> GetGroundObjs_SJ(Obj& piece) const;
  /// Appends the plane specials joined to the cell side by side, marking each one as being removed.
  void IsObjGroundXAll(std::vector<Obj*>& list, int row, int col) const;
  void AddXAll(std::vector<Obj*>& list, Obj& piece) const;
  /// The pieces beside the cell that a plane taking off hits; none when there are none.
  std::optional<std::vector<Obj*>> IsObjGroundAllforX(int row, int col) const;
  void FxRemoveObjEspecially(const std::string& key, Vec2 position);
  /// A random uncovered idle plain piece turned into the special; none when there is no such piece.
  Obj* RangeChangeSkill(SkillType skill);
  /// The same, with the win's decoration in place of the change's effect.
  Obj* WinRangeChangeSkill(SkillType skill);
  /// The pieces that the conversions choose from, rows from the bottom, each from the left.
  std::vector<Obj*> PlainPieces() const;

  // The recoil of the pieces around a blast: the board chooses them, each piece plays its own motion.
  /// Every piece, away from `point`.
  void ObjDeviationAnim(Vec2 point);
  /// The square ring two cells round a crossing blast, away from `point`.
  void ObjDeviationAnim_T(Vec2 cell, Vec2 point);
  /// The lines beside a row blast (`isH`) or a column blast, pushed off the line.
  void ObjDeviationAnim_HV(Vec2 cell, bool isH);
  /// One push of a piece beside a line blast: its direction, and its distance along the line.
  struct LinePush {
    Obj* piece;
    Vec2 direction;
    int index;
  };
  std::vector<Obj*> RingAround(Vec2 cell) const;
  std::vector<LinePush> PushesBeside(Vec2 cell, bool isH) const;
  void Clear();

  // Flights to board cells.
  /// A used-up three-stage block throws four items from `world` that turn plain pieces into "TGH1".
  void tghfly(Vec2 world);
  /// An item to throw, at a world position, showing the landing's picture; null without a flight parent.
  Object* MakeThrow(Vec2 world, const Landing& landing);
  /// Throws `fly` onto a cell; where the piece there no longer suits, it looks for another.
  void moveto(Ref<Object> fly, Vec2 cell, Landing landing);
  /// The throw is at its cell: it changes the piece there, or looks for another.
  void ThrowLanded(Ref<Object> fly, Vec2 cell, Vec2 target, const Landing& landing);
  /// The hats close once their goal is met, and the "E" pieces left leave the board.
  void closeMaoziAll();
  /// Hands a removed piece of colour `key` to a collector of that colour and flies it there; false when
  /// no collector wants it.
  bool WJJfly(const std::string& key, int row, int col);
  /// The collector that takes the next piece of `key`, with that piece reserved; null when none wants it.
  Obj_WJJ* clearWJJ(const std::string& key);

  bool isInitEnd = false;
  std::vector<Ref<obj_maozi>> AllMaozi;
  Grid<Ref<Obj>> objArray;
  Grid<std::string> _ObjArray;
  Grid<int> _objSkillArray;
  std::vector<Ref<Obj>> buildColLastGameDic;
  /// The removal waves that have hit each piece already.
  std::map<const Obj*, std::vector<std::string>> removeStr_List;
  Grid<CObj> cobjArry;
  bool Sskill = false;
  std::string skill;
  /// News for a debug display: the special that the assistance drew, and what its meter holds once a
  /// pattern is paid.
  Signal<const std::string&> skillDrawn;
  Signal<float> meterPaid;
  std::vector<std::string> rwoklist;
  /// Swaps whose match test is still to come.
  int swapChecks = 0;

  /// The piece at a cell, or null also outside the board.
  Obj* At(int row, int col) const;
  /// Empties the cell only while it holds `piece`.
  void ClearCell(const Obj& piece);

 private:
  void OnCreate() override { ownLevel().objGeneration = this; }
  Sequence CandyProcess(std::vector<Obj*> list1, std::vector<Obj*> list2, Ref<Obj> first, Ref<Obj> second);
  Sequence IEClickMoveSkill(Ref<Obj> piece);
  Sequence ShuffleIE();
  /// Puts the piece into the cell and lets it slide there.
  void ShuffleInto(Obj& piece, Vec2 cell);
  Ref<Obj>& ShuffledCell(Vec2 cell);
  bool ShuffledMakesLine(Obj& piece, Vec2 cell) const;
  void PlaceShuffled(Obj& piece, Vec2 cell);
  /// Deals the pieces left into the cells left, each where it makes no line if it can; answers the cells
  /// dealt, in order.
  std::vector<Vec2> DealShuffled(std::vector<Obj*>& pieces, const std::vector<Vec2>& cells);
  /// Whether a piece left and one dealt earlier could trade places so that `cell` is filled without a line.
  bool TradeShuffled(Vec2 cell, std::vector<Obj*>& pieces, const std::vector<Vec2>& dealt);
  void PlaySwap(Obj& first, Obj& second);
  /// A swap that makes a line, or pairs two specials: the pieces trade places and the match or the pair
  /// goes off.
  void SwapIntoLine(Obj& first, Obj& second, int code, std::vector<Obj*> list1, std::vector<Obj*> list2);
  /// Whether either piece would complete a square in the other's cell.
  bool SwapMakesSquare(const Obj& first, const Obj& second) const;
  void Bounce(Obj& first, Obj& second);
  void ShowSwapEffect(Vec2 at, Vec2 towards);
  std::vector<Obj*> LineList(Obj& piece, Vec2 cell) const;

  Sequence MaoziSKill(std::vector<Vec2> targets, Vec2 world);
  Sequence IEmovetoZ(Ref<Object> fly, Landing landing);
  Sequence removeAllz();

  std::vector<bool> xn_marks_;
};

}  // namespace tilva::legacy
