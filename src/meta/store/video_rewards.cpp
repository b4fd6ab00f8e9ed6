// Who is rewarded for a video that has been watched.

#include "effects/delivery/low_moves_card.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/util/strings.h"
#include "meta/chests/chests.h"
#include "meta/free_rewards/free_reward_panel.h"
#include "meta/free_rewards/video_offer.h"
#include "meta/ladder/ladder_panels.h"
#include "meta/level_end/out_of_moves_panel.h"
#include "meta/level_end/win_panel.h"
#include "meta/level_entry/play_panel.h"
#include "meta/lives/heart.h"
#include "meta/offline/offline_panel.h"
#include "meta/sign_in/sign_in_panel.h"
#include "meta/store/pay_manager.h"
#include "meta/task_events/event_panels.h"

namespace tilva {
namespace {

/// Calls `kAction` on what the static `kReceiver` refers to, if anything.
template <auto& kReceiver, auto kAction>
void Tell() {
  if (kReceiver) (kReceiver.get()->*kAction)();
}

/// Calls `kAction` on a panel that has been opened, even if it has been closed since.
template <class Panel, auto kAction>
void TellPanel() {
  if (Panel* panel = MyUiManager::GetUI<Panel>()) (panel->*kAction)();
}

/// While a level of the older board is shown, its own win panel takes the doubled coins.
void WinVideo() {
  if (LegacyLevelScreen::current) return LegacyLevelScreen::current->WinVideoReward();
  TellPanel<WINUIPanel, &WINUIPanel::rewardwinads2gold>();
}

struct VideoReward {
  std::string_view placement;
  void (*give)();
};

constexpr VideoReward kVideoRewards[] = {
    {UI_ADItem::kPlacement, Tell<UI_ADItem::watching, &UI_ADItem::Reward>},
    {lixianPanel::kPlacement, Tell<lixianPanel::lixian, &lixianPanel::payokoradsok>},
    {"PLay", Tell<PlayPanel::instance, &PlayPanel::AdEnterGame>},
    {"LoseBuyStep", TellPanel<LoseBuyStepPanel, &LoseBuyStepPanel::Reward>},
    {"WinAd", WinVideo},
    {"HD100", TellPanel<huodong100winPanel, &huodong100winPanel::video2hd100>},
    {Game_RandomSkill::kPlacement, Tell<Game_RandomSkill::gamerandomSkill, &Game_RandomSkill::clickadsok>},
    {SignDayPanel::kPlacement, TellPanel<SignDayPanel, &SignDayPanel::AdsSignBtnReward>},
    {"KeyBox", TellPanel<KeyBoxPanel, &KeyBoxPanel::FreeReward>},
    {"LevelBox", TellPanel<LevelBoxPanel, &LevelBoxPanel::FreeReward>},
    {"StarBox", TellPanel<StarBoxPanel, &StarBoxPanel::FreeReward>},
    {"jieriads", TellPanel<jieriPanel, &jieriPanel::adsreturn>},
    {"zhoumoads", TellPanel<zhoumoPanel, &zhoumoPanel::adsreturn>},
    {"FreeLive", Heart::Refill},
    {"AdFreeC_Skill", Tell<LegacyLevelScreen::current, &LegacyLevelScreen::AdFreeC_SkillReward>},
    {"tilvaadsSkiplevel", [] { tlivamatchAPI::update1("tilvaadsSkiplevel"); }},
};

}  // namespace

void PayManager::VideoCallBack(const std::string& placement) {
  if (Contains(placement, FreeRewardPanel::kPlacement)) {
    if (auto* panel = MyUiManager::GetUI<FreeRewardPanel>()) panel->Reward(placement);
    return;
  }
  for (const VideoReward& reward : kVideoRewards) {
    if (reward.placement == placement) return reward.give();
  }
}

}  // namespace tilva
