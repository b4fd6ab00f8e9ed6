#pragma once

#include "board/records/level_data.h"

// The checks of a level record, then the steps that turn it into a board, in the order in which `BuildBoard`
// runs them.
namespace tilva {

class Cell;
class Developer;

/// Whether its size is one that can be played, and it has a record for every square.
bool HasPlayableSize(const LevelData& level);
/// One kind has a weight beyond a percentage and outweighs all the rest, as damage to a file makes it. The
/// board would cascade for ever, or fill with pieces that match nothing.
bool HasRunawayWeight(const LevelData& level);

void LoadColours(Developer& board, const LevelData& level);
/// A new grid, with its holes and generators.
void LoadCells(Developer& board, const LevelData& level);
/// The pieces, then the under-layers, then the covers.
void LoadPieces(Developer& board, const LevelData& level);
/// For a jelly goal: a jelly that has still to be spread, on every square without an under-layer.
void LoadJelly(Developer& board, const LevelData& level);
/// Fills the empty squares with colours that make no match, by the level's weights, and drops the
/// placeholders.
void AutoFill(Developer& board, const LevelData& level);
/// The colour index for an empty square: `preferred` unless that makes a match; -1 when none will do.
int NoEliminate(const Developer& board, const Cell& square, int preferred);
void LoadBuildings(Developer& board, const LevelData& level);
void LoadGoals(Developer& board, const LevelData& level);
void LoadDropList(Developer& board, const LevelData& level);
void LoadDifficulty(Developer& board, const LevelData& level);
/// Lets curtains, drills and throwers register themselves.
void RegisterPieces(Developer& board);
/// Gives each generator that starts empty its first piece; it would otherwise never be emptied, and never
/// refill.
void StartGenerators(Developer& board);

/// All of the steps above. The size must be playable.
void BuildBoard(Developer& board, const LevelData& level);

}  // namespace tilva
