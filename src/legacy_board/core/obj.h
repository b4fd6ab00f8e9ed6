#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "legacy_board/core/obj_kind.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Picture;
class Sprite;
}  // namespace tilva

namespace tilva::legacy {

class BoardObject;
class ObjAnimManager;

enum class ObjState { None, MoveIng, Drop, ReMoveIng, WaitRemove, WaitSkillTwoRemove, RemoveOK, Finding };

/// The special a piece carries, and the effect a blast shows. `X_SKILL` launches a plane, `H_SKILL` blasts a
/// row, `V_SKILL` a column. A blast shows the effect of its special's own kind; the kinds from `HH_Skill` on
/// are the effects of two swapped specials, which no piece carries.
enum class SkillType {
  None,
  X_SKILL,
  H_SKILL,
  V_SKILL,
  L_SKILL,
  T_SKILL,
  C_SKILL,
  S_SKILL,
  CC_SKILL,
  WJJ_SKILL,
  HH_Skill,
  VV_Skill,
  TT_Skill,
  TH_Skill,
  TV_Skill
};

std::string_view SkillName(SkillType type);

/// A cell of a drop path: row, column and depth.
struct PathPoint {
  float x = 0;
  float y = 0;
  float z = 0;
};

/// A piece's state. A pooled object gets a fresh one at every hand-out.
struct ObjData {
  int type = 0;
  bool qw = false;
  bool qwTiao = false;
  std::string clearkey;
  bool isMyObj = false;
  ObjState objState = ObjState::None;
  bool CXSKILL = false;
  /// x is the row and y the column.
  Vec2 pos{0, 0};
  SkillType skillType = SkillType::None;
  bool isAddQueueC = false;
  std::string removeStr;
  std::string skillid;
  bool buildNotDrop = true;
  int defOrderLayer = -10;
  int guideOrderLayer = -10;
  double jdremovetime = 0;
  bool drop = true;
  bool drop2 = true;
  bool enterGame = true;
  bool b_ByGroundRemove = false;
  bool b_RemoveByGroundSkill = false;
  bool b_RemoveBySkill = false;
  bool b_Change = false;
  bool can_Des = true;
  bool portalDropIng = false;
  bool changeSkillMove = false;
  Vec2 portalPos{-1, -1};

  /// A piece's key changes only here, so that its kind always follows it.
  void SetKey(std::string given) {
    key_ = std::move(given);
    kind_ = PieceKind(key_);
  }
  const std::string& key() const { return key_; }
  ObjKind kind() const { return kind_; }
  int row() const { return static_cast<int>(pos.x); }
  int col() const { return static_cast<int>(pos.y); }

 private:
  std::string key_;
  ObjKind kind_;
};

/// A piece of the older board: a plain colour, a special, an obstacle, a collectible or the anchor of a
/// large board object. It builds its look from its key and keeps its sorting order.
class Obj final : public Component, public LevelPart<Obj> {
 public:
  using Data = ObjData;

  /// Sorting orders on the board.
  static constexpr int kDefaultOrder = -9;
  static constexpr int kLiftedOrder = 30;
  static constexpr int kGuideOrder = 1100;
  static constexpr int kGuideClearedOrder = -10;

  Obj();

  void Init(int row, int col, std::string key, int iCreateSkillType, std::string_view index = {});
  void Init_data(const std::string& key, int row, int col, int type);
  void InitObjSprite(const std::string& key, int row, int col, int type);
  void SetOrderLayer(bool defOrderLayer, int i);
  void SetRemoveStr(std::string number) { data.removeStr = std::move(number); }
  void clearChild();

  // Specials.
  void ChangeToSkill(SkillType newSkill, bool sound, int icount, bool cline, bool cleardown);
  void InitCreateSkill(int iCreateSkillType);
  void WinChangeToSkill();
  void ChangeSkillMove(Vec2 position, int index);
  void ChangeSkillMoveEnd(int index);
  /// Shows the look of the special the piece carries.
  void ShowSkillLook();

  // Other keys.
  void RefreshKeyImg(const std::string& key);
  void changeZ();
  void changeNG();
  void changeNTGH();
  void changeXN();

  Vec2 GetPanziObjPos() const;
  Vec2 GetStrawberryObjPos() const { return GetPanziObjPos(); }
  Vec2 GetImgPostion() const;
  /// Where its cell lies, wherever it is drawn now.
  Vec2 CellPosition() const;

  // Movement.
  void DropPath(bool isNew);
  /// Gives the piece the cells straight down that it may fall to, and moves it there in the grid.
  bool FindAllDropPath();
  void DropEnd();
  void TriggerH();
  void TriggerXN();
  void TriggerHIe();
  void TriggerXNIe();
  void QWTiao();
  void MoveTo(Vec2 position);
  void MoveToqw2(Vec2 position);
  void MoveToQW(Vec2 position);
  void ObjDeviationAnim_HV(Vec2 dir, int i);
  void ObjDeviationAnim(Vec2 point);
  void SetBackAnimation(Obj& other);
  void CloseShuffleAnim(Vec2 position);
  void Close_Shake();
  void PlaySkillC_ShakcAnim();
  void Center() {}
  void ClearSize() {}

  // Runs of one colour through a cell.
  std::vector<Obj*> GetLeft(Vec2 at, int type, bool typeY) const;
  std::vector<Obj*> GetRight(Vec2 at, int type, bool typeY) const;
  std::vector<Obj*> GetTop(Vec2 at, int type, bool typeY) const;
  std::vector<Obj*> GetBot(Vec2 at, int type, bool typeY) const;
  std::vector<Obj*> GetRow(Vec2 at, int type, Obj* bonus, bool typeY) const;
  std::vector<Obj*> GetCol(Vec2 at, int type, Obj* bonus, bool typeY) const;
  std::vector<Obj*> GetRowTip(Vec2 at, int type, Obj* bonus, bool typeY) const {
    return GetRow(at, type, bonus, typeY);
  }
  std::vector<Obj*> GetColTip(Vec2 at, int type, Obj* bonus, bool typeY) const {
    return GetCol(at, type, bonus, typeY);
  }

  /// On the board: not gone, not idle in the pool.
  bool IsOnBoard() const;
  /// Stands in the cell of its `pos`.
  bool StandsInItsCell() const;

  Data data;
  Ref<ObjAnimManager> animManager;
  Ref<Object> imgTr;
  Ref<Sprite> img;
  Ref<Sprite> lightObj;
  Ref<Object> otherObj;
  std::vector<PathPoint> dropPath;
  double SkillTime = 0;
  double dltime = -20000;
  /// The letter of the special that a search box holds; a box without one holds one at random.
  char fdconfig = 'R';
  bool bremove = false;
  /// The scale at which its picture fills its cell.
  float imgScale = 0.76f;
  /// It has landed and waits for its match test.
  bool landingCheck = false;
  /// A jumper waits for the piece above it, or is on its way.
  bool jumping = false;

  /// The special object that the piece carries, made with its key; null for most pieces.
  Ref<BoardObject> carried;
  /// A segment of a line object belongs to the line that its anchor carries. It carries nothing itself, and
  /// the hits on it go to that line.
  Ref<BoardObject> line;
  /// The carried object as its own class, or null when it is another or none (`board_object.h`).
  template <class T>
  T* Carried() const;
  /// The line of a segment as its own class, or null.
  template <class T>
  T* Line() const;

 private:
  void OnCreate() override;
  void ShowPicture(int type);
  void SetPiecePicture(const Picture& picture);
  std::vector<Obj*> Walk(Vec2 at, int type, bool typeY, int row_step, int col_step) const;
  Sequence Later(float seconds, void (Obj::*step)());
  Sequence Jump();
  Sequence TryJump();
  Sequence AfterLanding();
};

/// Whether the piece is there to be acted on.
inline bool Present(const Obj* piece) { return piece != nullptr && piece->IsOnBoard(); }

}  // namespace tilva::legacy
