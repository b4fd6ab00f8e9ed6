#pragma once

#include "engine/core/math.h"

namespace tilva {

class SkillBlock;

/// Gives a new special piece its moving parts and its clips.
void DressSpecialPiece(SkillBlock& piece);
void ShowSpecialAppearing(Vec2 position);
void ShowPropellerBlast(Vec2 position);

}  // namespace tilva
