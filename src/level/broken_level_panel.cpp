/*
 * Shows a short message with one button; the button and the Back action both end in Leave, which
 * closes the panel and then loads the home scene.
 */
#include "level/broken_level_panel.h"

#include "foundation/kit/dialog.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {

void BrokenLevelPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Oh no!"), {880, 640});
  dialog.Paragraph(Text("This level could not be loaded."), {700, 200}).At(0, 70);
  dialog.Button("leave", Text("Go home"), {this, &BrokenLevelPanel::Leave}).At(0, -170);
}

void BrokenLevelPanel::Leave() {
  AudioManage::Bt();
  Close();
  Transition::LoadLevel(HomeSceneType());
}

}  // namespace tilva
