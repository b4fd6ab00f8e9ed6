/*
 * Builds a booster button, works out whether it is locked, free or counted, and handles its taps;
 * the banner shown for a chosen booster is built here too. RefreshCount derives the state from the
 * pass level, the selected level and the stock, and leaves it in lockObj and isUn, which PlayAnim
 * and ClickPropsSkill read later, so a refresh has to follow a change of level or stock. A tap
 * goes through OnPointerClick to ClickPropsSkill, which hands the booster to GameUI, opens the
 * shuffle panel or leads to the booster shop.
 */
#include "legacy_board/screen/props_skill.h"

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/guide_ui.h"
#include "legacy_board/screen/shuffle_panel.h"

namespace tilva::legacy {
namespace {

constexpr std::string_view kSelectedClip = "PropsSkillAnim";
constexpr std::string_view kIdleClip = "PropsSkillIdleAnim";
// At 5 moves or fewer PlayAnim refuses the idle clip; at 6 it still starts.
constexpr int kFewMoves = 5;

struct BannerText {
  PropsSkillType type;
  std::string_view title, text;
};

constexpr BannerText kBanners[] = {
    {PropsSkillType::PropsSkill_0, "Hammer", "Remove any obstacle!"},
    {PropsSkillType::PropsSkill_1, "Anchor", "Clear a column of obstacles!"},
    {PropsSkillType::PropsSkill_2, "Torpedo", "Clear a row of obstacles!"},
};

/// The screen's booster bar is built before the picture catalogue, and gets its pictures when it refreshes.
Picture BoosterPicture(LegacyLevel& level, PropsSkillType type) {
  return level.myResources ? level.myResources->GetRewardPropsSkillSprite(type) : Picture();
}

}  // namespace

// The parts that depend on progress start hidden or blank. OnStart runs RefreshCount, which picks
// the ones to show.
PropsSkill::PropsSkill(PropsSkillType type) : propsSkillType(type) {
  const kit::Box slot(object());
  const auto glow = slot.Rays(300).Hidden();
  fx_Obj = glow;
  const auto face = slot.PictureButton(fmt::format("booster{}", static_cast<int>(type)), "ui/button_blue",
                                       {this, &PropsSkill::OnPointerClick}, {158, 158});
  image = face.Icon(BoosterPicture(ownLevel(), type), 118).At(0, 6);
  lockObj = face.Icon("ui/lock", 90).At(0, 14).Hidden();
  lvText = face.Label("", 34, 140).At(0, -44).Hidden();
  const auto stock = face.RedDot("", 66).At(56, -56);
  // The badge and its number are one widget held in two fields, so hiding redObj hides the count
  // as well.
  redObj = stock;
  countText = stock;
  addObj = face.Icon("ui/plus", 70).At(56, -56).Hidden();
  const auto ribbon = face.Picture("ui/button_green", {140, 58}).At(0, -66).Hidden();
  ribbon.Label(Text("Free"), 34, 116).At(0, 3);
  unObj = ribbon;
  anim = object().Add<Animator>("legacy/booster");
}

int PropsSkill::Stock() const { return UserData::DB_PropsSkill(propsSkillType); }

// Once the open state is stored, the lock branch is skipped for good, even if the stock falls to
// 0. For a booster of level 12 with pass level 9, selected level 9 and no stock, the button shows
// the lock and "Lv.12"; with one in stock it opens early.
void PropsSkill::RefreshCount() {
  const int open = UserData::GetPropsOpenLevel(propsSkillType);
  const int pass = UserData::DB_PassLevel.Get();
  const int selected = UserData::DB_SelectLevel.Get();
  int n = Stock();
  image->SetPicture(BoosterPicture(ownLevel(), propsSkillType));
  if (!UserData::DB_PropsSkill_OpenState(propsSkillType)) {
    if (pass < open && n <= 0) {
      // In the level that brings the booster an empty stock does not lock it: control falls
      // through to the free use below.
      if (selected != open) {
        redObj->SetActive(false);
        lockObj->SetActive(true);
        image->object().SetActive(false);
        lvText->object().SetActive(true);
        lvText->SetText(fmt::format("Lv.{}", open));
        return;
      }
    } else if (pass < open) {
      UserData::DB_PropsSkill_OpenState(propsSkillType, true, 1);
    } else {
      UserData::DB_PropsSkill_OpenState(propsSkillType, true, 1);
      // Read again after the open state is stored, so that the badge shows the stock as it stands
      // then.
      n = Stock();
    }
  }
  // The lock has to go before PlayAnim is called below, since PlayAnim does nothing while it is
  // showing.
  lockObj->SetActive(false);
  lvText->object().SetActive(false);
  fx_Obj->SetActive(false);
  // This is the free use: isUn lets ClickPropsSkill accept a tap with no stock, and the ribbon
  // stands in for the count.
  if (selected == open) {
    isUn = true;
    redObj->SetActive(false);
    unObj->SetActive(true);
    PlayAnim(kSelectedClip);
    return;
  }
  isUn = false;
  unObj->SetActive(false);
  // Out of stock, the badge shows 0 under the buy mark.
  redObj->SetActive(true);
  image->object().SetActive(true);
  countText->SetNumber(n);
  addObj->SetActive(n <= 0);
}

// A refused clip leaves the animator as it was. The introduction level keeps the selected clip
// going: it refuses the idle clip and allows the selected one without stock.
void PropsSkill::PlayAnim(std::string_view clip) {
  if (lockObj->IsActive()) return;
  const bool introduction = UserData::DB_SelectLevel.Get() == UserData::GetPropsOpenLevel(propsSkillType);
  if (clip == kIdleClip && (DataManager::moveStep() <= kFewMoves || introduction)) return;
  if (clip == kSelectedClip && Stock() <= 0 && !introduction) return;
  anim->Play(clip);
}

// The glow is put out separately because PlayAnim may refuse the idle clip.
void PropsSkill::ClosePropsClick() {
  RefreshCount();
  PlayAnim(kIdleClip);
  fx_Obj->SetActive(false);
}

// The checks on the game's state sit here alone; a direct call of ClickPropsSkill passes them by.
void PropsSkill::OnPointerClick() {
  const GameManager& game = *ownLevel().gameManager;
  if (game.isWin || game.gamePaused || game.wait) return;
  ClickPropsSkill();
}

void PropsSkill::ClickPropsSkill() {
  GameUI* ui = ownLevel().gameUI;
  // Clip and glow follow the answer of ShowProPsSkillUseBG, so a booster that is not taken up
  // drops back to idle.
  const auto selected = [this](bool on) {
    PlayAnim(on ? kSelectedClip : kIdleClip);
    fx_Obj->SetActive(on);
  };
  // A tutorial step for this very booster comes before the lock and stock checks, so neither can
  // hold the tutorial up.
  if (GuideUI::isGuideIng && ownLevel().guideUI &&
      ownLevel().guideUI->propsIndex == static_cast<int>(propsSkillType)) {
    selected(ui->ShowProPsSkillUseBG(propsSkillType, *this));
    ownLevel().guideUI->ClickNextStep();
    return;
  }
  if (lockObj->IsActive()) return;
  if (Stock() > 0 || isUn) {
    if (propsSkillType == PropsSkillType::PropsSkill_3) {
      // The shuffle is never left waiting for a piece: its panel fires it at once.
      if (ownLevel().guideUI) ownLevel().guideUI->ClickNextStep();
      ui->ShowProPsSkillUseBG2(propsSkillType, *this);
      MyUiManager::OpenUI<Skill4Panel>();
      return;
    }
    selected(ui->ShowProPsSkillUseBG(propsSkillType, *this));
    return;
  }
  // With neither stock nor free use, the booster chosen earlier is let go before the shop opens on
  // this one's reward type.
  ui->CloseLastPropsSkill();
  MyUiManager::OpenUI(panel::kBoosterShop,
                      PanelArgs{static_cast<int>(tilva::Ulti::PropsToRewardType(propsSkillType))});
}

void PropsSkill::SetHightLayer() { object().SetSorting(Layer::kGuide, kHighlightOrder); }

void PropsSkill::ClearHightLayer() { object().SetSorting(std::nullopt); }

PropsSkillBG::PropsSkillBG() {
  const kit::Box box(object());
  const auto ribbon = box.Picture("ui/ribbon", {900, 200});
  image = ribbon.Icon({}, 120).At(-330, 20);
  titletext = ribbon.Label("", 56, 560).At(40, 48);
  text = ribbon.Label("", 40, 600).At(40, -2);
}

// The type is stored before the texts are looked up, so PD answers for the new booster even when
// kBanners has no row for it, as with PropsSkill_3; the old texts then stay.
void PropsSkillBG::Show(PropsSkillType type) {
  object().SetActive(true);
  currentPropsSkillType = type;
  image->SetPicture(BoosterPicture(ownLevel(), type));
  const auto* banner = std::ranges::find(kBanners, type, &BannerText::type);
  if (banner == std::end(kBanners)) return;
  titletext->SetText(Text(banner->title));
  text->SetText(Text(banner->text));
}

void PropsSkillBG::Hide() { object().SetActive(false); }

}  // namespace tilva::legacy
