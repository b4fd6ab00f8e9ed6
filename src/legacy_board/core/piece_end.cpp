// The end of a removed piece, and the collected items that leave the board.

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_flights.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/piece_objects.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "meta/cat/cat_tasks.h"

namespace tilva::legacy {
namespace {

constexpr float kShrinkSeconds = 0.4f;
constexpr float kGroupStepSeconds = 0.02f;
constexpr float kGrassPopScale = 3.4f;
constexpr float kGrassPopSeconds = 0.5f;
constexpr float kGrassScale = 0.6f;
constexpr float kGrassWaitSeconds = 0.45f;
constexpr float kGrassGrowSeconds = 0.1f;
constexpr float kJamRaise = 0.2f;

ObjGeneration& Board(LegacyLevel& level) { return *level.objGeneration; }

/// The special that a search box of `letter` holds; a box of no letter of these holds one at random.
SkillType BoxSpecial(char letter) {
  switch (letter) {
    case 'A':
      return SkillType::H_SKILL;
    case 'B':
      return SkillType::V_SKILL;
    case 'C':
      return SkillType::X_SKILL;
    case 'D':
      return SkillType::T_SKILL;
    case 'E':
      return SkillType::C_SKILL;
    default:
      break;
  }
  const int r = Ulti::RandomInt(1, 100);
  if (r < 20) return SkillType::V_SKILL;
  if (r < 40) return SkillType::H_SKILL;
  if (r < 60) return SkillType::X_SKILL;
  if (r < 80) return SkillType::L_SKILL;
  return SkillType::C_SKILL;
}

/// Takes a piece off the board: a special back to the pool at once, any other after it has shrunk.
void TakeOff(LegacyLevel& level, Obj& piece) {
  piece.data.objState = ObjState::RemoveOK;
  Board(level).ClearCell(piece);
  Board(level).removeStr_List.erase(&piece);
  if (piece.data.skillType != SkillType::None) {
    level.poolManager->AddObjStack(piece.object());
    return;
  }
  tween::Scale(piece.object(), 0, kShrinkSeconds);
  piece.object().Destroy(kShrinkSeconds);
}

/// A collected piece of `kind` flies out of its cell and leaves the board.
void FlyOut(LegacyLevel& level, int row, int col, ObjKind kind, const std::string& sound, LevelsType type) {
  Obj* piece = Board(level).At(row, col);
  if (piece == nullptr || piece->data.kind() != kind) return;
  if (!sound.empty()) AudioManage::Play3DME(sound);
  level.boardFlights->NewFlyObj(type, piece->GetImgPostion(), {}, "", nullptr, nullptr, 0);
  TakeOff(level, *piece);
}

void JamAt(LegacyLevel& level, int col) {
  const Vec2 bottom = DataManager::GetPositionByRowCol(level, 0, col);
  level.boardEffects->JamFx({bottom.x, bottom.y + kJamRaise});
}

}  // namespace

void RemoveManager::DesObjGame(Obj& piece, int crushindex, SkillType isSkill) {
  if (std::ranges::find(ending_, &piece) != ending_.end()) return;
  ending_.push_back(&piece);
  EndPiece(piece, crushindex, isSkill);
  std::erase(ending_, &piece);
}

void RemoveManager::EndPiece(Obj& piece, int crushindex, SkillType isSkill) {
  if (piece.data.objState == ObjState::RemoveOK) return;
  const int row = piece.data.row();
  const int col = piece.data.col();
  const std::string key = piece.data.key();
  const ObjKind kind = piece.data.kind();
  bool sweep_after = false;
  if (ownLevel().levelManager->isNQW) ClearQW(row, col);
  if (kind == kinds::kLastFlowerBed || (isSkill == SkillType::WJJ_SKILL && kind == kinds::kFlowerBed)) {
    DesNZHUA1Obj(piece, row, col);
  }
  RenwuNewFly(piece, crushindex);
  if (kind == kinds::kMud) {
    if (LevelManager::levelsType == LevelsType::_8) DesMBObj(row, col);
  } else if (LevelManager::levelsType == LevelsType::_7 && kind == kinds::kLastUrchin) {
    // It flies out and leaves the board, and goes to the cat's tasks as any piece that leaves.
    DesYUObj(row, col);
    if (piece.data.can_Des && CatTaskManager::instance) CatTaskManager::instance->RemoveObj(key);
    return;
  } else if (kind == kinds::kBall) {
    // Its ball charges; a piece without one ends as a plain piece of its key.
    ownLevel().boardEffects->Fx_ObjRemove(piece.object().WorldPosition(), piece.data.type);
    ownLevel().pieceObjects->ChargeBall(piece);
  } else if (kind == kinds::kHat) {
    // A collector's line charges a hat all at once.
    ownLevel().pieceObjects->ChargeHat(piece, crushindex, isSkill == SkillType::WJJ_SKILL ? 3 : 1);
  } else if (kind == kinds::kLastSeashell || kind == kinds::kLastSecondSeashell) {
    EndInParts(piece);
    return;
  } else if (kind == kinds::kBlaster) {
    // Its row and column are marked as a wave for the sweep, not only chosen: chosen pieces wait for a hit
    // that nothing else sends, and the board would never come to rest.
    SweepRowAndColumn(piece, row, col);
    // The sweep's first pass runs at once and hits the neighbours of its row and column, the box among
    // them: it is asked for only once the box has left, or the box would start its wave again and again.
    sweep_after = true;
  }
  if (!piece.data.can_Des) {
    piece.data.objState = ObjState::None;
    if (sweep_after) AddRemobeDes();
    return;
  }
  if (kind != kinds::kOpenSearchBox) {
    if (CatTaskManager::instance) CatTaskManager::instance->RemoveObj(key);
    TakeOff(ownLevel(), piece);
    if (sweep_after) AddRemobeDes();
    return;
  }
  OpenSpecialBox(piece, row, col);
}

void RemoveManager::EndInParts(Obj& piece) {
  // The parts go one after the other; none of them ends again as a part.
  std::vector<Ref<Obj>> group;
  for (Obj* member : Board(ownLevel()).GetGroundObjs_SJ(piece)) {
    member->data.SetKey({});
    group.emplace_back(member);
  }
  StartSequence(SjRemoveIE(std::move(group)));
}

void RemoveManager::SweepRowAndColumn(Obj& piece, int row, int col) {
  // Its row and column go as one wave.
  const auto marked_row =
      Ulti::RemoveState(Ulti::getObjforList(ownLevel(), Ulti::GetObjLittleH_Skill_Pos(ownLevel(), row, col)));
  const auto marked_col =
      Ulti::RemoveState(Ulti::getObjforList(ownLevel(), Ulti::GetObjLittleV_Skill_Pos(ownLevel(), row, col)));
  // A colour bomb already in the queue has chosen its pieces and goes off by itself, as it does when a
  // blast reaches it: taken off here, it would leave those pieces waiting for lines that never come.
  const auto joins = [&piece](const Obj* member) { return member != &piece && !member->data.isAddQueueC; };
  std::vector<Obj*> wave;
  for (Obj* member : marked_row) {
    if (joins(member)) wave.push_back(member);
  }
  for (Obj* member : marked_col) {
    if (joins(member) && std::ranges::find(wave, member) == wave.end()) wave.push_back(member);
  }
  SetDownAffect(wave);
  for (Obj* member : wave) member->data.objState = ObjState::ReMoveIng;
}

void RemoveManager::OpenSpecialBox(Obj& piece, int row, int col) {
  piece.data.SetKey("A");
  piece.data.b_ByGroundRemove = false;
  piece.data.b_Change = true;
  // Out of its box the special falls like any other, into the cells that the box kept empty: kept from
  // falling as the box was, it would hang over cells that no refill reaches.
  piece.data.drop = DataGameObj::Instance().Flag(piece.data.key(), DataGameObjType::b_Drop);
  const SkillType special = BoxSpecial(piece.fdconfig);
  // The box stays on the board as the special: it is no longer on its way out, or nothing would ever end
  // it and the board would wait for it for good.
  piece.data.objState = ObjState::None;
  piece.ChangeToSkill(special, true, 1, false, false);
  piece.SkillTime = Ulti::gethaomiao();
  if (special != SkillType::C_SKILL) {
    ownLevel().boardEffects->RangeChangeSkillFx_Skill(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  }
  ownLevel().dropManager->StartDetectDrop(false);
}

Sequence RemoveManager::SjRemoveIE(std::vector<Ref<Obj>> objs) {
  SteadyPace pace(kGroupStepSeconds);
  for (const Ref<Obj>& member : objs) {
    co_await pace.Next();
    if (!Present(member.get())) continue;
    // The part that ended the shell has sent its goal token already.
    const int crushindex = member == objs.front() ? -1 : 0;
    ownLevel().boardEffects->PottingFx(
        DataManager::GetPositionByRowCol(ownLevel(), member->data.row(), member->data.col()));
    DesObjGame(*member, crushindex, SkillType::None);
  }
  ownLevel().dropManager->StartDetectDrop(false);
}

void RemoveManager::DesNZHUA1Obj(Obj& obj, int row, int col) {
  if (Board(ownLevel()).At(row, col) != nullptr) createcx(obj, row, col);
}

void RemoveManager::createcx(Obj&, int x, int y) {
  AudioManage::Play3DME("caocreate1");
  DownGeneration* under = ownLevel().downGeneration;
  const auto cells = Ulti::CreateZHDown(ownLevel(), x, y);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int row = static_cast<int>(cells[i].x);
    const int col = static_cast<int>(cells[i].y);
    under->initDown(row, col, "NZC1", Ulti::gethaomiao());
    if (DownObj* grass = under->downArray.at(row, col)) createdownani(grass->object(), static_cast<int>(i));
  }
  ownLevel().boardScreen->TargetAdd("NZC1", static_cast<int>(cells.size()));
}

void RemoveManager::createdownani(Object& obj, int index) {
  obj.SetScale(0);
  if (index == 0) {
    tween::Scale(obj, kGrassPopScale, kGrassPopSeconds).WithEase(Ease::kOutSine);
    StartSequence(DownAppear(obj));
    return;
  }
  tween::Scale(obj, 0, kGrassWaitSeconds).WithEase(Ease::kOutSine);
  tween::Scale(obj, kGrassScale, kGrassGrowSeconds).WithDelay(kGrassWaitSeconds);
}

Sequence RemoveManager::DownAppear(Ref<Object> obj) {
  co_await Seconds(kGrassPopSeconds);
  if (obj) tween::Scale(*obj, kGrassScale, kGrassPopSeconds);
}

void RemoveManager::RenwuNewFly(Obj& piece, int crushindex) {
  BoardFlights* flights = ownLevel().boardFlights;
  const BoardScreen* screen = ownLevel().boardScreen;
  if (ownLevel().gameManager->bwinsendskill && !ownLevel().gameManager->isSkip) {
    flights->NewFlyObj(LevelManager::levelsType, piece.GetImgPostion(), {}, "", nullptr, &piece, crushindex);
    return;
  }
  if (crushindex == -1 || !LevelManager::checkNew()) return;
  const std::string key = piece.data.clearkey;
  const ObjKind kind = PieceKind(key);
  // A collector of its colour takes it first; a piece that none takes flies into a lock that wants it.
  const bool collected =
      ownLevel().levelManager->isWJJ && Board(ownLevel()).WJJfly(key, piece.data.row(), piece.data.col());
  if (!collected) {
    ownLevel().topGeneration->topflytop(key, piece.data.row(), piece.data.col());
  }
  // Walk a copy: a flight can change the list.
  const auto goals = screen->Goals();
  for (const Ref<GoalItem>& goal : goals) {
    if (!goal || goal->key != key || (goal->numberint <= 0 && kind != kinds::kCoin)) continue;
    // A card object flies its own card.
    if (ownLevel().pieceObjects->OpenBoardCard(piece, goal.get())) return;
    if (kind == kinds::kSpreader && ownLevel().pieceObjects->OpenSpreader(piece, goal.get())) continue;
    const Obj* standing = Board(ownLevel()).At(piece.data.row(), piece.data.col());
    if (standing == nullptr) return;
    flights->NewFlyObj(LevelManager::levelsType, standing->GetImgPostion(), {}, key, goal.get(), &piece,
                       crushindex);
  }
}

void RemoveManager::DesCollectObj(int row, int col) {
  CollectObj* item = ownLevel().gridGeneration->collectArray.at(row, col);
  if (item == nullptr) return;
  AudioManage::Play3DME("obj_animal_out");
  Picture picture;
  if (const Object* image = item->object().Find("Img")) {
    if (const auto* sprite = image->Get<Sprite>()) picture = sprite->picture();
  }
  ownLevel().boardFlights->NewFlyObj(LevelsType::_2, item->GetImgPostion() + item->object().WorldPosition(),
                                     picture, "", nullptr, nullptr, 0);
  for (const Vec2i& cell : item->GetPosList()) {
    if (auto* slot = ownLevel().gridGeneration->collectArray.Find(cell.x, cell.y);
        slot && slot->get() == item) {
      *slot = nullptr;
    }
  }
  item->object().Destroy();
}

void RemoveManager::DesS4Obj(int row, int col) {
  FlyOut(ownLevel(), row, col, kinds::kLastStar, "", LevelsType::_5);
}

void RemoveManager::DesYUObj(int row, int col) {
  FlyOut(ownLevel(), row, col, kinds::kLastUrchin, "obj_fish_out", LevelsType::_7);
}

void RemoveManager::DesJObj(int row, int col) {
  FlyOut(ownLevel(), row, col, kinds::kShell, "obj_cherry_out", LevelsType::_3);
}

void RemoveManager::DesMBObj(int row, int col) {
  // The piece stays for its own end to take off.
  const Obj* piece = Board(ownLevel()).At(row, col);
  if (piece == nullptr) return;
  ownLevel().boardFlights->NewFlyObj(LevelsType::_8, piece->GetImgPostion(), {}, "", nullptr, nullptr, 0);
}

void RemoveManager::DesHObj(int row, int col) {
  Obj* fish = Board(ownLevel()).At(row, col);
  if (fish == nullptr || fish->data.kind() != kinds::kFish) return;
  AudioManage::Play3DME("obj_waffle_collect");
  StartSequence(ownLevel().boardFlights->Wait(LevelsType::_4, fish->GetImgPostion(), {}));
  TakeOff(ownLevel(), *fish);
  JamAt(ownLevel(), col);
  // Reached from a landing, outside any sweep: the column above falls on.
  ownLevel().dropManager->StartDetectDrop(false);
}

void RemoveManager::DesXNObj(int row, int col, const std::string& key) {
  Obj* piece = Board(ownLevel()).At(row, col);
  if (piece == nullptr || piece->data.key() != key) return;
  AudioManage::Play3DME("qecrush");
  BoardFlights* flights = ownLevel().boardFlights;
  const auto goals = ownLevel().boardScreen->Goals();
  for (const Ref<GoalItem>& goal : goals) {
    if (!goal || goal->key != key || goal->numberint <= 0) continue;
    flights->NewFlyObj(LevelManager::levelsType, piece->GetImgPostion(), {}, key, goal.get(), nullptr, 0);
    if (piece->data.kind() == kinds::kAnchor) ++ownLevel().levelManager->DropXn;
  }
  TakeOff(ownLevel(), *piece);
  JamAt(ownLevel(), col);
  ownLevel().dropManager->StartDetectDrop(false);
}

}  // namespace tilva::legacy
