// A piece's set-up, look and sorting, and its conversions into other keys.

#include "legacy_board/core/obj.h"
#include "legacy_board/core/spawn.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_anim_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/piece_objects.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kColourBombType = 6;
constexpr int kSpecialLight = 6;
/// The art size of a piece's drawing, a little more than its cell.
constexpr float kPieceArt = 110;

/// A flag of the piece table's row; false for a key that the table does not know.
bool RowFlag(const TableRow* row, DataGameObjType column) { return row != nullptr && row->Flag(column); }

bool ObjFlag(const std::string& key, DataGameObjType column) {
  return RowFlag(DataGameObj::Instance().dDataObj().Find(key), column);
}

/// The flags and clear key that every change of key reloads from the piece table, read from its row.
void ReloadTableFlags(ObjData& data, const std::string& key) {
  const TableRow* row = DataGameObj::Instance().dDataObj().Find(key);
  data.drop = RowFlag(row, DataGameObjType::b_Drop);
  data.b_ByGroundRemove = RowFlag(row, DataGameObjType::b_ByGroundRemove);
  data.b_RemoveBySkill = RowFlag(row, DataGameObjType::b_RemoveBySkill);
  data.b_Change = RowFlag(row, DataGameObjType::b_Change);
  data.can_Des = RowFlag(row, DataGameObjType::can_Des);
  data.clearkey = row != nullptr ? (*row)[DataGameObjType::clearkey] : std::string();
}

/// A key's own scale, beside the common one.
Vec2 KindScale(ObjKind kind) {
  if (kind.Is(Family::ColourCrate)) return {1.02f, 1.02f};
  if (kind.Is(Family::Barnacle)) return {1.09f, 1.02f};
  if (kind == kinds::kPlates) return {1.f, 1.04f};
  if (kind == kinds::kFullCrate) return {1.07f, 1.1f};
  return {LevelManager::candysize, LevelManager::candysize};
}

}  // namespace

std::string_view SkillName(SkillType type) {
  constexpr std::string_view kNames[] = {"None",     "X_SKILL",  "H_SKILL",  "V_SKILL",  "L_SKILL",
                                         "T_SKILL",  "C_SKILL",  "S_SKILL",  "CC_SKILL", "WJJ_SKILL",
                                         "HH_Skill", "VV_Skill", "TT_Skill", "TH_Skill", "TV_Skill"};
  return kNames[static_cast<int>(type)];
}

Obj::Obj() = default;

void Obj::OnCreate() {
  imgTr = object().Find("img");
  img = imgTr ? imgTr->Get<Sprite>() : nullptr;
  Object* light = object().Find("light");
  lightObj = light ? light->Get<Sprite>() : nullptr;
  otherObj = object().Find("other");
  // The pool gives it its animator as soon as it is made.
}

bool Obj::IsOnBoard() const {
  return !IsGone() && object().IsActive() && !object().IsBeingDestroyed() &&
         data.objState != ObjState::RemoveOK;
}

bool Obj::StandsInItsCell() const {
  const ObjGeneration* board = ownLevel().objGeneration;
  return board->At(data.row(), data.col()) == this;
}

void Obj::Init(int row, int col, std::string key, int iCreateSkillType, std::string_view) {
  // A search box's key may carry the letter of the special that it becomes.
  if (const ObjKind given = PieceKind(key); given.Is(Family::SearchBox) && given != kinds::kSearchBox) {
    fdconfig = given.letter;
    key = "NFD";
  }
  // A fresh record, whatever the object carried in its last use.
  data = Data{};
  SetOrderLayer(true, kDefaultOrder);
  const int type = DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type);
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  if (lightObj) lightObj->object().SetActive(false);
  if (imgTr) imgTr->SetScale(imgScale).SetLocalPosition({0, 0});
  clearChild();
  Init_data(key, row, col, type);
  InitObjSprite(key, row, col, type);
  InitCreateSkill(iCreateSkillType);
}

void Obj::Init_data(const std::string& key, int row, int col, int type) {
  data.SetKey(key);
  data.type = type;
  data.pos = {static_cast<float>(row), static_cast<float>(col)};
  dropPath.clear();
  if (type == kColourBombType) data.skillType = SkillType::C_SKILL;
  ReloadTableFlags(data, key);
  data.b_RemoveByGroundSkill = ObjFlag(key, DataGameObjType::b_RemoveByGroundSkill);
  data.qw = data.qwTiao = data.kind() == kinds::kFrog;
  LevelManager& level = *ownLevel().levelManager;
  if (data.kind() == kinds::kMail) level.isNE = true;
  if (data.kind() == kinds::kGift) level.isGT = true;
  if (data.kind() == kinds::kHat) level.isNMAOZI = true;
}

void Obj::InitObjSprite(const std::string& key, int row, int col, int type) {
  object().SetName(fmt::format("{}_{}_{}", key, row, col));
  object().SetScale(KindScale(data.kind()));
  if (ownLevel().pieceObjects->InitBoardObject(ownLevel(), *this, key, row, col)) {
    if (img) img->SetPicture({});
    return;
  }
  // The special board objects draw themselves once their templates are given; until then a piece shows
  // the picture of its type.
  if (data.kind() == kinds::kColourBomb && ownLevel().myResources->C_ChangeAnimObj) {
    SpawnCopy(*otherObj, "colour bomb", ownLevel().myResources->C_ChangeAnimObj);
    if (img) img->SetPicture({});
    return;
  }
  ShowPicture(type);
}

void Obj::SetPiecePicture(const Picture& picture) {
  if (!img) return;
  img->SetPicture(picture);
  // The drawings are made for a cell of 1, and those made for other places, such as the home's fish, are
  // brought down to a piece's size.
  const float larger = picture ? std::max(picture.size().x, picture.size().y) : 0;
  imgScale = DataManager::gridSize * (larger > kPieceArt ? kPieceArt / larger : 1);
  img->object().SetScale(imgScale);
}

void Obj::ShowPicture(int type) {
  SetPiecePicture(ownLevel().myResources->GetObjImg(type));
  if (lightObj) lightObj->SetPicture(ownLevel().myResources->GetObjImg_Light(type));
  if (imgTr) imgTr->SetLocalPosition({0, 0});
}

void Obj::SetOrderLayer(bool defOrderLayer, int i) {
  (defOrderLayer ? data.defOrderLayer : data.guideOrderLayer) = i;
  const int applied = std::max(i, defOrderLayer ? data.guideOrderLayer : data.defOrderLayer);
  object().SetSorting(Layer::kNormal, applied);
  ownLevel().pieceObjects->SetBoardObjectsOrder(*this, applied);
}

void Obj::clearChild() {
  if (otherObj) otherObj->DestroyChildren();
}

void Obj::RefreshKeyImg(const std::string& key) {
  if (PieceKind(key) == kinds::kShutBowTie) dltime = Ulti::gethaomiao();
  auto& table = DataGameObj::Instance();
  if (!table.GetKeyAndType(data.key(), DataGameObjType::s_Anim).empty() && otherObj) {
    ownLevel().objGeneration->FxRemoveObjEspecially(data.key(), otherObj->WorldPosition());
  }
  const int type = table.GetKeyAndType_Int(key, DataGameObjType::type);
  data.SetKey(key);
  if (data.skillType != SkillType::None)
    ReportError("Obj::RefreshKeyImg", "data.skillType != SkillType.None");
  if (data.kind() == kinds::kBall) {
    if (img) img->SetPicture({});
  } else {
    SetPiecePicture(ownLevel().myResources->GetObjImg(type));
    if (lightObj) lightObj->SetPicture(ownLevel().myResources->GetObjImg_Light(kSpecialLight));
  }
  if (imgTr) imgTr->SetLocalPosition({0, 0});
  data.type = type;
  if (data.kind() == kinds::kLastCrate) object().SetScale(1);
  data.b_ByGroundRemove = ObjFlag(key, DataGameObjType::b_ByGroundRemove);
}

namespace {

/// A fixed conversion: the piece takes the key and type, and the key's flags from the piece table.
void BecomeTableKey(ObjData& data, const std::string& key, int type) {
  data.SetKey(key);
  data.type = type;
  ReloadTableFlags(data, key);
}

}  // namespace

void Obj::changeZ() {
  data.SetKey(data.clearkey = "E");
  data.type = 4;
  ShowPicture(data.type);
}

void Obj::changeNG() {
  const std::string key = "NNG2";
  BecomeTableKey(data, key, 136);
  data.drop2 = ObjFlag(key, DataGameObjType::b_Drop2);
  data.b_RemoveByGroundSkill = ObjFlag(key, DataGameObjType::b_RemoveByGroundSkill);
  ShowPicture(data.type);
}

void Obj::changeNTGH() {
  BecomeTableKey(data, "TGH1", 139);
  ShowPicture(data.type);
}

void Obj::changeXN() {
  data.SetKey(data.clearkey = "NXN");
  data.type = 49;
  ShowPicture(data.type);
  TriggerXNIe();
}

Vec2 Obj::GetPanziObjPos() const {
  const int row = data.row();
  const int col = data.col();
  switch (ownLevel().levelManager->PiecePartAt(row, col)) {
    case CellPart::RightOfAnchor:
      return {row, col - 1};
    case CellPart::BelowAnchor:
      return {row + 1, col};
    case CellPart::BelowRightOfAnchor:
      return {row + 1, col - 1};
    default:
      return {row, col};
  }
}

Vec2 Obj::GetImgPostion() const { return object().LocalPosition(); }

Vec2 Obj::CellPosition() const {
  return DataManager::GetPositionByRowCol(ownLevel(), data.row(), data.col());
}

}  // namespace tilva::legacy
