#include <algorithm>

#include "engine/core/log.h"
#include "foundation/player/user_data.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/shuffle_junctions.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kColourBombType = 6;
/// A layered pan that has just lost a layer may still break its neighbours.
constexpr double kPanQuietMs = 500;
/// The pieces slide for 0.5 s; the board is looked at once they are home.
constexpr double kShuffleSettleSeconds = 0.6;
constexpr int kJunctionPieces = 3;
/// `PD_CanRemove` count: two neighbours of the type make a line of three.
constexpr int kLineNeighbours = 2;

/// Colours and colour bombs standing free, and every special, covered or not.
bool Movable(LegacyLevel& level, const Obj& piece) {
  if (piece.data.skillType != SkillType::None) return true;
  if (piece.data.type > kColourBombType) return false;
  return !level.topGeneration || level.topGeneration->At(piece.data.row(), piece.data.col()) == nullptr;
}

struct TypeGroup {
  int type;
  std::vector<Obj*> pieces;
};

/// Groups by type in the order each type first occurs.
std::vector<TypeGroup> GroupByType(const std::vector<Obj*>& pieces) {
  std::vector<TypeGroup> groups;
  for (Obj* piece : pieces) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const TypeGroup& g) { return g.type == piece->data.type; });
    if (group == groups.end()) {
      groups.push_back({piece->data.type, {}});
      group = std::prev(groups.end());
    }
    group->pieces.push_back(piece);
  }
  return groups;
}

void Take(std::vector<Obj*>& pieces, const Obj* piece) { std::erase(pieces, piece); }

}  // namespace

bool ObjGeneration::xipai() {
  if (!ownLevel().boardEffects->checkFxingisNull()) return false;
  if (Ulti::gethaomiao() - ownLevel().gameManager->nttime < kPanQuietMs) return false;
  if (ownLevel().specials->isCCSillIng) return false;
  StartSequence(ShuffleIE());
  return true;
}

std::optional<ShuffleData> ObjGeneration::FindJunction(const std::vector<Vec2>& cells) const {
  for (const Vec2& cell : cells) {
    if (auto junction = Ulti::GetConnectionPos(cell.x, cell.y, cells)) return junction;
  }
  return std::nullopt;
}

void ObjGeneration::ShuffleInto(Obj& piece, Vec2 cell) {
  objArray.at(static_cast<int>(cell.x), static_cast<int>(cell.y)) = piece;
  piece.data.pos = cell;
  piece.CloseShuffleAnim(
      DataManager::GetPositionByRowCol(ownLevel(), static_cast<int>(cell.x), static_cast<int>(cell.y)));
}

Sequence ObjGeneration::ShuffleIE() {
  GameManager* game = ownLevel().gameManager;
  game->shufflePlayIng = true;

  std::vector<Obj*> pieces;
  std::vector<Vec2> cells;
  for (int row = 0; row < objArray.rows(); ++row) {
    for (int col = 0; col < objArray.columns(); ++col) {
      Obj* piece = At(row, col);
      if (piece == nullptr || !Movable(ownLevel(), *piece)) continue;
      pieces.push_back(piece);
      cells.emplace_back(static_cast<float>(row), static_cast<float>(col));
    }
  }
  Ulti::UpsetArr(cells);
  const std::optional<ShuffleData> junction = FindJunction(cells);
  const std::vector<TypeGroup> groups = GroupByType(pieces);
  const auto chosen = std::find_if(groups.begin(), groups.end(),
                                   [](const TypeGroup& g) { return g.pieces.size() >= kJunctionPieces; });
  const auto partner = chosen == groups.end()
                           ? groups.end()
                           : std::find_if(groups.begin(), groups.end(),
                                          [&](const TypeGroup& g) { return g.type != chosen->type; });
  // With every movable piece of one type there is no partner for the sure move: that too is a failed
  // shuffle.
  if (!junction || chosen == groups.end() || partner == groups.end()) {
    Lose();
    LogInfo("!!!Lose  {}", chosen == groups.end() ? -1 : chosen->type);
    co_return;
  }

  std::erase_if(cells, [&](const Vec2& cell) {
    return cell == junction->changePos || std::find(junction->targetPos.begin(), junction->targetPos.end(),
                                                    cell) != junction->targetPos.end();
  });
  Obj* partnerPiece = partner->pieces.front();
  Take(pieces, partnerPiece);
  ShuffleInto(*partnerPiece, junction->changePos);
  for (int i = 0; i < kJunctionPieces; ++i) {
    Obj* piece = chosen->pieces[i];
    Take(pieces, piece);
    ShuffleInto(*piece, junction->targetPos[i]);
  }
  for (const Vec2& cell : DealShuffled(pieces, cells)) ShuffleInto(*ShuffledCell(cell), cell);

  co_await Seconds(kShuffleSettleSeconds);
  ownLevel().removeManager->RefreshRemoveObj();
  ownLevel().gameManager->shufflePlayIng = false;
}

Ref<Obj>& ObjGeneration::ShuffledCell(Vec2 cell) {
  return objArray.at(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

bool ObjGeneration::ShuffledMakesLine(Obj& piece, Vec2 cell) const {
  const Vec2 was = piece.data.pos;
  // The runs through a cell leave out the one that the piece stands in.
  piece.data.pos = cell;
  const bool line = PD_CanRemove(piece, cell, kLineNeighbours);
  piece.data.pos = was;
  return line;
}

void ObjGeneration::PlaceShuffled(Obj& piece, Vec2 cell) {
  ShuffledCell(cell) = piece;
  piece.data.pos = cell;
}

std::vector<Vec2> ObjGeneration::DealShuffled(std::vector<Obj*>& pieces, const std::vector<Vec2>& cells) {
  // Each cell takes the first piece that makes no line there with the pieces that stay, the junction and
  // the pieces dealt so far: a shuffled board would otherwise match by itself before the player's move.
  // Read against the cells as they stood, the deal left lines standing until the board was looked at, and a
  // piece still counted in the cell it was leaving.
  for (const Vec2& cell : cells) ShuffledCell(cell) = nullptr;
  std::vector<Vec2> dealt;
  for (const Vec2& cell : cells) {
    if (pieces.empty()) break;
    auto pick = std::find_if(pieces.begin(), pieces.end(),
                             [&](Obj* piece) { return !ShuffledMakesLine(*piece, cell); });
    if (pick == pieces.end() && TradeShuffled(cell, pieces, dealt)) {
      dealt.push_back(cell);
      continue;
    }
    if (pick == pieces.end()) pick = std::prev(pieces.end());
    PlaceShuffled(**pick, cell);
    pieces.erase(pick);
    dealt.push_back(cell);
  }
  return dealt;
}

bool ObjGeneration::TradeShuffled(Vec2 cell, std::vector<Obj*>& pieces, const std::vector<Vec2>& dealt) {
  // Towards the end every piece left may make a line: one of them then takes the cell of a piece dealt
  // earlier, which comes here, when neither makes a line.
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    for (const Vec2& other : dealt) {
      Obj* there = ShuffledCell(other);
      ShuffledCell(other) = nullptr;
      const bool fits = !ShuffledMakesLine(**piece, other);
      ShuffledCell(other) = *piece;
      if (fits && !ShuffledMakesLine(*there, cell)) {
        (*piece)->data.pos = other;
        PlaceShuffled(*there, cell);
        pieces.erase(piece);
        return true;
      }
      ShuffledCell(other) = there;
    }
  }
  return false;
}

void ObjGeneration::Lose() {
  auto& counts = BoardScreen::level_LoseCount;
  if (auto count = counts.find(UserData::DB_SelectLevel.Get()); count != counts.end()) ++count->second;
  ownLevel().boardScreen->Lose();
  ownLevel().gameManager->wait = true;
}

}  // namespace tilva::legacy
