#include "legacy_board/objects/card_openers.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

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

/// The last goal item of the key that still counts.
GoalItem* LastGoalOf(const LegacyLevel& level, const std::string& key) {
  BoardScreen* screen = level.boardScreen;
  GoalItem* found = nullptr;
  for (const Ref<GoalItem>& item : screen->Goals()) {
    if (item && item->key == key && item->numberint > 0) found = item.get();
  }
  return found;
}

/// The card that flies: its object's picture drawn small on a card.
void BuildCard(Object& made, const std::string& look) {
  AddLook(made, "card", "legacy/goal_card", 1);
  AddLook(made, "look", look, 0.7f);
}

Sequence FlyCard(LegacyLevel& level, Vec2 start, Vec2 from, Ref<GoalItem> target, std::string key,
                 std::string look, Ref<Obj> leaving = {});

/// A card from an opener's bubble (or the opener itself) to its goal, flown by the board so that it outlives
/// the opener.
void SendCard(LegacyLevel& level, Object& opener, const Ref<Object>& bubble, GoalItem* goal, const char* key,
              const char* look) {
  const Vec2 start = bubble ? bubble->WorldPosition() : opener.WorldPosition();
  level.objGeneration->StartSequence(FlyCard(level, start, opener.WorldPosition(), goal, key, look));
}

constexpr float kMailCloseWait = 0.1f;
constexpr float kGiftCloseWait = 1.5f;

}  // namespace

namespace {

/// A card from the object to its goal item, which counts it on arrival.
Sequence FlyCard(LegacyLevel& level, Vec2 start, Vec2 from, Ref<GoalItem> target, std::string key,
                 std::string look, Ref<Obj> leaving) {
  FlyGeneration* flights = level.flyGeneration;
  if (!target || !flights->flyParent) co_return;
  co_await Seconds(0.2f);
  if (!target) co_return;
  // A bow tie bursts as its card leaves, and hides until the card has arrived.
  if (Present(leaving.get())) {
    ShowEffect(level, level.myResources->GetObj_Anim(MyResources::kCardBurst),
               DataManager::GetPositionByRowCol(level, leaving->data.row(), leaving->data.col()));
    leaving->object().SetAlpha(0);
  }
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
  if (PieceKind(key) == kinds::kOpenBowTieBox) {
    level.boardScreen->RefreshTargetNumber_FlyEnd(from, key);
    if (flying) flying->Destroy();
    AudioManage::Play3DME("rw0");
    // It asks for no refill: its cell fills at the next request from elsewhere.
    if (Present(leaving.get()) && leaving->Carried<Obj_HDJ>()) level.removeManager->KillObj(*leaving);
    co_return;
  }
  if (PieceKind(key) == kinds::kUfo) {
    level.boardScreen->RefreshTargetNumber_FlyEnd(from, key);
    if (flying) flying->Destroy();
  } else {
    if (flying) flying->Destroy();
    level.boardScreen->RefreshTargetNumber_FlyEnd(from, key);
  }
  AudioManage::Play3DME("rw0");
}

}  // namespace

/// What sets the three card boxes apart.
struct CardBoxKind {
  const char* key;
  int LevelManager::*cards_left;
  /// Only a special's hit opens the box.
  bool needs_special;
  const char* open_look;
  /// None: the box keeps its look when closed.
  const char* closed_look;
  /// Shown again at each opening.
  bool shows_open;
  const char* card_look;
  /// The box finds the goal item itself, as its card leaves.
  bool finds_goal;
  float close_wait;
  /// The closing sweep takes this box off the board, so the board runs it.
  bool board_closes;
  void (Specials::*close_all)();
};

namespace {

const CardBoxKind kUfoBox{.key = "NFEID",
                          .cards_left = &LevelManager::iFEIDCount,
                          .needs_special = true,
                          .open_look = "elements/ufo_box",
                          .closed_look = nullptr,
                          .shows_open = false,
                          .card_look = "elements/ufo",
                          .finds_goal = true,
                          .close_wait = kCloseWait,
                          .board_closes = true,
                          .close_all = &Specials::CloseAllFEID};
const CardBoxKind kMailBox{.key = "NE",
                           .cards_left = &LevelManager::iNeCount,
                           .needs_special = false,
                           .open_look = "elements/mail_box_open",
                           .closed_look = "elements/mail_box_closed",
                           .shows_open = true,
                           .card_look = "elements/letter",
                           .finds_goal = false,
                           .close_wait = kMailCloseWait,
                           .board_closes = false,
                           .close_all = &Specials::CloseAllEmail};
const CardBoxKind kGiftBox{.key = "NGT",
                           .cards_left = &LevelManager::iNGTCount,
                           .needs_special = false,
                           .open_look = "legacy/gift_box_open",
                           .closed_look = "legacy/gift_box_closed",
                           .shows_open = false,
                           .card_look = "legacy/gift",
                           .finds_goal = false,
                           .close_wait = kGiftCloseWait,
                           .board_closes = true,
                           .close_all = &Specials::CloseAllGT};

template <class Box>
void BuildCardBox(Object& made, const CardBoxKind& kind) {
  auto& card_box = made.Add<Box>();
  card_box.box = &AddLook(made, "box", kind.open_look, 1);
  Object& start = made.AddChild("paopao");
  start.SetLocalPosition({0, 0.2f});
  card_box.paopao = &start;
}

}  // namespace

void BuildUfoBox(Object& made) { BuildCardBox<ob_feid>(made, kUfoBox); }
void BuildMailBox(Object& made) { BuildCardBox<Obj_EScript>(made, kMailBox); }
void BuildGiftBox(Object& made) { BuildCardBox<obj_GT>(made, kGiftBox); }

ob_feid::ob_feid() : CardBox(kUfoBox) {}
Obj_EScript::Obj_EScript() : CardBox(kMailBox) {}
obj_GT::obj_GT() : CardBox(kGiftBox) {}

void ob_feid::open(Obj&, SkillType skill) { Open(nullptr, skill); }

void Obj_EScript::open(Obj&, GoalItem* goal) { Open(goal, SkillType::None); }

void obj_GT::open(Obj&, GoalItem* goal) { Open(goal, SkillType::None); }

void CardBox::Open(GoalItem* goal, SkillType skill) {
  if (kind_.needs_special && skill == SkillType::None) return;
  LevelManager* level = ownLevel().levelManager;
  if (level->*kind_.cards_left <= 0) return;
  if (!openstate) {
    closestate();
    return;
  }
  AudioManage::Play3DME("ui_card_fly");
  if (kind_.finds_goal) {
    StartSequence(IEopen());
  } else {
    if (kind_.shows_open && box) box->SetPicture(Picture(kind_.open_look));
    SendCard(ownLevel(), object(), paopao, goal, kind_.key, kind_.card_look);
  }
  const int before = (level->*kind_.cards_left)--;
  if (before != 1) return;
  openstate = false;
  if (!kind_.board_closes) {
    StartSequence(IEClose(ownLevel(), kind_));
  } else {
    ownLevel().objGeneration->StartSequence(IEClose(ownLevel(), kind_));
  }
}

Sequence CardBox::IEopen() {
  GoalItem* goal = LastGoalOf(ownLevel(), kind_.key);
  if (goal == nullptr) co_return;
  SendCard(ownLevel(), object(), paopao, goal, kind_.key, kind_.card_look);
}

// The box may be gone by the sweep; its kind is a row of the table, which stays.
Sequence CardBox::IEClose(LegacyLevel& level, const CardBoxKind& kind) {
  co_await Seconds(kind.close_wait);
  (level.specials.get()->*kind.close_all)();
}

void CardBox::closestate() {
  if (kind_.closed_look == nullptr) return;
  openstate = false;
  if (box) box->SetPicture(Picture(kind_.closed_look));
}

void CardBox::OrderLooks(int i) {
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

void Obj_HDJ::open(Obj&, GoalItem* goal) {
  // Removed again while its card flies, it gives nothing more.
  if (flying || !objs) return;
  flying = true;
  AudioManage::Play3DME("ui_card_fly");
  ObjGeneration* board = ownLevel().objGeneration;
  Ref<Obj> anchor = objs;
  board->StartSequence(FlyCard(ownLevel(), object().WorldPosition(), object().WorldPosition(), goal, "NHDJ1",
                               "elements/bowtie", anchor));
}

void Obj_HDJ::SetOrder(int i) {
  if (box) box->object().SetSorting(Layer::kNormal, i);
}

bool OpenBoardCard(Obj& piece, GoalItem* goal) {
  if (auto* mail = piece.Carried<Obj_EScript>(); piece.data.kind() == kinds::kMail && mail) {
    mail->open(piece, goal);
    return true;
  }
  if (auto* gift = piece.Carried<obj_GT>(); piece.data.kind() == kinds::kGift && gift) {
    gift->open(piece, goal);
    return true;
  }
  if (auto* bow = piece.Carried<Obj_HDJ>(); piece.data.kind().Is(Family::BowTieBox) && bow) {
    // Closed, it gives nothing; "NHDJ2" counts for "NHDJ1".
    if (bow->openstate) bow->open(piece, goal);
    return true;
  }
  return false;
}

}  // namespace tilva::legacy
