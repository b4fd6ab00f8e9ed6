/*
 * Builds the level's top bar in the constructor and fills in the player's details when the level
 * starts. The middle panel holds two groups in one place, goals and buildings, and chooses between
 * them at the start and when the board's collection node signals `rebuilt`. The moves group and
 * the goal panel are handed to the board, so code that knows just the board can reach them. A
 * resize repeats the layout, which drops the bar on tall screens.
 */
#include "level/screen/top_bar.h"

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "engine/draw/screen.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/util/strings.h"
#include "level/screen/goal_icons.h"
#include "level/screen/moves_counter.h"

namespace tilva {
namespace {

constexpr float kBarHeight = 290;
constexpr float kTallScreen = 1.78f;
constexpr float offsetY = 100;

/// The well-off get one video a level; whoever cannot pay for five moves gets three.
int VideoAllowance() {
  constexpr int kManyBoosters = 15;
  constexpr int kManyCoins = 10000;
  constexpr int kFewCoins = 800;
  const int coins = UserData::DB_Coin.Get();
  // Few coins is tested first, so it outweighs a large stock of boosters: 500 coins and 20
  // boosters give three videos, 5000 coins and 20 boosters give one.
  if (coins < kFewCoins) return 3;
  return UI_Top_Auto::getskillingame() > kManyBoosters || coins > kManyCoins ? 1 : Configuration::adsvcount;
}

}  // namespace

UI_Top_Auto::UI_Top_Auto() {
  BuildView();
  ScreenResized().Connect(this, &UI_Top_Auto::Auto);
  TheBoard().collectionNode->rebuilt.Connect(this, &UI_Top_Auto::ShowGoalsOrBuildings);
}

void UI_Top_Auto::BuildView() {
  Developer& board = TheBoard();
  const kit::Box screen(object());
  bg = screen.Picture("level/top_shade").At(anchor::kTop, 0, 0);
  // With the pivot at the top, the shade grows downwards when `Auto` gives it more height.
  bg->SetPivot(anchor::kTop).Get<Sprite>()->SetFit(Sprite::Fit::kStretch);
  const auto bar = screen.Group("items", {1080, kBarHeight}).At(anchor::kTop, 0, 0);
  items = bar;

  const auto moves = bar.Picture("ui/button_blue", {224, 204}).At(-412, 0);
  moves_card_ = moves;
  moves.Label(Text("Moves"), 42, 184).At(0, 56);
  board.controlsText = moves.Group("moves", {190, 0}).At(0, -18);
  board.controlsText->Add<GameOperational>();

  const auto goals = bar.Picture("level/goal_panel", {572, 236}).Named("goals");
  board.collectionTarget = goals.object().SetTag("NoHideUI");
  top = goals.Group("top", {508, 200});
  ShowGoalsOn(*top, *board.collectionNode);
  const auto buildings = goals.Group("buildTop").Hidden();
  buildings.Icon("elements/keep", 170).At(-80, 0);
  buildings_left_ = buildings.Label("", 96, 150).At(100, 0);
  buildTop = buildings;

  const auto card = bar.Picture("ui/button_blue", {224, 204}).At(412, 0);
  player_card_ = card;
  icon = card.Icon({}, 112).At(0, 58);
  frame = card.Icon({}, 112).At(0, 58);
  nameText = card.Label("", 26, 190).At(0, -14);
  const int shown_level = UserData::DB_SelectLevel.Get() + UserData::PassLevelOld1.Get();
  card.Label(Text("Level *", shown_level), 42, 190).At(0, -54);
}

int UI_Top_Auto::getskillingame() {
  using enum PropsSkillType;
  return UserData::DB_PropsSkill(PropsSkill_0) + UserData::DB_PropsSkill(PropsSkill_1) +
         UserData::DB_PropsSkill(PropsSkill_2);
}

void UI_Top_Auto::OnStart() {
  vmaxcount = VideoAllowance();
  uI_Top_Auto = this;
  Auto();
  if (!Configuration::debugmode) {
    for (const Ref<Object>& control : DebugObj) control->Destroy();
  }
  // Raised after `vmaxcount` and `uI_Top_Auto` are set, so listeners find both ready for this
  // level.
  levelEntered();
  AudioManage::BG_PlayGame();
  ShowGoalsOrBuildings();
  ShowPlayer();
}

void UI_Top_Auto::OnUpdate() {
  if (buildTop->IsActive()) buildings_left_->SetNumber(TheBoard().buildsCount);
}

void UI_Top_Auto::Auto() {
  // At 1080 by 2400 the ratio is 2.22, so the drop is 100: the shade is 390 high and the items sit
  // at -245. At 1080 by 1920 the ratio is just under 1.78, and they stay at 290 and -145.
  const float drop = ScreenSize().y / ScreenSize().x > kTallScreen ? offsetY : 0;
  bg->SetSize({ScreenSize().x, kBarHeight + drop});
  items->At(0, -kBarHeight / 2 - drop);
}

void UI_Top_Auto::ShowGoalsOrBuildings() {
  // Once the buildings are down, the win bonus needs the goals' place for its coins.
  const bool buildings = TheBoard().IsBuildingLevel() && !TheBoard().completed;
  buildTop->SetActive(buildings);
  top->SetActive(!buildings);
}

void UI_Top_Auto::ShowPlayer() {
  nameText->SetText(tlivamatchAPI::getmyname());
  frame->SetPicture(newImagereward::GetPlayerFrame(tlivamatchAPI::getmyusericonf()));
  // An icon id that does not parse as a number becomes 0.
  icon->SetPicture(
      newImagereward::GetPlayerIcon(TryParseInt<int>(tlivamatchAPI::getmyusericon()).value_or(0)));
}

}  // namespace tilva
