// How the special board objects are made on their pieces, and what they share.

#include "legacy_board/objects/board_objects.h"

#include <functional>

#include "engine/core/object.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/berry_boxes.h"
#include "legacy_board/objects/bubble_box.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/charging_ball.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/lamp_block.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/layered_pan.h"
#include "legacy_board/objects/line_objects.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/objects/potion_bottle.h"
#include "legacy_board/objects/slot_boxes.h"

namespace tilva::legacy {
namespace {

/// How far past one cell the lamp block's middle sits, in world units.
constexpr float kLampNudge = 0.05f;

/// A kind of object: its keys, its template, and how it is bound to its piece once made.
struct Kind {
  std::function<bool(ObjKind)> keys;
  Template MyResources::*art;
  bool anchorOnly;
  std::function<void(LegacyLevel&, Obj&, Object&)> bind;
};

/// A lamp of any colour: one digit.
bool IsLamp(ObjKind kind) { return kind.Is(Family::Lamp) && kind.form >= 0 && kind.form <= 9; }

/// An anchor of a line: its family and a direction 1 to 4.
std::function<bool(ObjKind)> IsLine(Family family) {
  return [family](ObjKind kind) { return kind.Is(family) && kind.form >= 1 && kind.form <= 4; };
}

std::function<bool(ObjKind)> Is(ObjKind kind) {
  return [kind](ObjKind given) { return given == kind; };
}

std::function<bool(ObjKind)> Of(Family family) {
  return [family](ObjKind given) { return given.Is(family); };
}

template <class T>
std::function<void(LegacyLevel&, Obj&, Object&)> Into(Ref<T> Obj::*field) {
  return [field](LegacyLevel&, Obj& piece, Object& made) { piece.*field = made.Get<T>(); };
}

/// The number in a cell's fourth field, or -1.
int SlotColour(const LegacyLevel& level, int row, int col) {
  const auto* cell = level.levelManager->obj.Find(row, col);
  if (cell == nullptr) return -1;
  const auto fields = Split(*cell, "#");
  return fields.size() > 3 ? TryParseInt(fields[3]).value_or(-1) : -1;
}

/// A collector's count and order, from its anchor cell's third and fourth fields.
struct CollectorFields {
  int count = 10;
  int order = 1;
};

CollectorFields ReadCollector(const LegacyLevel& level, int row, int col) {
  CollectorFields read;
  const auto* cell = level.levelManager->obj.Find(row, col);
  if (cell == nullptr) return read;
  const auto fields = Split(*cell, "#");
  if (fields.size() > 2) {
    const int count = TryParseInt(fields[2]).value_or(0);
    read.count = count == 0 ? 10 : count;
  }
  if (fields.size() > 3) read.order = CollectorOrderOf(fields[3]).value_or(1);
  return read;
}

/// Kinds that keep their own cell.
template <class T>
std::function<void(LegacyLevel&, Obj&, Object&)> AtCell(Ref<T> Obj::*field) {
  return [field]([[maybe_unused]] LegacyLevel& level, Obj& piece, Object& made) {
    T* object = made.Get<T>();
    piece.*field = object;
    object->x = piece.data.row();
    object->y = piece.data.col();
    if constexpr (std::is_same_v<T, Obj_BZ>) {
      level.levelManager->isBz = true;
    }
  };
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {Is(kinds::kHat), &MyResources::objMAOZI, false,
       [](LegacyLevel& level, Obj& piece, Object& made) {
         obj_maozi* hat = made.Get<obj_maozi>();
         piece._obj_maozi = hat;
         hat->Init(piece.data.pos);
         level.objGeneration->AllMaozi.emplace_back(hat);
       }},
      {Is(kinds::kSpreader), &MyResources::Obj_NG, false,
       [](LegacyLevel& level, Obj& piece, Object& made) {
         piece.objNG = made.Get<Obj_NG>();
         level.levelManager->isNG = true;
       }},
      {Is(kinds::kGrower), &MyResources::Obj_YC, false, Into(&Obj::objYC)},
      {Is(kinds::kBall), &MyResources::obj_MQ, false,
       [](LegacyLevel&, Obj& piece, Object& made) {
         piece.obj_MQ = made.Get<Obj_MQ>();
         piece.obj_MQ->Init(piece.data.pos);
       }},
      {Of(Family::Collector), &MyResources::obj_WJJ, true,
       [](LegacyLevel& level, Obj& piece, Object& made) {
         Obj_WJJ* collector = made.Get<Obj_WJJ>();
         piece._Obj_WJJ = collector;
         const CollectorFields read = ReadCollector(level, piece.data.row(), piece.data.col());
         collector->initKey(piece.data.key);
         collector->initnumber(read.count);
         collector->order = read.order;
         collector->x = piece.data.row();
         collector->y = piece.data.col();
         level.levelManager->isWJJ = true;
         level.gameManager->allwjj.emplace_back(collector);
       }},
      {Is(kinds::kBasket), &MyResources::obj_Strawberry, true, Into(&Obj::strawberryObj)},
      {Is(kinds::kPlates), &MyResources::obj_Panzi, true, Into(&Obj::_Obj_panzi)},
      {Is(kinds::kGlass), &MyResources::obj_BLQ, true, Into(&Obj::_Obj_blp)},
      {Is(kinds::kPiggy), &MyResources::obj_TM, true, Into(&Obj::_Obj_TM)},
      {Is(kinds::kGrassCrate), &MyResources::obj_CX, true,
       [](LegacyLevel&, Obj& piece, Object& made) {
         piece._Obj_CX = made.Get<Obj_CX>();
         piece._Obj_CX->x = piece.data.row();
         piece._Obj_CX->y = piece.data.col();
       }},
      {Is(kinds::kPan), &MyResources::obj_NT, false, AtCell(&Obj::_Obj_NT)},
      {Is(kinds::kCopperPan), &MyResources::obj_NT2, false, AtCell(&Obj::_Obj_NT2)},
      {Is(kinds::kOyster), &MyResources::obj_BZ, false, AtCell(&Obj::_Obj_BZ)},
      {Is(kinds::kOyster2), &MyResources::obj_BZ2, false, AtCell(&Obj::_Obj_BZ2)},
      {IsLine(Family::Crusher), &MyResources::obj_DJ, false, Into(&Obj::_Obj_DJ)},
      {IsLine(Family::Pipe), &MyResources::obj_XDJ, false, Into(&Obj::_Obj_XDJ)},
      {Is(kinds::kSlotBox), &MyResources::obj_YS, true,
       [](LegacyLevel& level, Obj& piece, Object& made) {
         Obj_YS* box = made.Get<Obj_YS>();
         piece._Obj_YS = box;
         const int row = piece.data.row();
         const int col = piece.data.col();
         const Vec2i cells[] = {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
         for (int i = 0; i < 4; ++i) box->InitSetKey(i, SlotColour(level, cells[i].x, cells[i].y));
       }},
      {Is(kinds::kDynamiteBox), &MyResources::obj_BP, true,
       [](LegacyLevel&, Obj& piece, Object& made) {
         piece._Obj_BP = made.Get<Obj_BP>();
         piece._Obj_BP->IntiFishBoboBp(piece.data.row(), piece.data.col());
       }},
      {Is(kinds::kPotion), &MyResources::obj_NW, true, Into(&Obj::_Obj_NW)},
      {Is(kinds::kThreeStage), &MyResources::obj_TGH, true, Into(&Obj::_Obj_TGH)},
      {Is(kinds::kUfo), &MyResources::Obj_feid, false, Into(&Obj::_feidie)},
      {Is(kinds::kMail), &MyResources::Obj_E, false, Into(&Obj::objscr)},
      {Is(kinds::kGift), &MyResources::Obj_GT, false, Into(&Obj::objGt)},
      {Of(Family::BowTieBox), &MyResources::Obj_Hdj, false,
       [](LegacyLevel& level, Obj& piece, Object& made) {
         piece.objHdj = made.Get<Obj_HDJ>();
         piece.objHdj->SetInit(piece.data.kind == kinds::kOpenBowTieBox, piece.data.row(), piece.data.col(),
                               piece);
         level.levelManager->isHDJ = true;
       }},
      {IsLamp, &MyResources::obj_D, true,
       [](LegacyLevel& level, Obj& piece, Object& made) {
         obj_deng* lamp = made.Get<obj_deng>();
         piece._obj_deng = lamp;
         lamp->initData(piece.data.key);
         lamp->x = piece.data.row();
         lamp->y = piece.data.col();
         level.gameManager->alldeng.emplace_back(lamp);
       }},
  };
  return kinds;
}

bool IsTwoByTwo(ObjKind kind) {
  constexpr ObjKind kKinds[] = {kinds::kBasket,  kinds::kPlates,      kinds::kGlass,
                                kinds::kSlotBox, kinds::kDynamiteBox, kinds::kPotion,
                                kinds::kPiggy,   kinds::kGrassCrate,  kinds::kThreeStage};
  return std::ranges::find(kKinds, kind) != std::end(kKinds);
}

}  // namespace

void FillObjectTemplates(MyResources& art) {
  art.obj_Strawberry = BuildStrawberryBasket;
  art.obj_Panzi = BuildPlateStack;
  art.obj_BLQ = BuildGlassStack;
  art.obj_TM = BuildPiggy;
  art.obj_CX = BuildGrassCrate;
  art.obj_NT = BuildPan;
  art.obj_NT2 = BuildPan2;
  art.obj_BZ = BuildOyster;
  art.obj_BZ2 = BuildOyster2;
  art.obj_D = BuildLampBlock;
  art.obj_YS = BuildSlotBox;
  art.obj_BP = BuildBubbleBox;
  art.obj_NW = BuildPotionRack;
  art.Obj_feid = BuildUfoBox;
  art.Obj_E = BuildMailBox;
  art.Obj_GT = BuildGiftBox;
  art.Obj_Hdj = BuildBowTie;
  art.obj_TGH = BuildThreeStage;
  art.obj_DJ = BuildCrusher;
  art.obj_XDJ = BuildPipe;
  art.objMAOZI = BuildHat;
  art.Obj_NG = BuildSpreader;
  art.Obj_YC = BuildGrower;
  art.obj_MQ = BuildChargingBall;
  art.obj_WJJ = BuildCollector;
}

bool InitBoardObject(LegacyLevel& level, Obj& piece, const std::string& key, int row, int col) {
  const MyResources* art = level.myResources;
  const ObjKind given = PieceKind(key);
  if (IsLamp(given)) level.levelManager->isdeng = true;
  for (const Kind& kind : Kinds()) {
    if (!kind.keys(given)) continue;
    if (kind.anchorOnly && level.levelManager->PiecePartAt(row, col) != CellPart::Anchor) return true;
    const Template& build = art->*kind.art;
    if (!build || !piece.otherObj) return false;
    Object& made = SpawnCopy(*piece.otherObj, key, build);
    if (IsLamp(given)) {
      // To the middle of the 3×3 block.
      const float scale = piece.object().scale().x;
      const float reach = 1 + kLampNudge / DataManager::gridGap;
      made.SetLocalPosition({reach / scale, -reach / scale});
    } else if (IsTwoByTwo(given)) {
      // To the block's centre, whatever the piece's own scale.
      const float scale = piece.object().scale().x;
      made.SetLocalPosition({0.5f / scale, -0.5f / scale});
    }
    kind.bind(level, piece, made);
    return true;
  }
  return false;
}

void InitBoardLines(ObjGeneration& board) {
  for (int row = 0; row < board.objArray.rows(); ++row) {
    for (int col = 0; col < board.objArray.columns(); ++col) {
      Obj* piece = board.At(row, col);
      if (piece == nullptr) continue;
      if (piece->_Obj_DJ) piece->_Obj_DJ->InitSetKey(*piece);
      if (piece->_Obj_XDJ) piece->_Obj_XDJ->InitSetKey(*piece);
    }
  }
}

namespace {

template <auto kField>
void SetLayerOf(Obj& piece, int order) {
  if (piece.*kField) (piece.*kField)->SetHightLayer(order);
}

/// The objects that draw in the piece's sorting order; the others keep their own.
constexpr void (*kLayered[])(Obj&, int) = {
    SetLayerOf<&Obj::_Obj_DJ>,  SetLayerOf<&Obj::objscr>,        SetLayerOf<&Obj::objGt>,
    SetLayerOf<&Obj::objHdj>,   SetLayerOf<&Obj::strawberryObj>, SetLayerOf<&Obj::_Obj_panzi>,
    SetLayerOf<&Obj::_Obj_blp>, SetLayerOf<&Obj::_Obj_TM>,       SetLayerOf<&Obj::_Obj_CX>,
    SetLayerOf<&Obj::_Obj_YS>,  SetLayerOf<&Obj::_Obj_BP>,       SetLayerOf<&Obj::_Obj_NW>,
    SetLayerOf<&Obj::_Obj_NT>,  SetLayerOf<&Obj::_Obj_NT2>,      SetLayerOf<&Obj::_Obj_BZ>,
    SetLayerOf<&Obj::_Obj_BZ2>,
};

}  // namespace

void SetBoardObjectsOrder(Obj& piece, int order) {
  for (const auto set : kLayered) set(piece, order);
}

void GoalFlight(const LegacyLevel& level, const std::string& key, Vec2 position) {
  BoardScreen* screen = level.boardScreen;
  FlyGeneration* flights = level.flyGeneration;
  for (const Ref<GoalItem>& item : screen->Goals()) {
    if (item && item->key == key && item->numberint > 0) {
      flights->NewFlyObj(LevelManager::levelsType, position, {}, key, item.get(), nullptr, 0);
      return;
    }
  }
}

void ShowEffect(const LegacyLevel& level, const Template& effect, Vec2 position, bool unscaled,
                float seconds) {
  FxGeneration* fx = level.fxGeneration;
  if (!effect || !fx->fxParent) return;
  Object& copy = SpawnCopy(*fx->fxParent, "object effect", effect);
  copy.SetWorldPosition(position);
  if (unscaled) copy.SetScale(1);
  copy.Destroy(seconds);
}

bool SeenBlast(std::string& removeIDstr, bool skillRemove, const std::string& skillid) {
  if (!skillRemove || !NamesSkill(skillid)) return false;
  if (Contains(removeIDstr, skillid)) return true;
  removeIDstr += skillid;
  return false;
}

namespace {

/// The board's questions to its objects, answered by the kinds of this folder.
class Answers final : public PieceObjects {
 public:
  bool InitBoardObject(LegacyLevel& level, Obj& piece, const std::string& key, int row, int col) override {
    return legacy::InitBoardObject(level, piece, key, row, col);
  }
  void InitBoardLines(ObjGeneration& board) override { legacy::InitBoardLines(board); }
  void SetBoardObjectsOrder(Obj& piece, int order) override { legacy::SetBoardObjectsOrder(piece, order); }

  bool TakesOwnHits(const std::string& key) const override { return legacy::TakesOwnHits(key); }
  bool HitsThroughAnchor(const std::string& key) const override { return legacy::HitsThroughAnchor(key); }
  void DesBoardObject(LegacyLevel& level, const std::string& mainkey, Obj& piece, SkillType skill,
                      const std::string& skillid) override {
    legacy::DesBoardObject(level, mainkey, piece, skill, skillid);
  }

  void ChangeLampColours(const std::vector<Ref<obj_deng>>& lamps) override {
    for (const Ref<obj_deng>& lamp : lamps) {
      if (lamp) lamp->changecolor();
    }
  }
  void ChargeBall(Obj& piece) override {
    if (piece.obj_MQ) piece.obj_MQ->Add();
  }
  void ChargeHat(Obj& piece, int crushindex, int addcount) override {
    if (piece._obj_maozi) piece._obj_maozi->Add(crushindex, addcount);
  }
  bool OpenBoardCard(Obj& piece, GoalItem* goal) override { return legacy::OpenBoardCard(piece, goal); }
  bool OpenSpreader(Obj& piece, GoalItem* goal) override {
    if (!piece.objNG) return false;
    piece.objNG->open(piece, goal);
    return true;
  }
  void CloseHats(const std::vector<Ref<obj_maozi>>& hats) override {
    for (const Ref<obj_maozi>& hat : hats) {
      if (hat) hat->closemz();
    }
  }
  Obj_WJJ* ReserveCollector(const std::vector<Ref<Obj_WJJ>>& collectors, const std::string& key) override {
    for (int order = 1; order <= Obj_WJJ::kOrders; ++order) {
      for (const Ref<Obj_WJJ>& collector : collectors) {
        if (collector && collector->mykey == key && collector->max > 0 && collector->order == order) {
          collector->ReadRemove();
          return collector.get();
        }
      }
    }
    return nullptr;
  }
};

}  // namespace

PieceObjects& BoardObjectKinds() {
  static Answers answers;
  return answers;
}

}  // namespace tilva::legacy
