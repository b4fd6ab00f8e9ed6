#include "legacy_board/objects/card_openers.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/legacy_level.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kTiltSeconds = 0.2f;
constexpr float kRise = 1.5f;
constexpr float kTilt = 10;
constexpr float kCardScale = 0.8f;
constexpr float kCloseWait = 3;
constexpr int kBow = 4;
/// The card's flight takes a tenth of a second a unit of its way, the step of depth included.
constexpr float kUnitsPerSecond = 10;
constexpr int kBurst = 52;

/// The last goal item of the key that still counts.
TargetItem* LastGoalOf(const std::string& key) {
  GameUI* screen = TheLevel().gameUI;
  if (screen == nullptr) return nullptr;
  TargetItem* found = nullptr;
  for (const Ref<TargetItem>& item : screen->newtargetObjList) {
    if (item && item->key == key && item->numberint > 0) found = item.get();
  }
  return found;
}

/// The card that flies: its object's picture drawn small on a card.
void BuildCard(Object& made, const std::string& look) {
  AddLook(made, "card", "legacy/goal_card", 1);
  AddLook(made, "look", look, 0.7f);
}

Sequence FlyCard(Vec2 start, Vec2 from, Ref<TargetItem> target, std::string key, std::string look,
                 Ref<Obj> leaving = {});

/// A card from an opener's bubble (or the opener itself) to its goal, flown by the board so that it outlives
/// the opener.
void SendCard(Object& opener, const Ref<Object>& bubble, TargetItem* goal, const char* key,
              const char* look) {
  const Vec2 start = bubble ? bubble->WorldPosition() : opener.WorldPosition();
  if (ObjGeneration* board = TheLevel().objGeneration) {
    board->StartSequence(FlyCard(start, opener.WorldPosition(), goal, key, look));
  }
}

constexpr float kMailCloseWait = 0.1f;
constexpr float kGiftCloseWait = 1.5f;

}  // namespace

void BuildUfoBox(Object& made) {
  auto& ufo = made.Add<ob_feid>();
  ufo.box = &AddLook(made, "box", "elements/ufo_box", 1);
  Object& start = made.AddChild("paopao");
  start.SetLocalPosition({0, 0.2f});
  ufo.paopao = &start;
}

void ob_feid::open(Obj&, SkillType skill) {
  LevelManager* level = TheLevel().levelManager;
  if (skill == SkillType::None || level == nullptr || level->iFEIDCount <= 0 || !openstate) return;
  AudioManage::Play3DME("ui_card_fly");
  StartSequence(IEopen());
  const int before = level->iFEIDCount--;
  if (before == 1) {
    openstate = false;
    // The sweep outlives this box, which it takes off the board.
    if (ObjGeneration* board = TheLevel().objGeneration) board->StartSequence(IEClose());
  }
}

Sequence ob_feid::IEopen() {
  TargetItem* goal = LastGoalOf("NFEID");
  if (goal == nullptr) co_return;
  SendCard(object(), paopao, goal, "NFEID", "elements/ufo");
}

namespace {

/// A card from the object to its goal item, which counts it on arrival.
Sequence FlyCard(Vec2 start, Vec2 from, Ref<TargetItem> target, std::string key, std::string look,
                 Ref<Obj> leaving) {
  FlyGeneration* flights = TheLevel().flyGeneration;
  if (!target || flights == nullptr || !flights->flyParent) co_return;
  co_await Seconds(0.2f);
  if (!target) co_return;
  Object& card = flights->flyParent->Spawn("card", [&look](Object& made) -> Object& {
    BuildCard(made, look);
    return made;
  });
  card.SetLocalPosition(start).SetScale(kCardScale);
  Ref<Object> flying = &card;
  // The flight parent stands at the origin, so the card's positions are the world's.
  tween::MoveLocal(card, start + Vec2{0, kRise}, kRiseSeconds).WithEase(Ease::kOutSine);
  tween::Rotate(card, kTilt, kTiltSeconds).WithEase(Ease::kOutSine);
  co_await Seconds(kRiseSeconds);
  if (!flying) co_return;
  const Vec2 end = target ? target->object().WorldPosition() : start;
  const Vec2 bow = FlyGeneration::GetCenterPost(start, end, kBow, true);
  const float distance = std::sqrt(glm::dot(end - start, end - start) + 1.f);
  AudioManage::Play3DME("madness_collect_fly");
  tween::Path(card, {start + Vec2{-0.5f, 1.f}, bow, end}, distance / kUnitsPerSecond,
              tween::PathShape::kCatmullRom)
      .WithEase(Ease::kInOutSine);
  co_await Seconds(distance / kUnitsPerSecond);
  if (key == "NHDJ1") {
    if (GameUI* screen = TheLevel().gameUI) screen->RefreshTargetNumber_FlyEnd(from, key);
    if (flying) flying->Destroy();
    AudioManage::Play3DME("rw0");
    if (Present(leaving.get()) && leaving->objHdj) {
      TheLevel().removeManager->KillObj(*leaving);
      TheLevel().dropManager->StartDetectDrop(false);
    }
    co_return;
  }
  if (key == "NFEID") {
    if (GameUI* screen = TheLevel().gameUI) screen->RefreshTargetNumber_FlyEnd(from, key);
    if (flying) flying->Destroy();
  } else {
    if (flying) flying->Destroy();
    if (GameUI* screen = TheLevel().gameUI) screen->RefreshTargetNumber_FlyEnd(from, key);
  }
  AudioManage::Play3DME("rw0");
}

}  // namespace

Sequence ob_feid::IEClose() {
  co_await Seconds(kCloseWait);
  TheLevel().skillManager->CloseAllFEID();
}

void BuildMailBox(Object& made) {
  auto& mail = made.Add<Obj_EScript>();
  mail.box = &AddLook(made, "box", "elements/mail_box_open", 1);
  Object& start = made.AddChild("paopao");
  start.SetLocalPosition({0, 0.2f});
  mail.paopao = &start;
}

void Obj_EScript::ShowOpen(bool open) {
  if (box) box->SetPicture(Picture(open ? "elements/mail_box_open" : "elements/mail_box_closed"));
}

void Obj_EScript::open(Obj&, TargetItem* goal) {
  LevelManager* level = TheLevel().levelManager;
  if (level == nullptr || level->iNeCount <= 0) return;
  if (!openstate) {
    ShowOpen(false);
    return;
  }
  AudioManage::Play3DME("ui_card_fly");
  ShowOpen(true);
  SendCard(object(), paopao, goal, "NE", "elements/letter");
  const int before = level->iNeCount--;
  if (before == 1) {
    openstate = false;
    StartSequence(IEClose());
  }
}

Sequence Obj_EScript::IEClose() {
  co_await Seconds(kMailCloseWait);
  TheLevel().skillManager->CloseAllEmail();
}

void Obj_EScript::closestate() {
  openstate = false;
  ShowOpen(false);
}

void Obj_EScript::SetHightLayer(int i) {
  if (box) box->object().SetSorting(Layer::kNormal, i);
}

void BuildGiftBox(Object& made) {
  auto& gift = made.Add<obj_GT>();
  gift.box = &AddLook(made, "box", "legacy/gift_box_open", 1);
  Object& start = made.AddChild("paopao");
  start.SetLocalPosition({0, 0.2f});
  gift.paopao = &start;
}

void obj_GT::open(Obj&, TargetItem* goal) {
  LevelManager* level = TheLevel().levelManager;
  if (level == nullptr || level->iNGTCount <= 0) return;
  if (!openstate) {
    closestate();
    return;
  }
  AudioManage::Play3DME("ui_card_fly");
  SendCard(object(), paopao, goal, "NGT", "legacy/gift");
  const int before = level->iNGTCount--;
  if (before == 1) {
    openstate = false;
    if (ObjGeneration* board = TheLevel().objGeneration) board->StartSequence(IEClose());
  }
}

Sequence obj_GT::IEClose() {
  co_await Seconds(kGiftCloseWait);
  TheLevel().skillManager->CloseAllGT();
}

void obj_GT::closestate() {
  openstate = false;
  if (box) box->SetPicture(Picture("legacy/gift_box_closed"));
}

void obj_GT::SetHightLayer(int i) {
  if (box) box->object().SetSorting(Layer::kNormal, i);
}

void BuildBowTie(Object& made) {
  auto& tie = made.Add<Obj_HDJ>();
  tie.box = &AddLook(made, "tie", "elements/bowtie_open", 1);
}

void Obj_HDJ::SetInit(bool state, int row, int col, Obj& piece) {
  objs = &piece;
  x = row;
  y = col;
  openstate = state;
  if (box) box->SetPicture(Picture(state ? "elements/bowtie_open" : "elements/bowtie_closed"));
}

void Obj_HDJ::MoveChange() {
  if (flying) return;
  openstate = !openstate;
  if (box) box->SetPicture(Picture(openstate ? "elements/bowtie_open" : "elements/bowtie_closed"));
}

void Obj_HDJ::open(Obj&, TargetItem* goal) {
  // Removed again while its card flies, it gives nothing more.
  if (flying || !objs) return;
  flying = true;
  AudioManage::Play3DME("ui_card_fly");
  ObjGeneration* board = TheLevel().objGeneration;
  if (board == nullptr) return;
  Ref<Obj> anchor = objs;
  if (MyResources* art = TheLevel().myResources) {
    ShowEffect(art->GetObj_Anim(kBurst), DataManager::GetPositionByRowCol(x, y));
  }
  // The piece hides while its card flies, and leaves when the card has arrived.
  anchor->object().SetAlpha(0);
  board->StartSequence(
      FlyCard(object().WorldPosition(), object().WorldPosition(), goal, "NHDJ1", "elements/bowtie", anchor));
}

void Obj_HDJ::SetHightLayer(int i) {
  if (box) box->object().SetSorting(Layer::kNormal, i);
}

bool OpenBoardCard(Obj& piece, TargetItem* goal) {
  if (piece.data.key == "NE" && piece.objscr) {
    piece.objscr->open(piece, goal);
    return true;
  }
  if (piece.data.key == "NGT" && piece.objGt) {
    piece.objGt->open(piece, goal);
    return true;
  }
  if (piece.data.key.starts_with("NHDJ") && piece.objHdj) {
    // Closed, it gives nothing; "NHDJ2" counts for "NHDJ1".
    if (piece.objHdj->openstate) piece.objHdj->open(piece, goal);
    return true;
  }
  return false;
}

}  // namespace tilva::legacy
