#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "foundation/player/level_handover.h"
#include "legacy_board/core/grid.h"
#include "legacy_board/core/level_cell_fields.h"
#include "legacy_board/core/obj_kind.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

class GoalItem;

/// A weighted key: a colour of the spawn table, or a goal with its count.
struct LevelObject {
  std::string key;
  int value = 0;
  int totalValue = 0;
  /// The goal item that shows it, once the in-level screen has made one.
  Ref<GoalItem> targetItem;
};

/// How many of a lock go on, and where: "count-dx-dy".
struct LevelSuoConfig {
  std::string key;
  std::string value;
};

struct LevelObjectPeople {
  std::string key;
};

/// The piece that a column's refill spawns in place of a random one, and how likely it is.
struct SpawnOverride {
  std::string key;
  ObjKind kind;
  /// It comes every time, without a draw.
  bool always = false;
  /// Out of a hundred.
  int chance = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

enum class LevelsType { None, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11 };

/// What the special made on a new piece is, by the number in its level cell.
enum class CreateSkillType { NONE = -1, H_SKILL = 1, V_SKILL = 2, L_SKILL = 3, T_SKILL = 4, C_SKILL = 7 };

/// What the reader has checked of a level's text, before the level takes any of it.
struct CheckedLevel;

/// The older engine's level data: one old-format level read into memory, and the questions the rest of
/// the engine asks of its six layers. Cells are (row, column), row 0 at the bottom.

class LevelManager final : public Component, public tilva::LevelManager, public LevelPart<LevelManager> {
 public:
  static constexpr int kMostColumns = 12;
  static constexpr int kTopDownColumns = 10;

  static inline LevelsType& levelsType = GameStatic(LevelsType::None);
  static inline float& DropCreateSkill = GameStatic(0.f);
  static constexpr float candysize = 0.95f;
  static inline bool& _affect = GameStatic(false);
  static inline bool& _portal = GameStatic(false);
  static inline bool& _iceDown = GameStatic(false);
  /// Matches spread a down layer.
  static bool affect() { return _affect; }
  static bool iceDown() { return _iceDown; }

  LevelManager();

  /// Reads level `itemplv` (1 below 2) from the editor's folder. Throws, naming what is wrong.
  void LoadLevelData(int itemplv);
  /// The one reader: `text` as level `itemplv`. A refused text changes nothing.
  void LoadLevelText(std::string_view text, int itemplv);
  /// Makes sure the lists exist, fits the camera and reads the drop data.
  void Init();
  /// The drop data of the selected level; quietly none when it cannot be read.
  void LoadDrop();

  /// Levels with a goal list.
  static bool checkNew();
  /// Empties a positive assistance meter while 5 or more moves are left.
  static void clearSkillPower();
  static CreateSkillType GetCreateSkillTypeForID(int KeyID);

  int GetTargetCount();
  int GetTotalDownAffectTargetCount() const;

  std::string GetfloorKey_0(int row, int col) const;
  std::string GetTopKey_0(int row, int col) const;
  std::string GetDownKey_0(int row, int col) const;
  std::string GetCollectKey_0(int row, int col) const;
  std::string GetObjKey_0(int row, int col) const;
  std::string GetObjKey_1(int row, int col) const;
  std::string GetObjKey_2(int row, int col) const;
  std::string GetObjKey_3(int row, int col) const;
  std::string GetPortalKey_0(int row, int col) const;
  /// The kind of the piece that the level puts in the cell, read once with the level.
  ObjKind PieceKindAt(int row, int col) const { return pieceKinds.at(row, col); }
  /// Which cell of its piece the level's object cell is, read once with the level; none outside the board.
  CellPart PiecePartAt(int row, int col) const {
    const CellPart* part = pieceParts.Find(row, col);
    return part != nullptr ? *part : CellPart::None;
  }
  ObjKind CoverKindAt(int row, int col) const { return CoverKind(GetTopKey_0(row, col)); }
  ObjKind UnderKindAt(int row, int col) const { return UnderKind(GetDownKey_0(row, col)); }
  ObjKind FloorKindAt(int row, int col) const { return FloorKind(GetfloorKey_0(row, col)); }

  int iLev = 0;
  nlohmann::ordered_json dJsonData;
  std::string levelName;
  int bosstime = 5;
  int gamend = 30;
  int crush3 = 5;
  int moveStep = 0;
  int levelMasteryScore1 = 0;
  int levelMasteryScore2 = 0;
  int levelMasteryScore3 = 0;
  std::vector<LevelObject> gemSpawnChance;
  std::vector<LevelObject> gemSpawnChanceSkill;
  std::vector<LevelObject> gemSpawnChanceAll;
  std::vector<LevelObject> NewTarget;
  std::vector<LevelSuoConfig> suoconfig;
  /// The single goal of an older-style level; empty key when there is none.
  LevelObject ObjTarget_Queue;
  bool hasObjTarget = false;
  int allTarget = 0;
  std::vector<LevelObjectPeople> ObjTargetPeople;
  Size GribVisibleSize;
  Grid<std::string> floor, top, down, obj, collect, chuansong;
  Grid<ObjKind> pieceKinds;
  Grid<CellPart> pieceParts;
  /// Per column, the piece that its refill spawns; a column without an override is missing.
  std::map<int, SpawnOverride> topDownData;
  bool levelHeadRandm = false;
  std::vector<std::vector<std::string>> dropData;
  bool dropdatastate = false;

  // Families of obstacles that the level uses.
  bool isXN = false, isJD = false, isNHP1 = false, isNPIG = false, isNBS1 = false, isNZHUA1 = false,
       isNZZ1 = false, isDL = false, isNE = false, isFEID = false, isGT = false, isNMAOZI = false,
       isNQW = false, isWJJ = false, isdeng = false, isEmail = false, isHDJ = false, isNG = false,
       isSuo = false, isBz = false, isNT = false, isNQWMoveState = false, istopsuo = false,
       IsDownFloorHasD = false, isSingleRoom = false;
  int iNeCount = 0, iFEIDCount = 0, iNGTCount = 0, iAddNHP1 = 0, iAddNPIG = 0, iAddNBS1 = 0, iAddNZHUA1 = 0,
      iAddNZZ1 = 0, iAddXn = 0, iAddNG = 0, iAddcolorZ = 0, iAddJD = 0, iaddHDJ = 0, iaddDL = 0, iAddNHP = 0,
      DropXn = 0;

 private:
  void OnCreate() override;
  // The steps by which a checked level replaces the one held.
  void TakeSettings(const CheckedLevel& checked, const nlohmann::ordered_json& data, int level, int itemplv);
  void TakeLayers(const nlohmann::ordered_json& board, const Size& size);
  void TakeSpawnOverrides(const nlohmann::ordered_json* overrides);
  void TakeGoalList(const nlohmann::ordered_json& targets, const nlohmann::ordered_json& objective);
  void TakeSingleGoals(const nlohmann::ordered_json& targets);
  /// The portals, spreading under-layers and ice under-layers that the board holds.
  void FindFeatures();
};

/// Whether the level held is of the numbered type.
inline bool IsLevelType(int type) { return static_cast<int>(LevelManager::levelsType) == type; }

/// The '#'-separated field `index` of a cell text; empty when the text is shorter.
std::string CellField(std::string_view text, size_t index);

}  // namespace tilva::legacy
