#pragma once

namespace tilva {

class Cell;
class SkillBlock;

/// Carries out the combination of two special pieces. `dragged` has come from `from` and now lies in `onto`;
/// `other` is still drawn on `onto`, but lies in `from`.
void Combine(Cell& from, Cell& onto, SkillBlock& dragged, SkillBlock& other);

}  // namespace tilva
