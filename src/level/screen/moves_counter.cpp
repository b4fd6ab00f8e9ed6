/*
 * Shows the board's remaining moves, taking the first number at start and later ones from the
 * radioControls signal.
 */
#include "level/screen/moves_counter.h"

#include "board/developer.h"
#include "engine/animation/animator.h"
#include "foundation/kit/kit.h"

namespace tilva {
namespace {

/// The colours of a count, and of one below zero.
constexpr Color color1 = kWhite;
constexpr Color color2 = Color::Hex(0xff6a5f);

}  // namespace

GameOperational::GameOperational()
    : controlsTMP(object().Add<Label>("", kit::Outlined(104))),
      animator(object().Add<Animator>("level/top_bar")) {}

void GameOperational::OnStart() {
  if (!Developer::developer) return;
  TheBoard().radioControls.Connect(this, &GameOperational::UpdateDisplay);
  // Set directly rather than through UpdateDisplay, so the counter does not bump as the level
  // opens.
  controlsTMP->SetNumber(TheBoard().controls);
}

void GameOperational::UpdateDisplay(int controls) {
  // Both colours are set, so a count that climbs back from -1 to 0 turns white again.
  if (TheBoard().editor) controlsTMP->SetColor(controls < 0 ? color2 : color1);
  controlsTMP->SetNumber(controls);
  animator->Play("bump_number");
}

}  // namespace tilva
