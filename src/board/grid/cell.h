#pragma once

#include <span>
#include <vector>

#include "board/grid/fall_route.h"
#include "board/pieces/block_type.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace tilva {

class Block;
class CellMatrix;

/// One square of the board, with a slot for an under-layer, a piece and a cover. A slot whose piece has been
/// destroyed reads as empty.
class Cell final : public Component {
 public:
  /// The count of a fixed drop that has no limit.
  static constexpr int kEndless = 99999;

  Cell(CellMatrix& grid, Vec2i at);
  ~Cell() override;

  /// Pieces can rest in it: it is neither a hole nor passed through.
  bool IsPlayable() const { return active && !mask; }
  bool IsOccupied() const { return occupyed > 0; }
  Vec2 position() const { return position_; }
  CellMatrix& grid() const { return grid_; }
  /// The square that far from it; null off the grid.
  Cell* Neighbour(Vec2i offset) const;
  bool CellMatrixEdgeDetection(Vec2i at) const;

  // The layers. None of these touches the piece's own coordinate.

  const Ref<Block>& Slot(LayerType layer) const;
  /// Fills or empties a layer and says nothing; `AddBlock`, `SetTop` and `SetBottom` tell whom it concerns.
  void SetSlot(LayerType layer, Block* piece);
  void AddBlock(Block* piece);
  void Replace(Block* piece) { AddBlock(piece); }
  /// Empties the piece slot; a generator refills it at once, behind `before` if that is falling out of it.
  void RemoveBlock(Block* before = nullptr);
  /// With the flag, or when the new one is of that kind, the joins of all honey or jelly are redrawn.
  void SetTop(Block* cover, bool honey = false);
  void SetBottom(Block* under, bool jelly = false);
  void HoneyDisplay();
  void JellyDisplay();

  /// While it is occupied nothing falls or is swapped into it. Every reservation is released once.
  void AddOccupy() {
    ++occupyed;
    FallsMayHaveChanged();
  }
  void RemoveOccupy() {
    --occupyed;
    FallsMayHaveChanged();
  }

  // Set-up. Call `CellMatrix::UpdateCellImage` when the shape of the board has changed.

  void SetActive(bool on) {
    active = on;
    FallsMayHaveChanged();
  }
  void SetMask(bool on) {
    mask = on;
    FallsMayHaveChanged();
  }
  void ActiveOrDeactivateGenerator(bool on) { generator = on; }
  void SetGenerator(bool fix, bool limited, int kind_id, int count);
  void ResetFixedCount() { fixedCount = originFixedCount; }
  void ResetOnceCount() { onceCount = 0; }

  // What is seen.

  void UpdateBorder();
  /// Frames it as one of `group`: edges towards the others are left out.
  void ShowPrompt(std::span<const Vec2i> group = {});
  void HidePrompt();
  bool IsPromptShown() const;
  /// Lights it up through the board's `guideMask`, for a tutorial or as a booster's target.
  void SetGuideHighLight(bool on);
  void SetGuideHighLightMap(bool on);
  bool IsLit() const { return guideHighLight || guideHighLightMap; }

  /// The editor's secondary button: paints the special piece that is its brush.
  void Down();

  const Vec2i coordinate;
  /// Row times width plus column.
  const int id;
  Ref<Block> block;
  Ref<Block> bottom;
  Ref<Block> top;
  /// False makes it a hole.
  bool active = true;
  /// Pieces fall through it.
  bool mask = false;
  int occupyed = 0;
  /// Seconds by which the next piece that falls into it is held back.
  float cooling = 0;
  /// Whether it takes touches.
  bool bc2d = true;
  /// Raised whenever the piece slot is set or emptied.
  Signal<> cellBlockChange;

  /// It makes a new piece whenever its slot is emptied: its fixed kind, else from its list, else by the
  /// weights.
  bool generator = false;
  bool isFixedGenerate = false;
  int fixedGenerateType = 0;
  bool isfixedTargetCount = false;
  int fixedCount = 0;
  int originFixedCount = kEndless;
  std::vector<int> generateList;
  std::vector<int> generateForm;
  bool loop = false;
  bool once = false;
  int onceCount = 0;

 private:
  void OnDestroy() override;

  // The refill (cell_refill.cpp). Its numbers are indexes of `Developer::blocks`.
  Block& Generate();
  int NextFixedKind();
  int NextListedKind();
  int ColourForWonLevel() const;
  Block& CreateBlock(int index, bool fix);
  void DropInSuccession(int index);

  void ShowLight();

  CellMatrix& grid_;
  Vec2 position_;
  bool rocketVertical = false;

  // The difficulty rule, which now and then forces a run of one colour.
  int numberK = 0;
  int currentContinuous = 1;
  int lastId = -1;
  bool onContinuous = false;
  int continuousId = 0;
  int continueCount = 0;

  Ref<Object> plate_;
  Ref<Object> promptEdge;
  Ref<Object> light_;
  bool guideHighLight = false;
  bool guideHighLightMap = false;
};

}  // namespace tilva
