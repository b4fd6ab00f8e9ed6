/*
 * Builds the windows of the two star map panels, whose changing pictures and names are left empty
 * for Show to fill. The star map's window has a head of fixed height, with the rows hung below it,
 * and FitTo sets the full height once their number is known.
 */
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "foundation/kit/dialog.h"
#include "foundation/text/text.h"
#include "home/star_map/star_map_item.h"
#include "home/star_map/star_map_panel.h"

namespace tilva {
namespace {

constexpr float kWidth = 940;
/// The title, the map's picture and the bar.
constexpr float kHeadHeight = 690;
constexpr float kFootHeight = 56;
constexpr float kRowGap = 12;

}  // namespace

void StarMapPanel::BuildView() {
  const kit::Dialog dialog(*this, "", {kWidth, kHeadHeight});
  dialog.CloseButton();
  window_ = dialog.object().At(0, -50);
  NameText = dialog.title();
  picture_ = dialog.Picture({}, {820, 434}).At(anchor::kTop, 0, -322);

  const auto progress = dialog.Group("progress", {820, 110}).At(anchor::kTop, 0, -612);
  progressBar = progress.Bar({720, 68}).At(-40, 0);
  progress.Icon("home/map_chest", 150).At(335, 8);
  pross = progress;
  // Takes nearly the same place as the progress group; InitLevelData shows one of the two.
  allMapUonlockedText = dialog.Paragraph(Text("Every area is complete. What an aquarium!"), {800, 130}, 50)
                            .At(anchor::kTop, 0, -620);

  FatherObj = dialog.Group("items", MapStarObj::kSize).At(anchor::kTop, 0, -kHeadHeight);
  // Held by its top edge, the list grows downwards from the end of the head.
  FatherObj->SetPivot(anchor::kTop)
      .Add<StackLayout>(StackOptions{.spacing = kRowGap, .align = anchor::kTop, .fits = true});
}

void StarMapPanel::FitTo(int rows) {
  // Three rows give 690 + 3 × (210 + 12) + 56 = 1412. The last row's gap is counted too and adds
  // to the foot.
  window_->SetSize({kWidth, kHeadHeight + rows * (MapStarObj::kSize.y + kRowGap) + kFootHeight});
}

void UnlockAreasPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("New area!"), {900, 1200});
  dialog.CloseButton();
  image = dialog.Icon({}, 700).At(0, 140);
  cardName = dialog.Heading("", 68).At(0, -280);
  dialog.Button("unlock", Text("Unlock"), {this, &UnlockAreasPanel::ClickUnlock}).At(0, -445);
}

}  // namespace tilva
