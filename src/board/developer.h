#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "board/gate.h"
#include "board/pieces/block_type.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace tilva {

class Animator;
class Artillery;
class BaseBuild;
class BasicBlock;
class Block;
class BoardEditor;
class BoardHint;
class Cell;
class CellMatrix;
class CollectionNode;
class DeliverySkill;
class EffectFactory;
class Timers;
struct LevelData;
struct PieceKind;
struct Report;

/// The board controller. Every part of the board reaches the rest through it (`TheBoard()`): the grid, the
/// layers, the catalogue, the moves, the input lock and the counters that tell whether the board is busy.
class Developer final : public Component {
 public:
  static inline Ref<Developer> developer;

  enum class SkillType { airplane, rocket, bomb, colorball };
  /// By `SkillType`.
  static constexpr std::array<BlockType, 4> skillBlocks{BlockType::airplane, BlockType::rocket,
                                                        BlockType::bomb, BlockType::colorball};

  /// Makes the layers and the goal panel under its object, which must stay at the world's origin.
  explicit Developer(std::span<const PieceKind* const> catalogue);

  // The grid and its pieces.

  /// A new grid of empty squares. It replaces `cellMatrix` and is handed to the hint; old pieces are left
  /// alone.
  CellMatrix& CreateCellMatrix(int columns, int rows);
  /// The index in `blocks` of the kind with that id, or -1; and the kind, or null.
  int IndexOf(int id) const;
  const PieceKind* KindOf(int id) const;
  /// A new piece under the parent of its layer, in no square yet.
  Block& MakePiece(const PieceKind& kind);
  Block& MakePiece(BlockType type);
  /// A new piece in the piece slot of `square`. What was there is destroyed without a refill (and so is
  /// counted).
  Block& ReplacePiece(Cell& square, BlockType type);

  /// A playable square without a cover whose piece is not triggered, busy or protected.
  static bool IsBlock(const Cell& square);
  static bool IsBasicBlock(const Cell& square);
  /// A playable square without a cover, holding a piece that is not triggered or protected; it may be busy.
  static bool IsBlockForGenerate(const Cell& square);
  /// The same, on the grid and of that colour.
  bool IsColorBlock(Vec2i at, BlockType colour) const;
  /// A playable square with a piece: without a cover; with or without; without, and the piece not triggered.
  static bool IsBlockForAutoFill(const Cell& square);
  static bool IsBlockForAutoFill2(const Cell& square);
  static bool IsBlockForTop(const Cell& square);
  /// The piece of a square that `IsBlock`; or null.
  static Block* MouseSelectBlock(const Cell& square);

  // Matches (match/).

  /// Tests a square whose piece has come to rest, after a swap if `change`; true when a removal has begun.
  bool MoveEndRemoveDetection(Cell& square, bool change);
  /// Strikes what lies beside the squares of removed pieces of `colour`.
  void TriggerNeighbor(std::span<const Vec2i> removed, int colour);
  /// Sends a removed colour to the first curtain, drill or goal that wants it, as the flyer `index` of its
  /// batch.
  enum class Destination { kNone, kReceiver, kGoal };
  Destination Collect(int colour, Vec2 from, float index);
  /// `token` and `drill` are also `ColourReceiver`s.
  void AddCurtainToken(Component& token) { curtainTokens.emplace_back(token); }
  void AddDrillBlock(Component& drill) { drillBlocks.emplace_back(drill); }
  bool IsBuildingLevel() const;
  /// On a building level, fires a bullet and returns true.
  bool FireAtBuildings(Vec2 from, int colour, float wait);

  // The start, the lock and the moves.

  void Play();
  void AddProtect();
  void RemoveProtect();
  void PortectChange();
  void SetControls(int moves);
  /// Spends a move.
  void SubControls();
  /// Books a lost level.
  void LoseGame();
  void setMK(int chance, int changes);

  // What is under way.

  void AddPerformSkill() { ++performSkillNumber; }
  void RemovePerformSkill();
  void ResetPerformSkill() { performSkillNumber = 0; }
  void AddBombAndHRocket() { ++rocketHAndBombSkill; }
  void RemoveBombAndHRocket() { --rocketHAndBombSkill; }
  void ResetBombAndHRocket() { rocketHAndBombSkill = 0; }
  void AddCollecting() { ++collecting; }
  void RemoveCollecting() { --collecting; }
  void RemoveBuildsCount();
  /// No effect runs and the hint finds the board quiet.
  bool IsIdle() const;
  /// Whether a swap, a removal or a timer is running.
  bool HasRunningWork() const;
  /// For the editor: destroys all of those and the flyers. What they had reserved is the caller's to zero.
  void DestroyRunningWork();
  /// Counts a component as running work for as long as it exists.
  void TrackWork(Component& work);
  Timers& StartTimer(float seconds, Callback<> function);
  /// Keeps a square occupied for a while.
  void HoldCell(Cell& square, float seconds);

  // Small services.

  void showMaskLoad();
  void CameraShake();
  /// Fits the main camera to the board's width.
  void ScreenScale();
  void OnVSync();
  void OffVSyne();
  /// The editor's selection frame follows `target`.
  void SetEdgeTarget(Object& target);
  /// For debugging: puts the special piece `n` (1 propeller, 2 and 3 rockets, 4 bomb, 5 colour ball) on a
  /// square.
  void DeveloperCreateBlock(int n, Cell& square);
  /// For the editor's test play: turns `n` colour pieces into distinct special pieces, one after another.
  /// Nothing without a grid, or while a delivery runs.
  void GetLevelSkillBlock(int n);

  /// The catalogue: colours at 0 to 4, special pieces at 7 to 10.
  const std::span<const PieceKind* const> blocks;
  /// Null while there is no board.
  Ref<CellMatrix> cellMatrix;
  /// Null while there is no level record.
  std::shared_ptr<const LevelData> leveldata;
  Ref<CollectionNode> collectionNode;

  // The parents of the squares, under-layers, pieces, covers, effects, buildings' bars and flyers.
  Ref<Object> grids;
  Ref<Object> bottomTransform;
  Ref<Object> normalTransform;
  Ref<Object> topTransform;
  Ref<Object> effectTranform;
  Ref<Object> bloodsNode;
  Ref<Object> collectionTransform;
  /// Dims the whole screen but the squares that are lit; what is to stay bright goes above `Layer::kGuide`,
  /// order 0.
  Ref<Object> guideMask;
  /// Dims all that lies below the effects.
  Ref<Object> skillMask;

  // Filled by the floors above (seams.h) and by the scene. Only `effects` is needed, once a special piece
  // fires.
  Ref<EffectFactory> effects;
  Ref<BoardHint> hint;
  Ref<Artillery> artillery;
  Ref<BoardEditor> editor;
  Ref<Object> protectLight;
  Ref<Animator> cameraAnimator;
  /// Where the first tutorial points at the goals, and the moves counter.
  Ref<Object> collectionTarget;
  Ref<Object> controlsText;

  /// The level has started; and the seconds left until it does.
  bool play = false;
  float radyGoTime = 2.2f;
  /// The input lock. Everyone who adds one removes one.
  int protect = 0;
  /// Moves left, and moves spent so far.
  int controls = 0;
  int movesSpent = 0;
  /// The goals are met, or the last building is down.
  bool completed = false;
  /// Raised as the level starts, unless it is the editor's.
  Signal<> started;
  Signal<int> radioControls;
  /// Raised for each spent move, before the moves change.
  Signal<> radioControled;
  Signal<> radioAllSkillEnd;
  /// Raised as a colour piece is removed.
  Signal<BasicBlock&> colourRemoved;

  /// Asked last before a swap (from, onto), and before a tap fires a special piece.
  Gate<Vec2i, Vec2i> lawDirection;
  Gate<Vec2i> lawClick;
  /// A booster that the next press fires for free: 1 hammer, 2 arrow, 3 cannon, 4 shuffle.
  bool selectedSkill = false;
  int selectedSkillId = 0;
  /// The editor's brush, an index of `blocks`.
  int editorSelectedId = 0;
  /// Made by the first `GetLevelSkillBlock`.
  Ref<DeliverySkill> deliverySkill;
  /// Difficulty values that the editor's test play writes; nothing reads them.
  int setLowCount = 0;
  int setCurrentCount = 0;

  /// Running effects, and the explosive ones among them.
  int performSkillNumber = 0;
  int rocketHAndBombSkill = 0;
  /// Creatures on their way to their goal.
  int collecting = 0;
  /// Plain threes that have not struck their neighbours yet.
  int pendingNeighbourHits = 0;
  /// While such a three strikes: what `movesSpent` was when it was made. A swap matches before it spends its
  /// move.
  std::optional<int> strikingMatchMove;

  /// The colours in play, as indexes of `blocks`.
  std::vector<int> generateIDs;
  /// The drop list: each kind's id as often as its weight.
  std::vector<int> probabilityIDs;
  /// After `k` changes of colour in a column, a run of one colour starts with a chance of `m` percent.
  int k = 0;
  int m = 0;

  // Pieces add themselves to these. The first five hear `Block::MoveSpent`, in this order.
  std::vector<Ref<Block>> lamps;
  std::vector<Ref<Block>> frogs;
  std::vector<Ref<Block>> bowties;
  std::vector<Ref<Block>> gophers;
  std::vector<Ref<Block>> lanterns;
  std::vector<Ref<Block>> chains;
  std::vector<Ref<Component>> curtainTokens;
  std::vector<Ref<Component>> drillBlocks;
  std::vector<Ref<BaseBuild>> builds;
  /// Buildings still standing.
  int buildsCount = 0;

  /// The level whose tutorial was looked up, and that tutorial.
  int currentLevel = 0;
  Ref<Component> component;
  /// The game time before which no further coin starts its flight.
  double beforeCreateCoinTime = 0;
  /// The coins that the win panel shows.
  int addgoldcount = 0;

 private:
  using Pieces = std::vector<Ref<Block>>;

  void OnCreate() override;
  void OnUpdate() override;
  void CountDownToStart();

  // Touches (touch_input.cpp).
  void ReadDebugKeys();
  void ReadTouch();
  bool Press();
  void FireArmedBooster(Cell& square);
  void Drag();
  bool TrySwap(Vec2i direction);
  void Release();
  void DropPress();
  Cell* CellUnderPointer() const;

  // Removal (match/removal.cpp).
  void Eliminate(const Report& report, const Pieces& pieces);
  void EliminateThree(const Pieces& pieces);
  void EliminateIntoSpecial(const Report& report, const Pieces& pieces);
  void GenerateSkillBlockAfterRemoval(const Report& report);

  Ref<Cell> mouseInCell;
  Ref<Block> mouseSelectBlock;
  /// Where the last press that selected a piece began.
  Vec2 began{0, 0};
  Ref<Object> edge;
  Ref<Object> edgeTarget;
  /// The swaps, removals, waits for a landing and timers that are running.
  std::vector<Ref<Component>> work_;
};

/// The board of the running scene; throws when there is none.
inline Developer& TheBoard() { return *Developer::developer; }

}  // namespace tilva
