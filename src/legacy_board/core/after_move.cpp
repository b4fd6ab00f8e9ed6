// What follows a spent move: the praise, the per-move changes, the jumpers, and the idle hint.

#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/board_guide.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/piece_objects.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "meta/store/pay_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kPraiseWait = 1;
constexpr float kEffectLook = 0.1f;
constexpr float kBusyFirstWait = 0.2f;
constexpr float kBusySecondWait = 0.1f;
constexpr float kChainLook = 0.3f;
constexpr int kFramesHintStyle = 2;
constexpr double kPanQuietMs = 500;

bool AnyPieceBusy(LegacyLevel& level) {
  const ObjGeneration* board = level.objGeneration;
  for (const Ref<Obj>& piece : board->objArray) {
    if (piece && piece->data.objState != ObjState::None) return true;
  }
  return false;
}

bool JumpBlocked(LegacyLevel& level, int row, int col) {
  const TopObj* cover = level.topGeneration->At(row, col);
  return cover != nullptr && (cover->top.kind == kinds::kChain || cover->top.kind == kinds::kChains);
}

}  // namespace

// Waits a full second even on a quiet board, then polls until the effects are over. The jumpers
// are started but not awaited, so the praise is not held up by them.
Sequence GameManager::IECombo() {
  co_await Seconds(kPraiseWait);
  while (!NoBoardEffect()) co_await Seconds(kEffectLook);
  if (ownLevel().levelManager->isNQW && !tiao) StartSequence(IETiao());
  combosound();
}

// The bands are tested from the top: 15 waves or more, then 7 to 14, then 5 and 6. With 4 or fewer
// both strings stay empty, and nothing is played or shown.
void GameManager::combosound() {
  const int waves = ownLevel().removeManager->comboCount;
  // The voice, and the word that the screen shows with it.
  std::string_view voice, word;
  if (waves >= 15) {
    voice = "unbelievable";
    word = "Unbelievable";
  } else if (waves >= 7) {
    // soundf turns over on each use of this band, so two runs of 8 waves give one "great" and one
    // "perfect".
    voice = soundf ? "perfect" : "great";
    word = soundf ? "Perfect" : "Great";
    soundf = !soundf;
  } else if (waves >= 5) {
    voice = "good";
    word = "Good";
  }
  if (!voice.empty()) {
    AudioManage::PlayME(voice);
    ownLevel().boardScreen->PlayGoods(word);
  }
  // Cleared even when no praise was due; otherwise 3 waves now and 4 later could add up to a 7.
  ownLevel().removeManager->comboCount = 0;
}

Sequence GameManager::IEmoveStepChangeState() {
  while (!NoBoardEffect()) co_await Seconds(kEffectLook);
  if (ownLevel().levelManager->isNQW && !tiao) StartSequence(IETiao());
  if (ownLevel().levelManager->isdeng) {
    // Walk a copy: a lamp's change could reach the list.
    ownLevel().pieceObjects->ChangeLampColours(std::vector(alldeng));
  }
  if (ownLevel().levelManager->isHDJ) ownLevel().specials->ChangeHDJ();
  if (ownLevel().levelManager->isDL) ownLevel().specials->ChangeDL();
}

// tiao goes up before the first wait and down after the last step. Both places that start this
// sequence test it, so they begin no second pass while one is still waiting.
Sequence GameManager::IETiao() {
  tiao = true;
  const Specials& skills = *ownLevel().specials;
  while (skills.skillXFlying) co_await Seconds(kEffectLook);
  while (skills.isCCSillIng) co_await Seconds(kChainLook);
  while (AnyPieceBusy(ownLevel())) {
    co_await Seconds(kBusyFirstWait);
    co_await Seconds(kBusySecondWait);
  }
  co_await Seconds(kEffectLook);
  // The jumps come before the arming, so a qw piece that is not yet armed sits this pass out and
  // can jump in a later one. The other order would make it jump at once.
  TestQW();
  setQWState();
  tiao = false;
}

void GameManager::TestQW() {
  ObjGeneration& board = *ownLevel().objGeneration;
  for (int row = board.objArray.rows() - 1; row >= 0; --row) {
    for (int col = 0; col < board.objArray.columns(); ++col) {
      Obj* piece = board.At(row, col);
      if (piece != nullptr && piece->data.qwTiao && !JumpBlocked(ownLevel(), row, col)) piece->QWTiao();
    }
  }
}

// Covers are not looked at here: a chained jumper is armed all the same, and TestQW holds it back
// while the chain is there.
void GameManager::setQWState() {
  for (const Ref<Obj>& piece : ownLevel().objGeneration->objArray) {
    if (piece && piece->data.qw) piece->data.qwTiao = true;
  }
}

// The frames are hidden and the old countdown is stopped before anything else, so that the last
// hint neither stays up nor appears late.
void GameManager::ClearWarn() {
  if (warnKuang1) warnKuang1->SetActive(false);
  if (warnKuang2) warnKuang2->SetActive(false);
  if (warnCor) warnCor->Stop();
  // Colour bombs going off leave no hint to show; the next move or drop pass starts it again.
  if (ownLevel().specials->isCCSillIng) return;
  warnCor = StartSequence(tiptishiie());
  for (const Ref<Obj>& piece : ownLevel().objGeneration->objArray) {
    if (piece) piece->Close_Shake();
  }
}

void GameManager::GuideWarn() {
  if (!IsWon()) ClearWarn();
}

// Three rounds, in order of preference: a swap that uses a special, a swap that makes one, then a
// swap that passes the plain test. The first hit ends the search. On false, first and second keep
// what they held.
bool GameManager::FindHint(Ref<Obj>& first, Ref<Obj>& second, std::vector<Obj*>& highlight) const {
  const ObjGeneration* board = ownLevel().objGeneration;
  std::vector<Obj*> pieces;
  std::vector<Obj*> specials;
  for (int col = 0; col < board->objArray.columns(); ++col) {
    for (int row = 0; row < board->objArray.rows(); ++row) {
      if (Obj* piece = board->At(row, col)) {
        pieces.push_back(piece);
        if (piece->data.skillType != SkillType::None) specials.push_back(piece);
      }
    }
  }
  const auto found = [&](Obj* a, Obj* b) {
    first = a;
    second = b;
    return true;
  };
  for (Obj* a : specials) {
    for (Obj* b : Ulti::GetObjGround_SKill(ownLevel(), *a)) {
      if (board->PD_CanRemoveAndSkill(*a, *b, highlight, false, 2)) return found(a, b);
    }
  }
  // Each type is tried over the entire board before the next: a T in the last column goes ahead of
  // an X in the first.
  for (const SkillType made :
       {SkillType::C_SKILL, SkillType::T_SKILL, SkillType::X_SKILL, SkillType::H_SKILL}) {
    for (Obj* a : pieces) {
      for (Obj* b : Ulti::GetObjGround_NoType(ownLevel(), *a)) {
        if (board->PD_CanRemoveSkill(*a, *b, highlight, made)) return found(a, b);
      }
    }
  }
  for (Obj* a : pieces) {
    const auto neighbours = Ulti::GetObjGround_NoTypeXIAOYU5(ownLevel(), *a);
    if (!neighbours) continue;
    for (Obj* b : *neighbours) {
      if (board->GetTipList(*a, *b, highlight, true, 2)) return found(a, b);
    }
  }
  return false;
}

Sequence GameManager::tiptishiie() {
  // A pan that has just lost a layer may still break its neighbours.
  while (Ulti::gethaomiao() - ownLevel().gameManager->nttime < kPanQuietMs) co_await Seconds(kBusyFirstWait);
  // Emptied here because a search without a hit leaves them alone, and the old pair would pass for
  // a new one.
  warnObj1 = nullptr;
  warnObj2 = nullptr;
  // A tutorial shows its own swap.
  if (BoardGuide::isGuideIng && ownLevel().boardGuide && ownLevel().boardGuide->game1) co_return;
  co_await Seconds(PayManager::tiptimes);
  // Asked again because a guide may have begun during the wait; here a running guide is enough to
  // stop the hint.
  if (BoardGuide::isGuideIng) co_return;
  std::vector<Obj*> highlight;
  const bool found = FindHint(warnObj1, warnObj2, highlight);
  warnObjs.assign(highlight.begin(), highlight.end());
  if (IsWon()) {
    if (PayManager::tiptype == kFramesHintStyle) {
      if (warnKuang1) warnKuang1->SetActive(false);
      if (warnKuang2) warnKuang2->SetActive(false);
    }
    co_return;
  }
  if (found && PayManager::tiptype == kFramesHintStyle && warnKuang1 && warnKuang2) {
    warnKuang1->SetLocalPosition(warnObj1->object().LocalPosition()).SetActive(true);
    warnKuang2->SetLocalPosition(warnObj2->object().LocalPosition()).SetActive(true);
  }
}

}  // namespace tilva::legacy
