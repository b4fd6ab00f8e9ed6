#include "meta/level_end/win_booking.h"

#include <algorithm>
#include <utility>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"

#include "engine/core/game_static.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/player/configuration.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/util/saturating.h"
#include "foundation/util/ulti.h"
#include "level/win_bonus/win_bonus.h"
#include "meta/store/pay_manager.h"
#include "meta/task_events/festivals.h"

namespace tilva::win_booking {
namespace {

using UserData::DB_PassLevel;
using UserData::DB_SelectLevel;

constexpr UserData::Value<int> kCoinsForHome{"tilvaquenbrol_MainCoin"};
constexpr UserData::Value<int> kStarForHome{"tilvaquenbrol_MainStar"};
constexpr int kHardLevelCoins = 150;

struct Booking {
  /// The scene whose level was booked; it goes when the scene does.
  Ref<Object> scene;
  bool first_clear = false;
  /// What the home was owed before this win.
  int coins_owed_before = 0;
  int level = 0;
  /// The win panel has said what the win pays.
  bool coins_settled = false;
  /// Booked as it was decided, and yet to be taken by a win panel.
  bool awaits_panel = false;
};

Booking& booking = GameStatic<Booking>();

void BookAnew() {
  const int level = DB_SelectLevel.Get();
  booking = {.scene = SceneRoot(),
             .first_clear = level == DB_PassLevel.Get(),
             .coins_owed_before = kCoinsForHome.Get(),
             .level = level};
  PayManager::GameWin();
  if (UserData::QelIsInCrownActiveIng()) UserData::DB_QelCrownNumber.Add(1);
  if (UserData::QelIsInKeyBoxActiveIng()) GameManager::gameEndData.key = 1;
  if (level < DB_PassLevel.Get()) {
    GameManager::gameEndState = GameEndState::Win2;
  } else {
    DB_PassLevel.Set(std::min(level + 1, Configuration::maxLevel));
  }
  UserData::DB_QelStarBoxCount.Add(1);
  UserData::DB_NewStar.Add(1);
  UserData::AddLoveCount(1);
  Datajieri& festivals = Datajieri::Instance();
  festivals.getHuodongID(true);
  festivals.addtask();
  if (Ulti::IsWeekend()) UserData::DB_ZhouMoKey.Add(1);
  CountCoins(BaseCoins());
}

}  // namespace

bool IsBooked() { return booking.scene && booking.scene.get() == &SceneRoot(); }

void Book() {
  if (IsBooked()) return;
  BookAnew();
  booking.awaits_panel = true;
}

void BookForPanel() {
  if (IsBooked() && std::exchange(booking.awaits_panel, false)) return;
  BookAnew();
}

bool FirstClear() { return booking.first_clear; }

void SetCoins(int coins) {
  booking.coins_settled = true;
  if (!booking.first_clear) return;
  kCoinsForHome.Set(SaturatingAdd(booking.coins_owed_before, std::max(0, coins)));
  kStarForHome.Set(1);
}

void CountCoins(int coins) {
  if (booking.coins_settled) return;
  SetCoins(coins);
  booking.coins_settled = false;
}

int BaseCoins() {
  const int level = booking.level;
  return booking.first_clear && (level % 10 == 5 || level % 10 == 9) ? kHardLevelCoins : 0;
}

int BonusCoins() {
  if (!Developer::developer || TheBoard().collectionNode->cts.empty()) return 0;
  return std::max(0, -TheBoard().collectionNode->cts.front()->count);
}

}  // namespace tilva::win_booking

namespace tilva {

void WinBookkeeper::OnStart() {
  // A level that could not be loaded has no arbiter.
  if (!CompleteOrFailure::self) return;
  CompleteOrFailure::self->goalsMet.Connect(this, &WinBookkeeper::Book);
  CompleteOrFailure::self->won.Connect(this, &WinBookkeeper::Book);
}

void WinBookkeeper::Book() {
  // A goal met while the offer of moves is shown wins only once they are bought, and then the win is decided
  // anew; given up instead, the level is lost.
  if (CompleteOrFailure::self->verdict() == CompleteOrFailure::Verdict::kOutOfMoves) return;
  win_booking::Book();
  // A coin level's coins are counted already.
  CountCoins();
}

void WinBookkeeper::OnLateUpdate() { CountCoins(); }

void WinBookkeeper::CountCoins() {
  const CompleteOrFailure* arbiter = CompleteOrFailure::self;
  if (!arbiter || !win_booking::IsBooked()) return;
  // Until the bonus begins, the first goal is still one of the level's own; a coin level's is its coins. A
  // skip takes the bonus away with its last coins.
  bonus_begun_ = bonus_begun_ || GoldCoinSkill::self;
  if (!bonus_begun_ && arbiter->verdict() != CompleteOrFailure::Verdict::kCoinLevelOver) return;
  const int coins = win_booking::BaseCoins() + win_booking::BonusCoins();
  if (coins != std::exchange(coins_stored_, coins)) win_booking::CountCoins(coins);
}

}  // namespace tilva
