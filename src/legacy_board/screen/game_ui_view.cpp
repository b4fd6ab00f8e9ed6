// The layout of the older board's screen.
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "foundation/kit/kit.h"
#include "foundation/scenery/water.h"
#include "foundation/text/text.h"
#include "legacy_board/screen/crack_fish.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/props_skill.h"
#include "legacy_board/screen/star_bar.h"
#include "legacy_board/screen/target_item.h"
#include "level/screen/banners.h"

namespace tilva::legacy {
namespace {

constexpr float kBarHeight = 290;
constexpr float kBoxX = 412;
constexpr Vec2 kBoxSize{224, 204};
// Passed to kit::Spread as the step between neighbouring slots, for the boosters, the pause button
// and the pause menu alike, so one change moves all three together.
constexpr float kBoosterPitch = 190;
// The order fixes both a booster's slot on the bar and its index in propsSkills, because
// BuildBoosterBar walks this array once and appends as it goes. A new entry also raises kBarSlots,
// which moves the pause button and its menu.
constexpr PropsSkillType kBoosters[] = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                        PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3};
/// The boosters and the pause button share the bar.
constexpr int kBarSlots = static_cast<int>(std::size(kBoosters)) + 1;

}  // namespace

// Most parts need only the screen, but BuildWin also needs the goals panel that BuildTopBar
// returns, so the top bar has to come first.
void GameUI::BuildView() {
  object().Stretch();
  const kit::Box screen(object());
  BuildBackdrop(screen);
  const kit::Box goals = BuildTopBar(screen);
  BuildPraise(screen);
  BuildBoosterBar(screen);
  BuildColourBombOffer(screen);
  BuildWin(screen, goals);
  skipAnim =
      screen.Button("skip", Text("Skip"), {this, &GameUI::vantorclickSkip}, kit::Tone::kOrange, {300, 120})
          .At(anchor::kBottom, 0, 420)
          .Hidden();
  SendSkillObjX = screen.Group("send").Hidden();
  // AddLegacyScreen puts the tutorial component on this object right after it adds the GameUI, so
  // the group must exist by then. GuideUI::OnStart makes the object active once it has a script to
  // run.
  GuideUIObj = screen.Group("guide").Hidden();
  winreadhide = {screen.Group("ready1").Hidden(), screen.Group("ready2").Hidden()};
}

void GameUI::BuildBackdrop(const kit::Box& screen) {
  const auto backdrop = screen.Group("backdrop").Named("backdrop");
  backdrop.object().SetSorting(Layer::kBackground);
  bgsp = {"home/backdrops/coral_garden", "home/backdrops/kelp_village", "home/backdrops/sunken_temple"};
  bgimage = backdrop.Picture(bgsp[0]).At(anchor::kBottom, 0, 0);
  // Anchor and pivot are both the bottom, so the picture stands on the lower edge of the screen
  // whatever its height.
  bgimage->object().SetPivot(anchor::kBottom);
  // The water is only for show and is left out when nothing is drawn.
  if (IsDrawing()) {
    AddFarWater(backdrop.object(), Sunlight::kShallow);
    AddNearWater(backdrop.object());
  }
}

kit::Box GameUI::BuildTopBar(const kit::Box& screen) {
  const auto top = screen.Group("top", {1080, kBarHeight}).At(anchor::kTop, kTopBar.x, kTopBar.y);
  topTrs = top;
  const auto moves = top.Picture("ui/button_blue", kBoxSize).At(-kBoxX, 0);
  moves.Label(Text("Moves"), 42, 184).At(0, 56);
  stepText = moves.Label("", 96, 190).At(0, -18);
  // Shares its spot with stepText. Both start empty, and text in both at once would overlap.
  timetext = moves.Label("", 72, 190).At(0, -18);

  const auto goals = top.Picture("level/goal_panel", {572, 236}).Named("goals");
  // The panel holds alternative layouts in one place: this list for several goals, a single goal,
  // and the fish10 group. Only the single goal starts visible.
  NewTargetListObj = goals.Group("list", {508, 200}).Hidden();
  for (int slot = 0; slot < kGoalSlots; ++slot) {
    Object& item =
        NewTargetListObj->AddChild(fmt::format("goal{}", slot)).At(kit::Spread(slot, kGoalSlots, 126), 26);
    newtargetObjList[slot] = item.Add<TargetItem>();
    // Each slot is off on its own as well as through the hidden list, so showing the list shows no
    // goal until its slot is switched on too.
    item.SetActive(false);
  }
  Object& single = goals.Group("single", {508, 200}).object();
  targetItemPrefab = single.AddChild("goal").At(0, 26).Add<TargetItem>();
  const auto fish = goals.Group("fish10", {200, 170}).Hidden();
  fish10obj = fish.object().Add<fish10>();

  const auto level = top.Picture("ui/button_blue", kBoxSize).At(kBoxX, 0);
  level.Label(Text("Level"), 42, 184).At(0, 56);
  levelText = level.Label("", 64, 190).At(0, -18);

  // Half the bar plus half the group's own height of 80: -290 / 2 - 40 = -185, which puts the top
  // of the stars at the bar's lower edge.
  const auto stars = top.Group("stars", {GameStarTop::kWidth, 80}).At(0, -kBarHeight / 2 - 40);
  gameStarTop = stars.object().Add<GameStarTop>();
  return goals;
}

void GameUI::BuildPraise(const kit::Box& screen) {
  const auto praise = screen.Group("praise", {900, 200}).At(0, 260);
  for (const std::string_view word : {"Good", "Great", "Perfect", "Unbelievable"}) {
    // The object is named by the bare word and only the text key has the mark: the child "Good"
    // shows Text("Good!").
    praise.Label(Text(fmt::format("{}!", word)), 120, 900).Named(word).Hidden();
  }
  praise.object().Add<Animator>("legacy/praise");
  animation_Good = praise;
}

void GameUI::BuildBoosterBar(const kit::Box& screen) {
  const auto bar = screen.Group("boosters", {1080, 200}).At(anchor::kBottom, 0, 150);
  for (int slot = 0; slot < static_cast<int>(std::size(kBoosters)); ++slot) {
    // Spread over kBarSlots, not over the boosters alone: of five places the boosters take 0 to 3
    // and the pause button takes 4.
    Object& place = bar.object().AddChild("booster").At(kit::Spread(slot, kBarSlots, kBoosterPitch), 0);
    propsSkills.emplace_back(place.Add<PropsSkill>(kBoosters[slot]));
  }
  const auto pause = bar.PictureButton("pause", "ui/gear", {this, &GameUI::ClickPaused}, {140, 140})
                         .At(kit::Spread(kBarSlots - 1, kBarSlots, kBoosterPitch), 0);
  Paused3img = pause->object().Get<Sprite>();
  const auto banner = screen.Group("banner", {900, 200}).At(anchor::kBottom, 0, 400).Hidden();
  propsSkillBG = banner.object().Add<PropsSkillBG>();
  BuildPauseMenu(bar);
}

void GameUI::BuildPauseMenu(const kit::Box& bar) {
  // Takes the same Spread place as the pause button, so the menu stands in that button's column.
  const auto menu =
      bar.Group("menu", {160, 700}).At(kit::Spread(kBarSlots - 1, kBarSlots, kBoosterPitch), 460).Hidden();
  pausedMenu = menu;
  // Makes one round menu button with its icon and returns the button, so that the caller can lay a
  // further icon over it. Entries are 170 apart and 156 high, which leaves a gap of 14.
  const auto round = [&](std::string_view name, Picture face, Picture icon, float y, Callback<> action) {
    const auto button = menu.PictureButton(name, std::move(face), std::move(action), {156, 156}).At(0, y);
    button.Icon(std::move(icon), 100).At(0, 4);
    return button;
  };
  // The chain ends on the "switched_off" icon, so the field holds that overlay and not the button.
  // The sound entry works the same way.
  pausedERed = round("music", "ui/round_blue", "home/setting_music", 0, {this, &GameUI::ClickE})
                   .Icon("level/switched_off", 140);
  pausedSRed = round("sound", "ui/round_blue", "home/setting_sound", 170, {this, &GameUI::ClickS})
                   .Icon("level/switched_off", 140);
  round("exit", "ui/round_red", "level/exit", 340, {this, &GameUI::ClickBack});
  debug1 = round("debug_on", "ui/round_purple", "ui/gear", -170, {this, &GameUI::clickdebugshow1});
  debug2 = round("debug_off", "ui/round_grey", "ui/gear", -340, {this, &GameUI::clikdebugide1});
}

void GameUI::BuildColourBombOffer(const kit::Box& screen) {
  const auto offer = screen.Group("free_colour_bomb", {200, 200}).At(anchor::kRight, -130, -300).Hidden();
  AdFreeC_SkillObj = offer;
  // The button has no picture of its own. The rig added below it is what the player sees, while
  // the button gives the touch area.
  const auto offer_button =
      offer.PictureButton("free_colour_bomb", {}, {this, &GameUI::ClickAdFreeC_Skill}, {190, 190});
  adFreeC_SkillAnimObj = offer_button.object().AddChild("offer").Add<Rig>("legacy/free_colour_bomb");
}

void GameUI::BuildWin(const kit::Box& screen, const kit::Box& goals) {
  const auto win = screen.Group("win", {1080, 1920}).Hidden();
  winBgRect = win;
  // The chain ends on the label, and object().parent() steps back up to the ribbon. winAnim is
  // therefore the ribbon, and switching it takes the text along.
  winAnim = win.Picture("ui/ribbon", {1000, 240})
                .At(0, 300)
                .Label(Text("Well done!"), 104, 700)
                .At(0, 22)
                .object()
                .parent();
  // Off separately from the hidden group round it, so showing winBgRect alone does not yet show
  // the ribbon.
  winAnim->SetActive(false);
  WinSkelo.emplace_back(AddCelebration(win.object()));
  // In the goals' place, which the win hides.
  const auto coins = goals.Well({460, 170}).Hidden().Named("win coins");
  // This is a child of the goals panel, so a win has to hide the groups inside the panel and not
  // the panel itself, or the coins would vanish with it.
  NewTargetWin = coins;
  NewTargetWinGB = coins.Icon("icons/coin", 110).At(-110, 0);
  NewTargetWinText = coins.Label("10", 84, 200).At(70, 0);
}

}  // namespace tilva::legacy
