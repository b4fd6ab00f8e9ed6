/*
 * Runs a chest's panel from showing its progress to paying out its rewards. Show picks the filling
 * or the opening view by whether FillingMessage is empty. ClickOpenBox pays through Reward, whose
 * Reveal then shows prizes that are already granted. After the first reveal a video may be
 * offered: ClickClaim clears the screen for it, and FreeReward runs Reward once more.
 * isOpenRewardIng is set for the length of a reveal and holds Close back until then.
 */
#include "meta/chests/chest_panel.h"

#include "engine/animation/rig.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/sparkles.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/widgets/progress_bar.h"
#include "meta/rewards/reward_amount.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr float kChestY = -190;
constexpr float kButtonY = -560;
/// Clear of the button that it follows, so that a double tap does not start a video.
constexpr float kVideoButtonY = -720;
/// Where the three rewards come to rest.
constexpr Vec2 poss[] = {{-320, 360}, {320, 360}, {0, 420}};

constexpr float kFirstPause = .1f;
constexpr float kPauseBetweenPrizes = .7f;
// A reward rises, moves aside, and is held until it sparkles; the reveal ends a little later.
constexpr float kRiseTime = .23f;
constexpr float kAsideTime = .1f;
constexpr float kHoldTime = .5f;
constexpr float kSettleTime = 1.5f;
constexpr float kShrinkTime = .3f;

}  // namespace

void BoxPanelBase::BuildView() {
  const kit::Sheet sheet(*this, kit::Backdrop::kDark);
  sheet.Picture("ui/title", {700, 156}).At(0, 720).Label(Title(), 72, 600).At(0, 6);
  boxFx = sheet.Rays(1200).At(0, kChestY + 160);
  skeleton = sheet.Group("chest", {1, 1}).At(0, kChestY).object().Add<Rig>(chest_.rig);

  const auto filling = sheet.Group("filling");
  panel1 = filling;
  TextStyle message = kit::Brown(54);
  message.wraps = message.markup = true;
  text = filling.Row({820, 220}).At(0, 400).Styled("", message, {740, 170});
  fillObj = filling.Bar({640, 84}).At(0, -500);

  const auto opening = sheet.Group("opening");
  panel2 = opening;
  objs = opening.Group("rewards");
  btObj = opening.Button("open", Text("Open"), {this, &BoxPanelBase::ClickOpenBox}).At(0, kButtonY);
  claimBtObj = opening.Button("claim", Text("Claim"), {this, &BoxPanelBase::ClickClaim}).At(0, kButtonY);
  freeAdsObj =
      opening.VideoButton("again", Text("Open again"), {this, &BoxPanelBase::ClickOpenBox_Free}, {600, 150})
          .At(0, kVideoButtonY);
  // Belongs to the sheet and not to either view, so that it serves both.
  closeObj = sheet.PictureButton("close", "ui/close", {this, &BoxPanelBase::Close}).At(440, 720);
}

void BoxPanelBase::Show(const PanelArgs& args) {
  if (isOpenIng()) return;
  openCount = 0;
  isOpenRewardIng = false;
  MyUIBase::Show(args);
  for (Object* part : {claimBtObj, freeAdsObj, boxFx}) part->SetActive(false);
  objs->DestroyChildren();
  skeleton->Set(0, "idle2", true);
  const std::string message = FillingMessage();
  panel1->SetActive(!message.empty());
  panel2->SetActive(message.empty());
  // A chest that may be opened starts without a close button; ClickClaim brings it back after the
  // first reveal.
  closeObj->SetActive(!message.empty());
  message.empty() ? ShowOpenPanel() : ShowFillPanel(message);
}

void BoxPanelBase::ShowFillPanel(const std::string& message) {
  text->SetText(message);
  // Both counts are integers, so they are cast before dividing: 13 of 20 gives 0.65, where whole
  // numbers would give 0.
  fillObj->DirectSetValue(static_cast<float>(chest_.count()) / static_cast<float>(chest_.target()), true);
  fillObj->SetBOutOfAText(chest_.target(), chest_.count());
}

void BoxPanelBase::ShowOpenPanel() {
  btObj->SetActive(true);
  DropChest(0);
}

void BoxPanelBase::DropChest(float rest_seconds) {
  AudioManage::Play3DME("ui_item_reward");
  AudioManage::Play3DME("winskill");
  // ClickClaim shrinks the chest to 0 before the second drop, so the scale has to be restored.
  skeleton->object().SetScale(1);
  skeleton->Set(0, "down", false);
  // A reveal may begin during the wait. It plays on the same track, and an idle queued then would
  // follow its opening animation.
  After(rest_seconds, {this, [this] {
                         if (!isOpenRewardIng) skeleton->Queue(0, "idle2", true);
                       }});
}

void BoxPanelBase::ClickOpenBox() {
  if (!btObj->IsActive()) return;
  AudioManage::Bt();
  // Hidden before the rewards are drawn, so that a second tap fails the check above. Emptying
  // comes last: if Draw throws, nothing has been granted and the chest keeps its count.
  btObj->SetActive(false);
  Reward();
  chest_.empty();
}

// The rewards are granted in the frame that empties the chest, so that a game that ends during the reveal
// keeps them.
void BoxPanelBase::Reward() {
  AudioManage::Play2DME("ui_unlocking");
  // Drawn once, and the same list is both granted and revealed, so the screen matches what the
  // player received.
  const std::vector<ChestPrize> prizes = chest_.Draw();
  RewardControl bundle;
  for (const ChestPrize& prize : prizes) bundle.Add(prize.type, prize.count);
  PayManager::Reward(bundle);
  isOpenRewardIng = true;
  objs->DestroyChildren();
  StartSequence(Reveal(prizes));
}

Sequence BoxPanelBase::Reveal(std::vector<ChestPrize> prizes) {
  co_await Seconds(kFirstPause);
  for (std::size_t index = 0; index < prizes.size(); ++index) {
    skeleton->Set(0, "openbox", false);
    co_await Seconds(kPauseBetweenPrizes);
    ShowPrize(prizes[index], poss[index]);
  }
  boxFx->SetActive(true);
  co_await Seconds(kRiseTime + kAsideTime + kSettleTime);
  // Cleared before CloseButton, which may call Close, and Close refuses while it is set.
  isOpenRewardIng = false;
  CloseButton();
}

// The first prize starts at (0, -40), rises to (0, 360) and then slides to (-320, 360). The second
// move waits for the first to end, and the sparkles play again 0.83 seconds after the start.
void BoxPanelBase::ShowPrize(const ChestPrize& prize, Vec2 rest) {
  AudioManage::Play2DME("ui_sign7");
  const auto item = kit::Box(*objs).Item(MyImages::GetRewardSprite(prize.type),
                                         RewardAmountText(prize.type, prize.count), 230);
  item.At(0, kChestY + 150).Label(NameOf(prize), 40, 280).At(0, 145);
  Particles& sparkles = item.object().AddChild("sparkles").Add<Particles>(kit::kSparkles);
  sparkles.Play();
  tween::MoveAnchored(item.object(), {0, rest.y}, kRiseTime);
  tween::MoveAnchored(item.object(), rest, kAsideTime).WithDelay(kRiseTime);
  sparkles.After(kRiseTime + kAsideTime + kHoldTime, {&sparkles, &Particles::Play});
}

void BoxPanelBase::CloseButton() {
  // The count before the increment decides: 0 after the first reveal, which may offer a video, and
  // 1 after the second, which closes the panel.
  if (openCount++ != 0 || !PayManager::PD_CanShowVideoAd("box")) return Close();
  claimBtObj->SetActive(true);
}

// Grants nothing, since Reward has already paid. It swaps the prizes for the video offer and a
// close button, so the player may decline.
void BoxPanelBase::ClickClaim() {
  AudioManage::Bt();
  claimBtObj->SetActive(false);
  boxFx->SetActive(false);
  freeAdsObj->SetActive(true);
  closeObj->SetActive(true);
  objs->DestroyChildren();
  tween::Scale(skeleton->object(), 0, kShrinkTime).OnComplete({this, [this] { DropChest(1); }});
}

void BoxPanelBase::ClickOpenBox_Free() {
  AudioManage::Bt();
  PayManager::ShowVideoAd(chest_.placement);
}

void BoxPanelBase::FreeReward() {
  // The visible video button stands for an unused offer. It is hidden before Reward, so a repeated
  // call does nothing. The chest is not emptied here, as the first opening did that.
  if (!TakesInput() || !freeAdsObj->IsActive()) return;
  closeObj->SetActive(false);
  freeAdsObj->SetActive(false);
  Reward();
}

void BoxPanelBase::Close() {
  // A chest that is still revealing stays open, and what follows its closing, such as the play panel, waits
  // too.
  if (isOpenRewardIng || !TakesInput()) return;
  objs->DestroyChildren();
  MyUIBase::Close();
  RefreshCoinCounters();
  Closed();
}

}  // namespace tilva
