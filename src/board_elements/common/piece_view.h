#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace tilva {

class Block;
class Label;

/// Gives a piece the clips that all elements share. They move its sprite, with whatever lies under that.
void AddAnimator(Block& piece);

/// A picture on top of the piece's sprite, `offset` squares from its middle.
Object& AddPart(Block& piece, std::string_view picture, Vec2 offset = {});
/// The same, with clips of its own.
Object& AddMovingPart(Block& piece, std::string_view picture, Vec2 offset);
void AnimatePart(Object& part, std::string_view state);

/// A white number that fits into a box `width` squares wide.
Label& AddNumber(Object& parent, Vec2 offset, float width);

/// Shows the picture for its hit points: its kind's `art` with that number at the end, as far as they are
/// drawn.
void ShowStage(Block& piece);
/// Shows its kind's `art` with `ending` in place of the last word.
void ShowVariant(Block& piece, std::string_view ending);

/// `stem` and a random digit from 1 to `variants`: one of several states that differ a little.
std::string AnyVariant(std::string_view stem, int variants);

/// The picture of `thing` in a colour (1 to 5), as "elements/red_potion".
std::string ColouredPicture(int colour, std::string_view thing);

}  // namespace tilva
