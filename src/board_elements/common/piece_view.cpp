/*
 * Builds what a piece shows from its sprite, parts, clips and picture names. Parts hang under the
 * sprite, so they follow its clips, and their offsets count from the sprite's middle, which for a
 * large obstacle is the middle of the whole.
 */
#include "board_elements/common/piece_view.h"

#include <fmt/format.h>
#include <algorithm>

#include "board/pieces/block.h"
#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr TextStyle kNumberStyle{.size = 36, .outline = Color::Hex(0x14275e), .outline_width = 3};

}  // namespace

void AddAnimator(Block& piece) { piece.animator = piece.object().Add<Animator>("elements/piece"); }

Object& AddPart(Block& piece, std::string_view picture, Vec2 offset) {
  return AddSprite(piece.sprite->object(), "part", picture).object().SetLocalPosition(offset);
}

Object& AddMovingPart(Block& piece, std::string_view picture, Vec2 offset) {
  Object& part = AddPart(piece, picture, offset);
  part.Add<Animator>("elements/part");
  return part;
}

void AnimatePart(Object& part, std::string_view state) { part.Get<Animator>()->Play(state); }

Label& AddNumber(Object& parent, Vec2 offset, float width) {
  Label& label = AddLabel(parent, "number", "", kNumberStyle, {width, 0});
  label.object().SetLocalPosition(offset);
  return label;
}

void ShowStage(Block& piece) {
  // Forms and hit points may differ, so the larger bounds the picture number; it must be at least
  // 1 for the clamp. At hp 0 the picture for 1 is shown.
  const int stages = std::max(piece.kind().forms, piece.kind().hit_points);
  ShowVariant(piece, std::to_string(std::clamp(piece.hp, 1, stages)));
}

void ShowVariant(Block& piece, std::string_view ending) {
  const std::string_view art = piece.kind().art;
  // Cuts at the last underscore: an art ending in "_1" with the ending "2" ends in "_2".
  piece.sprite->SetPicture(fmt::format("{}_{}", art.substr(0, art.rfind('_')), ending));
}

std::string AnyVariant(std::string_view stem, int variants) {
  // The upper bound of Int is exclusive, hence the 1 added.
  return fmt::format("{}{}", stem, LooksRandom().Int(1, variants + 1));
}

std::string ColouredPicture(int colour, std::string_view thing) {
  return fmt::format("elements/{}_{}", NameOf(TypeOf(colour)), thing);
}

}  // namespace tilva
