/*
 * Shows the welcome dialog with two links and an accept button. The links open a page and leave
 * the dialog up, while accepting records the first run, closes the dialog and sends the boot scene
 * on.
 */
#include "foundation/boot/consent_panel.h"

#include "engine/services/device.h"
#include "engine/services/services.h"
#include "foundation/boot/boot_scene.h"
#include "foundation/kit/dialog.h"
#include "foundation/network/addresses.h"
#include "foundation/panels/toast.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

/// An empty address, which the settings file may leave, is told rather than ignored.
void OpenPage(const std::string& address) {
  if (address.empty()) return ShowToast(Text("This page is not available"));
  services().device.OpenAddress(address);
}

}  // namespace

void tongyiPanel::BuildView() {
  // The two links stand 140 apart (60 and -80), so a height of 120 leaves a gap of 20.
  constexpr Vec2 kLinkSize{620, 120};
  const kit::Dialog dialog(*this, Text("Welcome!"), {880, 900});
  dialog.Paragraph(Text("Please read and accept our terms before you dive in."), {700, 180}).At(0, 240);
  dialog.Button("terms", Text("Terms of Use"), {this, &tongyiPanel::click1fuwu}, kit::Tone::kBlue, kLinkSize)
      .At(0, 60);
  dialog
      .Button("privacy", Text("Privacy Policy"), {this, &tongyiPanel::click2yinsi}, kit::Tone::kBlue,
              kLinkSize)
      .At(0, -80);
  dialog.Button("accept", Text("Accept"), {this, &tongyiPanel::ClickContinueok}).At(0, -300);
}

void tongyiPanel::ClickContinueok() {
  AudioManage::Bt();
  // Called for its effect alone: with the run recorded, the next start leads to the home instead
  // of level 1.
  HomeScene::TakeFirstRun();
  Close();
  if (HomeScene::actions) HomeScene::actions->startgo();
}

void tongyiPanel::click1fuwu() { OpenPage(addresses.terms_page); }

void tongyiPanel::click2yinsi() { OpenPage(addresses.privacy_page); }

}  // namespace tilva
