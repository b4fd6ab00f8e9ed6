/*
 * Shows the two leaving prompts, for the level and for the whole game, on one shared layout that
 * differs in texts, picture and quit action. Leaving the level goes through Exit whether by button
 * or by Back, so the check for a level already won covers both ways.
 */
#include "meta/level_end/exit_panels.h"

#include <utility>

#include "board/ending/complete_or_failure.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/store_seams.h"
#include "meta/level_end/give_up.h"

namespace tilva {
namespace {

/// Returns the window, for the prompt's pictures.
kit::Box BuildPrompt(MyUIBase& panel, std::string_view title, std::string_view warning, Callback<> quit) {
  constexpr Vec2 kButtonSize{370, 150};
  const kit::Dialog dialog(panel, title, {880, 860});
  dialog.CloseButton();
  dialog.Paragraph(warning, {720, 150}, 50).At(0, -110);
  dialog.Button("quit", Text("Quit"), std::move(quit), kit::Tone::kRed, kButtonSize).At(-190, -285);
  dialog.Button("stay", Text("Stay"), {&panel, &MyUIBase::Close}, kit::Tone::kGreen, kButtonSize)
      .At(190, -285);
  return dialog.Picture("panels/reef_window").At(0, 140);
}

// The older board's screen, when present, has the final say; otherwise the arbiter is asked. A
// coin level that is over counts as won, and with neither object present the answer is no.
bool IsLevelWon() {
  if (LegacyLevelScreen::current) return LegacyLevelScreen::current->IsWon();
  const CompleteOrFailure* arbiter = CompleteOrFailure::self;
  return arbiter &&
         (arbiter->IsComplete() || arbiter->verdict() == CompleteOrFailure::Verdict::kCoinLevelOver);
}

}  // namespace

void ExitPanel::BuildView() {
  const kit::Box window =
      BuildPrompt(*this, Text("Leave the level?"), Text("You will lose a life."), {this, &ExitPanel::Exit});
  window.Icon("icons/life_broken", 260).Pulsing();
}

void ExitPanel::Exit() {
  // The win panel is on its way, and the level cannot be lost as well.
  if (IsLevelWon()) return Close();
  tlivamatchAPI::ExitAndLose("Exit");
  AudioManage::Bt();
  // This also closes the panel and opens the gift offer, so no Close is needed here.
  GiveUpLevel(*this);
}

void ExitGamePanel::BuildView() {
  const kit::Box window = BuildPrompt(*this, Text("Quit the game?"), Text("Your fish will miss you!"),
                                      {this, &ExitGamePanel::ExitGame});
  window.Icon("panels/sad_friend", 270).At(0, -5);
}

void ExitGamePanel::ExitGame() { services().device.Quit(); }

}  // namespace tilva
