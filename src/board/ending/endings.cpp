/*
 * Plays out the ending that the arbiter has chosen. A win runs as a timed sequence that hands over
 * to the bonus callback, a coin level borrows the same celebration but opens the win panel itself,
 * and a failure just opens its offer.
 */
#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "engine/core/object.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {
namespace {

constexpr float kPauseBeforeCelebration = 0.5f;
constexpr float kCelebrationSeconds = 4;
/// The win that is followed by the request for a rating.
constexpr int kRatingLevel = 10;

}  // namespace

void GameCompleted::Active() { StartSequence(Run()); }

// The bonus starts 4.5 seconds after the call at the earliest, and later if `collecting` is still
// above zero after the first pause.
Sequence GameCompleted::Run() {
  co_await Seconds(kPauseBeforeCelebration);
  while (TheBoard().collecting > 0) co_await NextFrame();
  Celebrate(true);
  AudioManage::stopmp3();
  co_await Seconds(kCelebrationSeconds);
  Celebrate(false);
  goldCoinSkill();
}

void GameCompleted::Celebrate(bool on) {
  if (particle) particle->SetActive(on);
  if (on) {
    AudioManager::PlayAudio("level_completed");
    TheBoard().showMaskLoad();
  } else {
    TheBoard().guideMask->SetActive(false);
  }
}

void GameFailure::Active() {
  After(0, [] { MyUiManager::OpenUI(panel::kOutOfMoves); });
}

void CoinLevelComplete::Active() {
  GameCompleted::self->Celebrate(true);
  After(kCelebrationSeconds, [] {
    GameCompleted::self->Celebrate(false);
    OpenWinPanel();
  });
}

void OpenWinPanel() {
  // The stored level may have moved on by now: noted as 10 and since stored as 11, it still leads
  // to the rating prompt.
  const int noted = CompleteOrFailure::self ? CompleteOrFailure::self->PassLevelAtWin() : 0;
  const int pass_level = noted != 0 ? noted : UserData::DB_PassLevel.Get();
  const bool asks_for_rating = pass_level == kRatingLevel && !Configuration::isChinaAndroid;
  MyUiManager::OpenUI(asks_for_rating ? panel::kRating : panel::kWin);
}

}  // namespace tilva
