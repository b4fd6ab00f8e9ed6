#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/pieces/piece_kind.h"
#include "engine/core/signal.h"

namespace tilva {

class Animator;
class Cell;
class CellMatrix;
class Skills;
class Sprite;
struct BlockDtat;

/// Anything that lies in a layer of a square. A piece is made by `Developer::MakePiece`. Its constructor
/// builds what is seen (the base makes the child "sprite"), so it is whole before its first frame; `Init` may
/// run twice.
class Block : public Component {
 public:
  using BlockType = tilva::BlockType;
  using LayerType = tilva::LayerType;

  explicit Block(const PieceKind& kind);
  ~Block() override;

  // What it is.

  const PieceKind& kind() const { return kind_; }
  bool IsColour() const { return kind_.family == PieceFamily::kColour; }
  bool IsSpecial() const { return kind_.family == PieceFamily::kSpecial; }
  bool IsObstacle() const { return kind_.family == PieceFamily::kObstacle; }
  bool Falls() const { return kind_.Falls(); }
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }

  /// Neither leaving, nor guarded, nor still above the board.
  bool IsHittable() const { return !triggered && !protect && !skillProtect; }
  /// Hittable, and not busy either.
  bool IsIdle() const { return IsHittable() && working <= 0; }

  /// The goal that it counts towards or feeds.
  int GoalId() const { return kind_.goal_id(); }
  /// Its hit points, less one for each propeller that is on its way to it.
  int HitPointsLeft() const {
    int left = hp;
    for (const Ref<Skills>& propeller : propellerLocking) left -= propeller != nullptr;
    return left;
  }

  // Where it is.

  /// The square at its `coordinate`; null when that is off the grid.
  Cell* cell() const;
  Vec2 position() const { return object().WorldPosition(); }
  /// Sets the coordinate; moves nothing.
  void SetPosition(Vec2i at) {
    coordinate = at;
    Wake();
  }
  /// Gives it the square's coordinate, grid and position. The square's slots are the caller's to fill.
  void PlaceAt(Cell& square);
  bool CellMatrixEdgeDetection(Vec2i at) const;
  virtual void SetMasterCellMatrix(CellMatrix* grid);

  // Its life.

  /// When it is made, and again when a level record has changed `setHP` or `setSize`.
  virtual void Init();
  /// Takes `form`, `w`, `h` and `l` of its level record; it already lies in its squares.
  virtual void ApplyRecord(const BlockDtat&) {}
  /// Its level record, which `ApplyRecord` takes back: what each kind reads, it writes. The size of a large
  /// piece is its kind's, and not written.
  virtual BlockDtat Record() const;
  /// Once for each placed piece when the goals are set, from the bottom left: the time to join a registry.
  virtual void Register() {}
  /// On its first frame.
  virtual void InitStart() {}
  virtual void CreatedAudio() {}
  virtual void FrameUpdate() {
    if (start) FirstFrame();
  }
  /// Removes it: its square is held for a moment (unless it is a colour), and emptied or refilled.
  virtual void Destroy();

  // What happens to it.

  /// One hit.
  virtual void Triggered() {}
  /// A hit that clears it outright.
  virtual void TriggerToDestroy() {}
  /// A match of that colour beside it. Obstacles and collectibles take a hit unless they say otherwise.
  virtual void ColorTrigger(int /*colour*/) {}
  /// Whether a match of that colour is one that it answers to, if matches reach it at all.
  virtual bool ReactsTo(int /*colour*/) const { return true; }
  /// The player has spent a move. Only pieces in one of the board's registries hear it.
  virtual void MoveSpent() {}
  /// It has been moved by a swap that was accepted for the other piece's sake.
  virtual void Swapped() {}
  /// A honey cover or a jelly has come or gone somewhere on the board.
  virtual void RedrawJoins() {}
  virtual void PropellerLocking(Skills& propeller);
  virtual void Protect(bool on) { protect = on; }
  /// Whether this cover keeps pieces from falling through its square.
  virtual bool HoldsItsCell() const { return false; }

  // What a check from outside reads of it, beyond its kind and hit points.

  /// Where it points or runs, as "up" or "vertical"; empty for a piece without a direction.
  virtual std::string_view Direction() const { return {}; }
  /// The colour that it is, or that it wants; none for a piece without one.
  virtual std::optional<BlockType> Colour() const {
    return IsColour() ? std::optional(blockType) : std::nullopt;
  }

  // Reuse, by the editor's pool. A removed colour piece stays, hidden, so that it can still be read.

  virtual void ToPool();
  virtual void ToPoolTimeEnd() {}
  virtual void ResetUse();
  virtual void ResetAwake() {}
  virtual void ResetStart() { offTriggerCell = false; }

  void AddWork() { ++working; }
  void RemoveWork() { --working; }
  void Trigger() { triggered = true; }
  void SetHP(int value) { hp = value; }
  void OffGenerate() { generate = false; }
  void OffTriggerCell() { offTriggerCell = true; }
  void OffCollected() { onCollect = false; }
  void OffCreateAudio() { createAudio = false; }
  void SetOnlySkillTrigger(bool on) { onlySkillTrigger = on; }
  void SetSkillProtect(bool on) {
    skillProtect = on;
    Wake();
  }
  void SetSkillH(float height) { skillH = height; }

  /// For a kind that adds nothing to the frames of `Block`: once it has begun, it needs none until it is
  /// enabled again.
  void RestBetweenFrames() { rests_ = true; }
  /// For a kind whose frames are those of a falling piece alone: at rest, it needs none until something
  /// changes that a fall reads, or moves it.
  void NapAtRest() { naps_ = true; }
  /// The hook of the frames that `NapAtRest` is for; a kind that keeps it naps.
  using RestingFrame = void;

  /// Plays a state of its `animator`, if it has one.
  void Animate(std::string_view state);

  // The template's values. `Init` copies the first three.
  int setID;
  Vec2i setSize;
  int setHP;
  int priority;
  bool multipleCollection;
  LayerType layerType;

  int id = 0;
  BlockType blockType = BlockType::zero;
  Vec2i size{1, 1};
  int hp = 0;
  /// The form that its level record gave it: a stage, a direction or a count, by kind.
  int form = 0;
  /// For a large piece, its anchor.
  Vec2i coordinate{0, 0};
  Ref<CellMatrix> masterCellMatrix;

  /// How many operations it is busy in.
  int working = 0;
  /// Hit for good, set off, or leaving.
  bool triggered = false;
  /// Guarded against matches and hits.
  bool protect = false;
  /// New, and still above the height `skillH`.
  bool skillProtect = false;
  float skillH = 0;
  /// It has been removed.
  bool destroy = false;
  /// Its removal empties or refills its square.
  bool generate = true;
  /// Its removal has still to be counted for a curtain, a drill or a goal.
  bool onCollect = false;
  /// One effect or match hits it once, however many of its squares it reaches.
  bool once = true;
  /// Its removal leaves the under-layer to whoever hit it.
  bool offTriggerCell = false;
  /// Matches beside it do not hit it.
  bool onlySkillTrigger = false;
  bool createAudio = true;
  /// It has been reused.
  bool reseted = false;
  std::vector<Ref<Skills>> propellerLocking;
  /// Also raised when the scene unloads.
  Signal<> destroyEvent;

  Ref<Sprite> sprite;
  Ref<Animator> animator;

 protected:
  bool NapsAtRest() const { return naps_; }
  /// Sets it on its way to the pool, which its next frame finishes.
  void MarkForPool() {
    topool = true;
    Wake();
  }

  /// On its way to the pool.
  bool topool = false;

 private:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  /// Its first frame since it was enabled.
  void FirstFrame();

  const PieceKind& kind_;
  bool start = false;
  bool rests_ = false;
  bool naps_ = false;
};

}  // namespace tilva
