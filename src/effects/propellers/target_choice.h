#pragma once

// Where a propeller flies. Each choice may come to nothing, and none places a lock.
namespace tilva {

class BaseBuild;
class Block;
class Cell;
class CellMatrix;

inline constexpr int kPropellerDamage = 5;

/// A piece of the most urgent kind that the level wants, which other propellers will not have finished; with
/// only creatures wanted, what lies under the one that is nearest to being free.
Block* ChoosePiece(const CellMatrix& grid);
/// Any square but those of the dispensers, whose hits would be wasted.
Cell* ChooseAnyCell(const CellMatrix& grid);
/// Any building that the propellers under way will not bring down.
BaseBuild* ChooseAnyBuilding();
/// The building that will have the most left once the propellers under way have arrived.
BaseBuild* StrongestBuilding();

}  // namespace tilva
