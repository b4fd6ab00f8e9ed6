/*
 * Builds a card with two buttons: one hides it and has CompleteOrFailure add the moves, the other
 * just hides it.
 */
#include "level/screen/five_moves_offer.h"

#include "board/ending/complete_or_failure.h"
#include "foundation/kit/kit.h"
#include "foundation/text/text.h"

namespace tilva {

Add5Controls::Add5Controls() {
  const auto card = kit::Box(object()).Picture("ui/dialog", {640, 560});
  card.Icon("icons/five_moves", 240).At(0, 90);
  card.Button("add", Text("Free"), {this, &Add5Controls::AddButton}).At(0, -150);
  card.PictureButton("close", "ui/close", {this, &Add5Controls::CloseButton}).At(anchor::kTopRight, -24, -24);
}

void Add5Controls::AddButton() {
  CloseButton();
  CompleteOrFailure::self->AddFive();
}

// Deactivates the card instead of destroying it, so it can be shown again.
void Add5Controls::CloseButton() { object().SetActive(false); }

}  // namespace tilva
