/*
 * Sends pictures flying over the board: specials to pieces, tokens to goals, coins to the win
 * counter, and pieces to locks and collectors. Each flight is a copy from Make that follows a
 * curved path, and a landing helper applies the result when the path completes. The callbacks hold
 * the copy and its target as Refs and test them, since either may be gone by then. NewFlyObj
 * decides whether a removed piece sends a coin, a token or nothing.
 */
#include "legacy_board/fx/fly_generation.h"

#include <optional>

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

/// Every flight bows out by a quarter of its length.
constexpr int kBow = 2;
/// Units a second of a special that is sent.
constexpr float kSendSpeed = 40;
constexpr float kBadgeSeconds = 0.2f;
/// A lock flight takes a quarter of a second a unit, and comes in from below and beside the lock.
constexpr float kLockSecondsPerUnit = 0.25f;
constexpr float kLockShrinkSeconds = 0.3f;
constexpr Vec2 kLockApproach{0.4f, 0.8f};

// An index outside the list gives an empty picture instead of a read past its end.
Picture PictureOf(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? Picture(list[index]) : Picture();
}

int PieceType(const std::string& key) {
  return DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type);
}

// The L and T specials share one picture. Other kinds give an empty one, and sendSkill then leaves
// the picture of its template in place.
Picture SkillPicture(const LegacyLevel& level, SkillType skill) {
  const MyResources& art = *level.myResources;
  switch (skill) {
    case SkillType::X_SKILL:
      return art.GetSkillImg_X();
    case SkillType::H_SKILL:
      return art.GetSkillImg_H();
    case SkillType::V_SKILL:
      return art.GetSkillImg_V();
    case SkillType::L_SKILL:
    case SkillType::T_SKILL:
      return art.GetSkillImg_T();
    case SkillType::C_SKILL:
      return art.GetSkillImg_C();
    default:
      return {};
  }
}

// Gives null when the copy has no such child, as with an empty template; the callers then fly it
// without setting a picture.
Sprite* ImageOf(Object& copy, std::string_view child = "Img") {
  Object* found = copy.Find(child);
  return found ? found->Get<Sprite>() : nullptr;
}

/// The middle of a goal token's curve, a quarter of its rise aside.
Vec2 BowTowards(Vec2 start, Vec2 target) {
  // From (0, 0) to (4, 2) the middle is (2, 1), and the point returned is (1.75, 1.5).
  const Vec2 middle = (start + target) / 2.f;
  return Vec2(middle.x - (middle.y - start.y) / 4, middle.y + (middle.x - start.x) / 4);
}

/// A sent special's icon lands: the piece under it, if still there, becomes that special.
void SpecialLanded(LegacyLevel& level, const Ref<Obj>& target, const Ref<Object>& flight,
                   SkillType skillType) {
  // The position has to be read before the copy is destroyed. The hit effect is played there even
  // when the piece has gone.
  const Vec2 landed = flight ? flight->LocalPosition() : Vec2();
  if (flight) flight->Destroy();
  level.fxGeneration->Fx_MoveWinHit(landed);
  if (!target || !target->IsOnBoard()) return;
  target->ChangeToSkill(skillType, true, 1, false, false);
  if (skillType != SkillType::C_SKILL) {
    // The cell is read from the piece at landing, not at launch, because the piece may have moved
    // during the flight.
    level.fxGeneration->RangeChangeSkillFx_Skill(
        DataManager::GetPositionByRowCol(level, target->data.row(), target->data.col()));
  }
}

void LockFlightShrinks(const Ref<Object>& flight) {
  if (!flight) return;
  AudioManage::Play3DME("madness_collect_fly");
  tween::Scale(*flight, 0, kLockShrinkSeconds);
}

// The lock counts down when the copy arrives, not when it is sent; a lock that has gone by then is
// passed over.
void LockFlightLanded(const Ref<Object>& flight, const Ref<TopObj>& lock) {
  AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "potion_bottle_break1" : "potion_bottle_break2");
  if (flight) flight->Destroy();
  if (lock) lock->show();
}

void WinSpecialLanded(LegacyLevel& level, const Ref<Obj>& target, const Ref<Object>& flight,
                      SkillType skillType) {
  if (flight) level.fxGeneration->Fx_MoveWinHit(flight->LocalPosition());
  if (flight) flight->Destroy();
  // A piece that is gone by then is passed over.
  if (target && target->IsOnBoard()) target->ChangeToSkill(skillType, true, 1, false, false);
  AudioManage::Play3DME("flyhit");
}

void WinCoinLanded(LegacyLevel& level, const Ref<Object>& flight) {
  AudioManage::Play3DME("coin_appear2");
  if (flight) flight->Destroy();
  BoardScreen& screen = *level.boardScreen;
  // The number rises at landing, so the counter shows the coins that have arrived and not those
  // still in the air.
  screen.ShowWinNumber(++screen.NewTargetWinNumber);
}

/// The picture of a goal token and the goal it flies to; none when the goal has no icon to reach.
std::optional<FlyGeneration::TokenLook> GoalTokenLook(const LegacyLevel& level, BoardScreen& ui,
                                                      Picture sprite, const std::string& key, GoalItem* obj) {
  const MyResources& art = *level.myResources;
  // Here there is a single goal place. A picture handed in wins over the level type's own, whose
  // list starts at 0 for type 1.
  if (!LevelManager::checkNew()) {
    return FlyGeneration::TokenLook{
        sprite ? sprite : art.GetTargetSprite(static_cast<int>(LevelManager::levelsType) - 1),
        ui.GetTargetPos()};
  }
  // These keys take their icon from R4SPrites; other keys take the picture of their table type
  // from objSprites.
  static constexpr std::pair<std::string_view, int> kCardIcons[] = {{"NXN", 7},  {"NQW", 10},  {"NYZ", 20},
                                                                    {"NZZ1", 6}, {"NBS1", 17}, {"NE", 1}};
  const auto* card = std::ranges::find(kCardIcons, key, &std::pair<std::string_view, int>::first);
  const Picture picture = card != std::end(kCardIcons) ? PictureOf(art.R4SPrites, card->second)
                                                       : PictureOf(art.objSprites, PieceType(key));
  // Without a goal item there is no place to fly to, and NewFlyObj then sends no token.
  if (obj == nullptr) return std::nullopt;
  return FlyGeneration::TokenLook{picture, obj->object().WorldPosition()};
}

void GoalTokenLanded(LegacyLevel& level, const Ref<Object>& flight, Vec2 startPos, const std::string& key) {
  AudioManage::Play3DME("rw0");
  if (flight) flight->Destroy();
  level.boardScreen->RefreshTargetNumber_FlyEnd(startPos, key);
}

// Second half of TiltBadge: the badge returns to its place and the copy turns upright over the
// rest of the flight.
void BadgeSettles(const Ref<Object>& held, const Ref<Object>& flight, float seconds) {
  if (held) tween::MoveLocal(*held, {0, 0}, seconds).WithEase(Ease::kOutSine);
  if (flight) tween::Rotate(*flight, 0, seconds).WithEase(Ease::kOutSine);
}

/// A piece's flight to a collector shrinks away over the last of its path.
constexpr float kCollectorShrinkSeconds = 0.3f;

void CollectorFlightShrinks(const Ref<Object>& flight) {
  if (flight) tween::Scale(*flight, 0, kCollectorShrinkSeconds);
}

// The collector's callback runs in any case, even if the copy has already gone.
void CollectorFlightLanded(const Ref<Object>& flight, const Callback<>& landed) {
  if (flight) flight->Destroy();
  landed();
}

}  // namespace

FlyGeneration::FlyGeneration(Object& parent) : BoardFlights(parent) {}

// Moves the middle of the way sideways by the length divided by twice r, so r must not be 0. From
// (0, 0) to (4, 0) with r = 2 the point is (2, 1) with bOrientation set and (2, -1) without.
Vec2 FlyGeneration::GetCenterPost(Vec2 start, Vec2 end, int r, bool bOrientation) {
  const Vec2 middle = (start + end) / 2.f;
  const Vec2 d = end - start;
  const float two_r = 2.f * static_cast<float>(r);
  return bOrientation ? Vec2(middle.x - d.y / two_r, middle.y + d.x / two_r)
                      : Vec2(middle.x + d.y / two_r, middle.y - d.x / two_r);
}

float FlyGeneration::TokenSeconds(int height, int row, int col, int crushindex) {
  return ((static_cast<float>(height - row)) * 0.2f + 1.2f + 0.2f * static_cast<float>(col)) * 0.45f -
         0.13f * static_cast<float>(crushindex);
}

// The same time as a token's from row 0 and column 0: 1.35 seconds for a height of 9 and a
// crushindex of 0.
float FlyGeneration::CoinSeconds(int height, int crushindex) {
  return (0.2f * static_cast<float>(height) + 1.2f) * 0.45f - 0.13f * static_cast<float>(crushindex);
}

// The template runs first, so the position and scale set here replace its own. The position is
// local to the new object's parent; callers that start from a world position set it afterwards.
Object& FlyGeneration::Make(const Template& prefab, Vec2 at) {
  return flyParent->Spawn("fly", [&](Object& it) -> Object& {
    if (prefab) prefab(it);
    it.SetLocalPosition(at).SetScale(1);
    return it;
  });
}

// Starts from where the copy is now, so the caller must place it first. The side of the bow is an
// even chance, and at 40 units a second a way of 10 units takes a quarter of a second.
void FlyGeneration::FlyToCell(Object& copy, Vec2 to, Callback<> arrive) {
  const Vec2 from = copy.WorldPosition();
  const bool left = Ulti::RandomInt(0, 10) < 5;
  const Vec2 side = GetCenterPost(from, to, kBow, left);
  tween::Path(copy, {side, to}, glm::distance(from, to) / kSendSpeed, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kLinear)
      .OnComplete(std::move(arrive));
}

// Sends nothing for a piece that is null or off the board; SpecialLanded tests it again at the
// end, as it can go in between.
void FlyGeneration::sendSkill(Object& StartT, Obj* obj, SkillType skillType) {
  if (obj == nullptr || !obj->IsOnBoard()) return;
  Object& copy = Make(flyPrefab, {});
  copy.SetWorldPosition(StartT.WorldPosition());
  if (Sprite* image = ImageOf(copy); image && SkillPicture(ownLevel(), skillType))
    image->SetPicture(SkillPicture(ownLevel(), skillType));
  const Ref<Obj> target = obj;
  const Ref<Object> flight = copy;
  FlyToCell(copy, obj->object().WorldPosition(), {this, [&level = ownLevel(), target, flight, skillType] {
                                                    SpecialLanded(level, target, flight, skillType);
                                                  }});
}

void FlyGeneration::topflytop(Vec2 startPos, const std::string& key, TopObj& obj) {
  Object& copy = Make(flyPrefab, startPos);
  if (Sprite* image = ImageOf(copy))
    image->SetPicture(PictureOf(ownLevel().myResources->objSprites, PieceType(key)));
  // Aims at the lock's inner picture, which may lie off its cell in the middle of a larger block.
  const Vec2 end = obj.object().LocalPosition() + obj.myTopSuoAddVectore;
  const bool leftwards = startPos.x > end.x;
  const Vec2 bow = GetCenterPost(startPos, end, kBow, leftwards);
  // The last stretch rises into the lock from the side that the copy came from: from the right it
  // passes 0.4 to the right of the end and 0.8 below it.
  const Vec2 under = {end.x + (leftwards ? kLockApproach.x : -kLockApproach.x), end.y - kLockApproach.y};
  // A way of 4 units takes one second, and the shrinking then starts at 0.7.
  const float seconds = glm::distance(startPos, end) * kLockSecondsPerUnit;
  const Ref<Object> flight = copy;
  const Ref<TopObj> lock = obj;
  // The copy shrinks away over the last of its path.
  After(std::max(0.f, seconds - kLockShrinkSeconds), {this, [flight] { LockFlightShrinks(flight); }});
  tween::Path(copy, {bow, under, end}, seconds, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kInOutSine)
      .OnComplete({this, [flight, lock] { LockFlightLanded(flight, lock); }});
}

void FlyGeneration::sendSkillWin(Object& StartT, Obj* obj) {
  if (obj == nullptr || !obj->IsOnBoard()) return;
  Object& copy = Make(flyWinPrefab, {});
  constexpr SkillType kKinds[] = {SkillType::H_SKILL, SkillType::V_SKILL, SkillType::T_SKILL};
  // The kind is drawn at launch and carried to the landing, so the piece becomes the kind chosen
  // here.
  const SkillType skillType = kKinds[Ulti::RandomInt(0, 3)];
  copy.SetWorldPosition(StartT.WorldPosition());
  const Ref<Obj> target = obj;
  const Ref<Object> flight = copy;
  const Vec2 from = copy.WorldPosition();
  const Vec2 to = obj->object().WorldPosition();
  const Vec2 side = GetCenterPost(from, to, kBow, Ulti::RandomInt(0, 10) > 4);
  tween::Path(copy, {side, to}, glm::distance(from, to) / kSendSpeed, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kLinear)
      .OnComplete({this, [&level = ownLevel(), target, flight, skillType] {
                     WinSpecialLanded(level, target, flight, skillType);
                   }});
}

Sequence FlyGeneration::Wait(LevelsType levelsType, Vec2 startPos, Picture /*sprite*/) {
  // The token is owed from now on, also when the routine is cut short.
  struct Owed {
    Ref<FlyGeneration> flights;
    ~Owed() {
      if (flights) --flights->waitingTokens_;
    }
  } owed{this};
  // Raised once the guard exists, with no wait between the two, so each token counted here is also
  // given back. The guard holds a Ref because the flights may be destroyed before the routine is.
  ++waitingTokens_;
  co_await Seconds(0.5f);
  NewFlyObj(levelsType, startPos, {}, "", nullptr, nullptr, 0);
}

// The order of the tests matters. Coins at the end of a won level come before the check of the
// level's type, and tokens of another type are dropped. Pieces that do not fly update the goal at
// once, without waiting for a landing.
void FlyGeneration::NewFlyObj(LevelsType levelsType, Vec2 startPos, Picture sprite, const std::string& key,
                              GoalItem* obj, Obj* BaseObj, int crushindex) {
  BoardScreen* ui = ownLevel().boardScreen;
  if (ownLevel().gameManager->bwinsendskill && !ownLevel().gameManager->isSkip) {
    SendWinCoin(*ui, startPos, crushindex);
    return;
  }
  if (levelsType != LevelManager::levelsType) return;
  if (levelsType == LevelsType::_10 || Ulti::isNotFly(key)) {
    ui->RefreshTargetNumber_FlyEnd(startPos, key);
    return;
  }
  if (const auto look = GoalTokenLook(ownLevel(), *ui, sprite, key, obj))
    SendGoalToken(startPos, key, *look, BaseObj, crushindex);
}

void FlyGeneration::SendWinCoin(BoardScreen& ui, Vec2 startPos, int crushindex) {
  // This type of level has no coin flight, so the number rises straight away.
  if (LevelManager::levelsType == LevelsType::_10) {
    ui.ShowWinNumber(++ui.NewTargetWinNumber);
    return;
  }
  const Vec2 target = ui.WinCoinTarget();
  Object& copy = Make(flyPrefabGB, startPos);
  AudioManage::Play3DME("target_fly");
  const float seconds = CoinSeconds(ownLevel().levelManager->GribVisibleSize.height, crushindex);
  // The manager takes the flight's length in whole milliseconds, with any fraction cut off.
  ownLevel().gameManager->SetWinflytime(static_cast<int>(seconds * 1000));
  AudioManage::Play3DME("coin_appear");
  const Ref<Object> flight = copy;
  tween::Path(copy, {startPos + Vec2(-0.2f, -1), BowTowards(startPos, target), target}, seconds,
              tween::PathShape::kCatmullRom)
      .WithEase(Ease::kOutSine)
      .OnComplete({this, [&level = ownLevel(), flight] { WinCoinLanded(level, flight); }});
}

void FlyGeneration::SendGoalToken(Vec2 startPos, const std::string& key, const TokenLook& look, Obj* BaseObj,
                                  int crushindex) {
  const bool plain_piece = BaseObj != nullptr && BaseObj->data.type <= 5;
  Object& copy = Make(plain_piece ? flyPrefab2 : flyPrefab, startPos);
  // Without a plain piece both stay 0, so the token takes the time of the bottom left cell.
  const int row = plain_piece ? BaseObj->data.row() : 0;
  const int col = plain_piece ? BaseObj->data.col() : 0;
  if (Sprite* image = ImageOf(copy)) image->SetPicture(look.picture);
  AudioManage::Play3DME("target_fly");
  const float seconds = TokenSeconds(ownLevel().levelManager->GribVisibleSize.height, row, col, crushindex);
  // The token first sinks by one unit and swings left, further for columns on the right: by 0.2 at
  // column 0 and by 0.8 at column 3.
  const Vec2 dip = startPos + Vec2(-0.2f - 0.2f * static_cast<float>(col), -1);
  const int key_type = PieceType(key);
  if (plain_piece && key_type <= 5) TiltBadge(copy, key_type, seconds);
  AudioManage::Play3DME("madness_collect_fly");
  // The landing callback captures its own copies of the key and the start, as the caller's key may
  // be gone when the token lands.
  const Ref<Object> flight = copy;
  tween::Path(copy, {dip, BowTowards(startPos, look.target), look.target}, seconds,
              tween::PathShape::kCatmullRom)
      .WithEase(Ease::kOutSine)
      .OnComplete({this, [&level = ownLevel(), flight, startPos, key] {
                     GoalTokenLanded(level, flight, startPos, key);
                   }});
}

// For the first 0.2 seconds the badge slides out and the copy tilts by 10; BadgeSettles then
// undoes both in the time left, 1.06 seconds of a flight of 1.26. A copy without "Img2" flies
// untilted.
void FlyGeneration::TiltBadge(Object& copy, int key_type, float seconds) {
  Object* badge = copy.Find("Img2");
  if (badge == nullptr) return;
  if (auto* badge_picture = badge->Get<Sprite>())
    badge_picture->SetPicture(PictureOf(ownLevel().myResources->targetSpritesBg, key_type));
  tween::MoveLocal(*badge, {0.3f, -0.4f}, kBadgeSeconds).WithEase(Ease::kOutSine);
  tween::Rotate(copy, 10, kBadgeSeconds).WithEase(Ease::kOutSine);
  const Ref<Object> held = *badge;
  const Ref<Object> flight = copy;
  After(kBadgeSeconds,
        {this, [held, flight, seconds] { BadgeSettles(held, flight, seconds - kBadgeSeconds); }});
}

void FlyGeneration::wjjfly(Vec2 startPos, const std::string& key, Obj_WJJ& obj) {
  constexpr float kSecondsPerUnit = 0.25f;
  // The collector supplies both the end point and the callback to run on landing, so this flight
  // needs to know nothing else about it.
  const CollectorFlight collector = collectorFlight(obj);
  const Vec2 end = collector.end;
  Object& copy = Make(flyPrefab, startPos);
  if (Sprite* image = ImageOf(copy))
    image->SetPicture(PictureOf(ownLevel().myResources->objSprites, PieceType(key)));
  const bool leftwards = startPos.x > end.x;
  const Vec2 side = GetCenterPost(startPos, end, 2, leftwards);
  const Vec2 under = end + Vec2(leftwards ? 0.4f : -0.4f, -0.8f);
  const float seconds = glm::distance(startPos, end) * kSecondsPerUnit;
  AudioManage::Play3DME("madness_collect_fly");
  const Ref<Object> flight = copy;
  // The shrinking ends together with the path. A way shorter than 1.2 units takes less than the
  // 0.3 seconds of shrinking, so the wait is held at 0.
  After(std::max(seconds - kCollectorShrinkSeconds, 0.f),
        {this, [flight] { CollectorFlightShrinks(flight); }});
  tween::Path(copy, {side, under, end}, seconds, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kInOutSine)
      .OnComplete({this, [flight, landed = collector.landed] { CollectorFlightLanded(flight, landed); }});
}

// Like the two setters after it, this does nothing without img, and a list too short for the index
// gives an empty picture.
void flyobj3::SetGT() {
  if (img) img->SetPicture(PictureOf(ownLevel().myResources->R4SPrites, 18));
}

void flyobj3::SetHDJ() {
  if (img) img->SetPicture(PictureOf(ownLevel().myResources->R4SPrites, 19));
}

void flyobj3::SetHFEID() {
  if (img) img->SetPicture(PictureOf(ownLevel().myResources->objSprites, 131));
}

}  // namespace tilva::legacy
