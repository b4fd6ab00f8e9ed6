#include "board/swap/switches.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/specials/skill_blocks.h"
#include "board/swap/combinations.h"
#include "engine/time/game_time.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kChangeTime = 0.15f;

/// A returning piece is not protected, so a cascade or an effect may have taken it.
bool IsInPlay(const GravityBlock* piece) { return piece && !piece->triggered; }

void Seize(GravityBlock& piece) {
  piece.AddWork();
  piece.SetGravity(false);
}

void Put(GravityBlock* piece, Cell& square) {
  square.Replace(piece);
  if (piece) piece->SetPosition(square.coordinate);
}

/// Lets a piece go at the end of its slide. One that a match has claimed meanwhile stays frozen.
void SetDown(GravityBlock& piece) {
  piece.ResetPosition();
  piece.RemoveWork();
  if (!piece.protect) piece.SetGravity(true);
}

void FireIfSpecial(GravityBlock* piece, const Block* partner) {
  if (!IsInPlay(piece) || !piece->IsSpecial()) return;
  if (auto* ball = piece->As<ColorBallBlock>()) {
    ball->SetBlock(partner);
    ball->SpecialTrigger();
  }
  piece->Triggered();
}

}  // namespace

Switches::Switches(Cell& from, Cell& onto)
    : ca(from),
      cb(onto),
      a(from.block->As<GravityBlock>()),
      b(onto.block ? onto.block->As<GravityBlock>() : nullptr),
      btoa(a->IsSpecial() && b && b->IsSpecial()) {
  AudioManager::PlayAudio("wrong_move");
  from.AddOccupy();
  onto.AddOccupy();
  for (GravityBlock* piece : {a, b}) {
    if (!piece) continue;
    Seize(*piece);
    piece->Protect(true);
    if (piece->IsSpecial()) piece->offToNext();
  }
  a->object().MoveToFront();
  Put(b, from);
  Put(a, onto);
}

void Switches::OnUpdate() {
  t += DeltaTime() / kChangeTime;
  const float share = (t - 1) * (t - 1) * (t - 1) + 1;
  if (share < 1) {
    Slide(back ? 1 - share : share);
  } else if (back) {
    ArriveBack();
  } else {
    Arrive();
  }
}

void Switches::Slide(float share) {
  if (IsInPlay(a)) a->object().SetWorldPosition(Lerp(ca->position(), cb->position(), share));
  if (IsInPlay(b) && !btoa) b->object().SetWorldPosition(Lerp(cb->position(), ca->position(), share));
}

void Switches::Arrive() {
  Developer& board = TheBoard();
  for (GravityBlock* piece : {a, b}) {
    if (piece) piece->Protect(false);
  }
  if (btoa && IsInPlay(a) && IsInPlay(b)) {
    Slide(1);
    End();
    Combine(*ca, *cb, *a->As<SkillBlock>(), *b->As<SkillBlock>());
    board.SubControls();
    return;
  }

  for (GravityBlock* piece : {a, b}) {
    if (IsInPlay(piece)) SetDown(*piece);
  }
  // What has destroyed one of the two on its way may have refilled its square, so such a swap cannot return.
  const bool disturbed = !IsInPlay(a) || ca->block != b || cb->block != a || (b && !IsInPlay(b));
  const bool a_did = IsInPlay(a) && a->MoveEnd(true);
  const bool b_did = IsInPlay(b) && b->MoveEnd(true);
  if (!a_did && !b_did && !disturbed) {
    TurnBack();
    return;
  }

  // The square that a piece has left for an empty one is refilled, special or not: a generator left empty
  // would make nothing again, and its column would run dry.
  if (!ca->block) ca->RemoveBlock();
  FireIfSpecial(a, b);
  FireIfSpecial(b, a);
  if (a_did || b_did) board.SubControls();
  if (GravityBlock* bystander = a_did ? b : a; IsInPlay(bystander)) bystander->Swapped();
  End();
}

void Switches::TurnBack() {
  AudioManager::PlayAudio("mail_exit");
  back = true;
  t = 0;
  for (GravityBlock* piece : {a, b}) {
    if (piece) Seize(*piece);
  }
  Put(a, *ca);
  Put(b, *cb);
}

void Switches::ArriveBack() {
  for (GravityBlock* piece : {a, b}) {
    if (IsInPlay(piece)) SetDown(*piece);
  }
  End();
}

void Switches::End() {
  DestroyComponent();
  ca->RemoveOccupy();
  cb->RemoveOccupy();
  // A match may have formed round them meanwhile.
  for (const Ref<GravityBlock>& piece : {a, b}) {
    if (IsInPlay(piece) && piece->IsColour()) piece->MoveEnd(true);
  }
}

}  // namespace tilva
