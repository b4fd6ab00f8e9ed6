/*
 * Turns a decoded `LevelData` into a board ready for play. `HasPlayableSize` and
 * `HasRunawayWeight` are the gates that `LoadLevel` asks first; `BuildBoard` then runs the steps
 * in a fixed order. The steps share their results through the `Developer`: its colour list, its
 * cell matrix and the pieces on it. Colours appear in two forms, an index from 0 and a piece id
 * one higher.
 */
#include "level/loader_steps.h"

#include <algorithm>
#include <array>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/match/magician.h"
#include "board/pieces/block.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/floors/jelly_block.h"
#include "engine/core/log.h"
#include "engine/time/random.h"
#include "foundation/player/configuration.h"
#include "level/placement.h"

namespace tilva {
namespace {

/// By colour index.
std::array<int, kColourCount> ColourWeights(const LevelData& level) {
  return {level.redProbability, level.greenProbability, level.blueProbability, level.yellowProbability,
          level.purpleProbability};
}

/// Every kind that the level drops, with its weight.
std::vector<FallData> Drops(const LevelData& level) {
  std::vector<FallData> drops;
  const auto weights = ColourWeights(level);
  // Index 0, red, becomes id 1, and index 4, purple, becomes id 5.
  for (int index = 0; index < kColourCount; ++index) drops.push_back({index + 1, weights[index]});
  drops.push_back({IdOf(BlockType::zero), level.coinProbability});
  drops.push_back({IdOf(BlockType::shell), level.eggProbability});
  if (level.fallDatas) drops.insert(drops.end(), level.fallDatas->begin(), level.fallDatas->end());
  return drops;
}

void AddWeighted(std::vector<int>& list, int value, int weight) {
  // A damaged file must not be able to ask for gigabytes.
  constexpr int kMaxWeight = 100'000;
  // A weight is stored as that many copies, so an even pick from the list follows the weights: 3
  // copies of one value and 1 of another give the first three times in four. A negative weight
  // adds none.
  list.insert(list.end(), std::clamp(weight, 0, kMaxWeight), value);
}

void LoadCell(Cell& square, const LevelData& level) {
  const auto [x, y] = std::pair(square.coordinate.x, square.coordinate.y);
  // Relies on `HasPlayableSize` having shown that the table reaches every square of the board.
  const CellData& data = level.cellDatas.at(x, y);
  square.ActiveOrDeactivateGenerator(data.type == CellData::kGenerator);
  square.SetActive(data.type != CellData::kHole);
  square.SetMask(data.type == CellData::kPassThrough);

  // A count below 1 is no limit, in the editor too: the game reads it so, and the editor's save writes an
  // endless generator so. Read as 0 there, such a generator would drop none of its kind in test play, where
  // the game drops it without end.
  const auto& counts = level.cellFixedCounts;
  const int count = counts && Contains(*counts, x, y) ? counts->at(x, y) : 0;
  const GeneratorData& fixed = data.generatorData;
  square.SetGenerator(fixed.fixedGenerate, fixed.fixedTargetCount, fixed.id,
                      count > 0 ? count : Cell::kEndless);
  if (const auto& script = data.generateListData) {
    square.generateList = script->list;
    square.generateForm = script->form.value_or(std::vector<int>());
    square.loop = script->loop;
    square.once = script->once;
  }
}

}  // namespace

// The table of cells may be larger than the board. It is enough that it holds the board's last
// corner, since the other squares lie before it.
bool HasPlayableSize(const LevelData& level) {
  return level.x >= 1 && level.x <= kMaxColumns && level.y >= 1 && level.y <= kMaxRows &&
         Contains(level.cellDatas, level.x - 1, level.y - 1);
}

// Both conditions must hold. Weights of 150 and 100 are refused, as 150 is over 100 and over half
// of 250; 120, 120 and 10 pass, as 120 is not over 125. A single kind of weight 100 passes too.
// The sums are 64 bits wide, so that huge weights from a damaged file cannot overflow them.
bool HasRunawayWeight(const LevelData& level) {
  constexpr int kMostPlausibleWeight = 100;
  std::int64_t total = 0, heaviest = 0;
  for (const FallData& drop : Drops(level)) {
    total += std::max(drop.pro, 0);
    heaviest = std::max<std::int64_t>(heaviest, drop.pro);
  }
  return heaviest > kMostPlausibleWeight && heaviest > total / 2;
}

void LoadColours(Developer& board, const LevelData& level) {
  const auto weights = ColourWeights(level);
  // With no colour weighted, all of them are allowed, so that `AutoFill` still has something to
  // pick from.
  const bool any = std::ranges::max(weights) > 0;
  board.generateIDs.clear();
  for (int index = 0; index < kColourCount; ++index) {
    if (weights[index] > 0 || !any) board.generateIDs.push_back(index);
  }
}

void LoadCells(Developer& board, const LevelData& level) {
  CellMatrix& grid = board.CreateCellMatrix(level.x, level.y);
  for (Cell* square : grid.cells()) LoadCell(*square, level);
  grid.UpdateCellImage();
}

void LoadPieces(Developer& board, const LevelData& level) {
  // A record that does not fit costs only its own piece; the rest of the level still loads.
  for (const auto* records : {&level.blockData, &level.bottomData, &level.topData}) {
    for (const BlockDtat& record : *records) {
      if (!CreateBlock(board, record))
        LogWarning("piece {} does not fit at {},{}", record.id, record.x, record.y);
    }
  }
}

void LoadJelly(Developer& board, const LevelData& level) {
  constexpr int kJelly = IdOf(BlockType::nianye);
  if (std::ranges::count(level.collects, kJelly, &CollectData::id) == 0) return;
  for (const Cell* square : board.cellMatrix->cells()) {
    // A floor that the record placed stays, which is why `LoadPieces` must come first.
    if (square->bottom) continue;
    Block* jelly = CreateBlock(board, {square->coordinate.x, square->coordinate.y, kJelly});
    if (jelly) jelly->As<JellyBlock>()->Created();
  }
  // Needs at least one square, which a playable size gives.
  board.cellMatrix->cells().front()->JellyDisplay();
}

void AutoFill(Developer& board, const LevelData& level) {
  std::vector<int> weighted;
  const auto weights = ColourWeights(level);
  for (int index = 0; index < kColourCount; ++index) AddWeighted(weighted, index, weights[index]);
  // All weights were zero or less, and `LoadColours` has then listed every colour, so each is
  // equally likely.
  if (weighted.empty()) weighted = board.generateIDs;

  for (Cell* square : board.cellMatrix->cells()) {
    if (!square->IsPlayable()) continue;
    if (!square->block) {
      // The pick follows the weights, but `NoEliminate` may change it, or return -1 to leave the
      // square empty.
      const int index = NoEliminate(board, *square, RulesRandom().Pick(weighted));
      if (index >= 0) CreateBlock(board, {square->coordinate.x, square->coordinate.y, index + 1});
    } else if (square->block->id == BlockType::no) {
      // A placed piece of kind `no` keeps its square from being filled, and is then taken away.
      square->block->object().DestroyNow();
    }
  }
}

// Returns a colour index, not an id. With colours 0, 1 and 2 and a preferred 0 that would complete
// a match, the choice falls evenly on 1 or 2, whatever their weights.
int NoEliminate(const Developer& board, const Cell& square, int preferred) {
  std::vector<int> harmless = board.generateIDs;
  std::erase_if(harmless, [&](int index) {
    return Magician::CompletesMatch(square, index + 1, Developer::IsBlockForAutoFill2);
  });
  if (std::ranges::count(harmless, preferred) > 0) return preferred;
  if (!harmless.empty()) return RulesRandom().Pick(harmless);
  // Every colour would complete a match here. With two or more, one is taken all the same; with
  // fewer, the square gets no piece.
  return board.generateIDs.size() < 2 ? -1 : RulesRandom().Pick(board.generateIDs);
}

void LoadBuildings(Developer& board, const LevelData& level) {
  if (!level.buildLevel || !level.builds) return;
  for (const BuildData& record : *level.builds) {
    if (!PlaceBuilding(board, record)) LogWarning("there is no building {}", record.id);
  }
  // Counts the board's own list rather than the records, as some of these may have failed to
  // place.
  board.buildsCount = std::ssize(board.builds);
}

void LoadGoals(Developer& board, const LevelData& level) {
  board.collectionNode->SetTarget(level.collects);
  board.collectionNode->RealGenerateCount();
}

void LoadDropList(Developer& board, const LevelData& level) {
  board.probabilityIDs.clear();
  // This list holds piece ids, unlike `generateIDs`, which holds colour indices: red is 1 here and
  // 0 there.
  for (const FallData& drop : Drops(level)) AddWeighted(board.probabilityIDs, drop.id, drop.pro);
}

void LoadDifficulty(Developer& board, const LevelData& level) {
  using Configuration::Difficulty;
  // The two values come from one source, either the configuration or the level, and are not mixed.
  const Difficulty pair = Configuration::gailvVantorSet ? Configuration::loadgamenandu()
                                                        : Difficulty{level.skillProbability, level.k};
  board.setMK(pair.m, pair.k);
}

void RegisterPieces(Developer& board) {
  for (const Cell* square : board.cellMatrix->cells()) {
    for (Block* piece : {square->top, square->block, square->bottom}) {
      // Several squares may point to one piece; only the square at the piece's own coordinate
      // registers it, so it is registered once.
      if (piece && piece->coordinate == square->coordinate) piece->Register();
    }
  }
}

void StartGenerators(Developer& board) {
  for (Cell* square : board.cellMatrix->cells()) {
    // Only empty squares are touched, so no piece is lost by the call.
    if (square->generator && square->IsPlayable() && !square->block) square->RemoveBlock();
  }
}

// The order matters. The colours must be listed before `AutoFill` picks from them, and the cells
// must exist before anything is put on them. The recorded pieces come before the jelly and the
// filling, which take only free places. Registering waits until the pieces are all there, and the
// generators come last, when the squares still empty are known.
void BuildBoard(Developer& board, const LevelData& level) {
  LoadColours(board, level);
  LoadCells(board, level);
  LoadPieces(board, level);
  LoadJelly(board, level);
  AutoFill(board, level);
  LoadBuildings(board, level);
  LoadGoals(board, level);
  LoadDropList(board, level);
  LoadDifficulty(board, level);
  RegisterPieces(board);
  StartGenerators(board);
}

}  // namespace tilva
