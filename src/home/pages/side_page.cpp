/*
 * Lays out a side page as a title block at the top and a body that fills what the block and the
 * menu bar leave free. A change to the block's height must be followed by FitBody, or the two
 * overlap or part.
 */
#include "home/pages/side_page.h"

#include "engine/draw/sprite.h"
#include "foundation/kit/kit.h"
#include "home/pager/menu_bar.h"

namespace tilva {
namespace {

constexpr float kTitleHeight = 190;
constexpr float kTallScreenShift = 100;

}  // namespace

SidePage::SidePage(std::string_view title) {
  const kit::Box page(object());
  page.Blocker();
  page.Group("water")->Add<Sprite>("home/page_water").SetFit(Sprite::Fit::kStretch);
  body = page.Group("body");

  const auto block =
      page.Picture("home/title_bar", {1080, kTitleHeight}).Named("topBlock").At(anchor::kTop, 0, 0);
  block.Label(title, 84, 800).At(anchor::kBottom, 0, kTitleAboveFoot);
  topBlock = block.object().SetPivot(anchor::kTop);
  FitBody();
}

void SidePage::TopToDownButtonClick() {
  if (!std::exchange(iSiPhoneX, true)) UpdateTopPosition(-kTallScreenShift);
}

void SidePage::TopToUpButtonClick() {
  if (std::exchange(iSiPhoneX, false)) UpdateTopPosition(kTallScreenShift);
}

void SidePage::UpdateTopPosition(float dis) {
  topBlock->SetSize(topBlock->Size() - Vec2(0, dis));
  FitBody();
}

void SidePage::FitBody() {
  const float top = topBlock->Size().y;
  // With a block of 190 and, say, a menu of 210, the inset is 200 at both ends and the shift 10
  // upwards, which leaves 190 above and 210 below.
  body->Stretch({0, (top + kMenuHeight) / 2}).At(0, (kMenuHeight - top) / 2);
}

}  // namespace tilva
