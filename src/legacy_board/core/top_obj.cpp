// The cover of one cell: its picture, a lock's count and letter, the opening of every lock of a letter, and
// the curtain that a curtain's head carries.

#include "legacy_board/core/top_generation.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/curtain.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

// Sorting orders within the top layer, from back to front. An opening padlock takes one more than
// the numbers, so it is drawn over the count of the lock it replaces.
constexpr int kTopOrder = 0;
constexpr int kLockInnerOrder = 1;
constexpr int kPlainLockOrder = 2;
constexpr int kLockBorderOrder = 3;
constexpr int kNumberOrder = 4;
constexpr float kOpeningSeconds = 0.8f;
constexpr float kOpeningGrowth = 1.5f;

/// A lock's inner picture moves half a cell for each step of its offsets.
constexpr float kSuoOffsetStep = 0.38f;
constexpr int kLockFrame = 26;
constexpr int kNetPicture = 54;
constexpr int kChainPicture = 55;
constexpr int kChainsPicture = 56;

/// The lock's letter follows its family's name.
constexpr std::size_t kLetterAt = 5;

/// Digits of a count sit under the lock's inner picture, in cells before the cell's scale.
constexpr float kDigitAdvance = 0.25f;
constexpr float kNumberDrop = -0.27f;
constexpr float kDigitScale = 0.72f;

// A key without a row gives type 0 instead of a failed lookup, so the cover then takes the picture
// of type 0.
int TopType(const std::string& key) {
  return DataGameTop::Instance().HasRow(key)
             ? DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type)
             : 0;
}

// "A" gives 0 and "D" gives 3; an empty, longer or unknown letter gives -1. The result indexes the
// border arrays that the constructor fills, so both letter lists must keep the same order.
int LetterIndex(const std::string& letter) {
  static constexpr std::string_view kLetters = "ABCD";
  const std::size_t at = letter.size() == 1 ? kLetters.find(letter[0]) : std::string_view::npos;
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// Whether the lock goes on to the right of a cell, or down from it, by the way in its key.
bool GoesRight(ObjKind kind) { return kind.IsLock() && (kind.form == 8 || kind.form == 9); }

// Forms 8 and 9 go both ways and so stand in GoesRight too, while forms 1 and 2 go down only.
bool GoesDown(ObjKind kind) {
  return kind.IsLock() && (kind.form == 1 || kind.form == 2 || kind.form == 8 || kind.form == 9);
}

/// The crust's stages, each with a picture of its own.
constexpr int kCrustStages = 4;

// The letter tells how many digits the number has and the figure tells the place from the left:
// "b2" is the second of two. ShownNumber reads the digits in this order, so it must stay left to
// right.
constexpr std::string_view kDigitNames[] = {"a1", "b1", "b2", "c1", "c2", "c3"};

/// The padlock springs open, swells and fades.
void LockOpening(Object& made) {
  Object& look = AddSprite(made, "look", "legacy/lock_open").object();
  look.SetScale(DataManager::gridSize).SetSorting(Layer::kTop, kNumberOrder + 1);
  tween::Scale(look, DataManager::gridSize * kOpeningGrowth, kOpeningSeconds).WithEase(Ease::kOutSine);
  tween::Fade(look, 0, kOpeningSeconds).WithEase(Ease::kInSine);
}

}  // namespace

TopObj::TopObj() : CLremoveobj(LockOpening) {
  static constexpr std::string_view kLetters[] = {"a", "b", "c", "d"};
  for (std::size_t letter = 0; letter < std::size(kLetters); ++letter) {
    suoleft[letter] = fmt::format("legacy/lock_left_{}", kLetters[letter]);
    suoTop[letter] = fmt::format("legacy/lock_top_{}", kLetters[letter]);
    suoTopAndLeft[letter] = fmt::format("legacy/lock_corner_{}", kLetters[letter]);
  }
}

// Finds the child or makes it on first use, so callers may ask for a part in any order without
// making it twice. A child found by this name must carry a Sprite, as it is dereferenced
// unchecked.
Sprite& TopObj::Child(std::string_view name) {
  if (Object* found = object().Find(name)) return *found->Get<Sprite>();
  Sprite& made = AddSprite(object(), name, {});
  made.object().SetScale(DataManager::gridSize);
  return made;
}

// The digits hang under a common "Number" child, so that the whole count can be moved at once. A
// new digit starts hidden, and setNumber shows the ones it needs.
Sprite& TopObj::Digit(std::string_view name) {
  Object* number = object().Find("Number");
  if (number == nullptr) {
    number = &object().AddChild("Number");
    number->SetScale(DataManager::gridSize);
  }
  if (Object* found = number->Find(name)) return *found->Get<Sprite>();
  Sprite& made = AddSprite(*number, name, {});
  made.object().SetScale(kDigitScale).SetSorting(Layer::kTop, kNumberOrder);
  made.object().SetActive(false);
  return made;
}

// Sets the cover up for its cell. RefreshKeyImg has to come before the family tests, because it is
// what sets top.kind.
void TopObj::InitTopObj(int row, int col, const std::string& key) {
  top.Position = {row, col};
  object().SetName(key);
  b_RemoveBySkill = TopFlag(key, static_cast<int>(DataGameTopType::b_RemoveBySkill));
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  RefreshKeyImg(key);
  Child("Img2").object().SetSorting(Layer::kTop, kLockInnerOrder).SetActive(false);
  if (top.kind.Is(Family::Lock)) {
    ownLevel().levelManager->isSuo = true;
    // "NSUOX" alone has no letter: it opens nothing.
    clearkey = key.size() > kLetterAt ? key.substr(kLetterAt, 1) : std::string();
    // An edge is drawn only where no neighbouring lock runs into this cell. With a lock of form 8
    // at row 3, column 2, the cell to its right gets no left edge and the cell below it, at row 2,
    // gets no top edge.
    const bool leftnull = !(col >= 1 && GoesRight(ownLevel().levelManager->CoverKindAt(row, col - 1)));
    const int top_row = ownLevel().levelManager->GribVisibleSize.height - 1;
    // Rows count upwards, so the neighbour above is row + 1. The test for the top row comes first
    // and keeps the lookup inside the board.
    const bool TopNull = row == top_row || !GoesDown(ownLevel().levelManager->CoverKindAt(row + 1, col));
    initNSUOX(key, clearkey, leftnull, TopNull);
  } else if (top.kind.Is(Family::PlainLock)) {
    initNSUO(key);
  }
  const MyResources& art = *ownLevel().myResources;
  // These three kinds replace the picture that RefreshKeyImg chose by table type, so these lines
  // must stay after it.
  if (top.kind == kinds::kChain) Child("Img").SetPicture(art.GetTopImg(kChainPicture));
  if (top.kind == kinds::kChains) Child("Img").SetPicture(art.GetTopImg(kChainsPicture));
  if (top.kind == kinds::kNet) Child("Img").SetPicture(art.GetTopImg(kNetPicture));
}

void TopObj::initNSUO(const std::string& key) {
  Sprite& picture = Child("Img");
  picture.SetPicture(ownLevel().myResources->GetTopImg(TopType(key)));
  picture.object().SetScale(DataManager::gridSize);
}

// Builds a lettered lock from layers: the frame in "Img", the picture of its type in "Img2", the
// outer edge in "Img3" and the count in "Number". A lock whose key has no entry in suoconfig keeps
// its inner picture in the middle of the cell and gets no count here.
void TopObj::initNSUOX(const std::string& key, const std::string& letter, bool leftnull, bool TopNull) {
  const MyResources& art = *ownLevel().myResources;
  Child("Img").SetPicture(art.GetTopImg(kLockFrame));
  Sprite& inner = Child("Img2");
  inner.SetPicture(art.GetTopImg(TopType(key)));
  inner.object().SetActive(true);
  const int index = LetterIndex(letter);
  if (index >= 0 && (leftnull || TopNull)) {
    // One picture serves each case: the corner when both sides are open, otherwise the top or the
    // left edge alone.
    const auto& border = leftnull && TopNull ? suoTopAndLeft : TopNull ? suoTop : suoleft;
    Sprite& edge = Child("Img3");
    edge.SetPicture(border[index]);
    edge.object().SetSorting(Layer::kTop, kLockBorderOrder);
  }
  const auto& locks = ownLevel().levelManager->suoconfig;
  const auto entry = std::ranges::find(locks, key, &LevelSuoConfig::key);
  if (entry == locks.end()) return;
  // A value of "3-1-1" means a count of 3 and one step right and down, so the offset becomes
  // {0.38, -0.38}. The vertical step is negated because positive values in the table go down.
  const auto fields = Split(entry->value, "-");
  // The reader has made sure of three whole numbers.
  clearcount = ParseInt(fields[0]);
  const auto dx = static_cast<float>(ParseInt(fields[1]));
  const auto dy = static_cast<float>(ParseInt(fields[2]));
  setNumber(clearcount);
  myTopSuoAddVectore = {dx * kSuoOffsetStep, dy * -kSuoOffsetStep};
  // The offset is added to the present position, so a second run on the same cover would move the
  // picture again. FlyGeneration::topflytop adds the same offset to aim at the shown picture.
  inner.object().SetLocalPosition(inner.object().LocalPosition() + myTopSuoAddVectore);
  // A block's picture lies over the block's other cells.
  inner.object().SetSorting(Layer::kTop, kPlainLockOrder);
  if (Object* number = object().Find("Number")) number->SetLocalPosition(myTopSuoAddVectore);
}

void TopObj::hideallnumber() {
  for (const std::string_view name : kDigitNames) Digit(name).object().SetActive(false);
}

// A count of zero or less changes nothing, so the last digits stay up while the lock opens.
void TopObj::setNumber(int count) {
  if (count <= 0) return;
  // Without this, a step from 10 to 9 would leave the two digits of 10 standing beside the 9.
  hideallnumber();
  // Larger counts stay as they are; there are only three places to show them in.
  const int shown = std::min(count, kMaxShownCount);
  const auto& digits = ownLevel().myResources->Number09;
  const auto place = [&](std::string_view name, int digit, int slot, int slots) {
    Sprite& renderer = Digit(name);
    renderer.SetPicture(digits[digit]);
    renderer.object().SetActive(true);
    // The digits are centred about the cell's middle: one sits at 0, two at -0.125 and 0.125,
    // three at -0.25, 0 and 0.25.
    const float centre = (static_cast<float>(slots) - 1) / 2;
    renderer.object().SetLocalPosition({(static_cast<float>(slot) - centre) * kDigitAdvance, kNumberDrop});
  };
  if (shown < 10) {
    place("a1", shown, 0, 1);
  } else if (shown < 100) {
    place("b1", shown / 10, 0, 2);
    place("b2", shown % 10, 1, 2);
  } else {
    // A count of 307 is split into 3, 0 and 7; the middle zero is shown like any other digit.
    place("c1", shown / 100, 0, 3);
    place("c2", shown / 10 % 10, 1, 3);
    place("c3", shown % 10, 2, 3);
  }
}

// Reads the count back from the pictures on show instead of from clearcount, so it gives what the
// player sees. It is empty before the first number is set, and it relies on the ten digit pictures
// being different from each other.
std::string TopObj::ShownNumber() const {
  const Object* number = object().Find("Number");
  if (number == nullptr) return {};
  std::string shown;
  for (const std::string_view name : kDigitNames) {
    const Object* renderer = number->Find(name);
    if (renderer == nullptr || !renderer->IsActive()) continue;
    const auto& digits = ownLevel().myResources->Number09;
    const Picture picture = renderer->Get<Sprite>()->picture();
    for (std::size_t digit = 0; digit < digits.size(); ++digit) {
      if (Picture(digits[digit]) == picture) shown += static_cast<char>('0' + digit);
    }
  }
  return shown;
}

// Counts the lock down by one. A lock at 2 shows 1 after the first call; the second call brings it
// to 0, and removeall then goes on to open the locks.
void TopObj::show() {
  --clearcount;
  setNumber(clearcount);
  removeall();
}

// Does its work in two passes: the covers are gathered first and taken away afterwards. They are
// held as Refs, so one that disappears while the others are being opened is skipped.
void TopObj::removeall() {
  if (clearcount > 0) return;
  TopGeneration& layer = *ownLevel().topGeneration;
  std::vector<Ref<TopObj>> opening;
  for (int row = 0; row < layer.TopObjArray.rows(); ++row) {
    for (int col = 0; col < layer.TopObjArray.columns(); ++col) {
      TopObj* cover = layer.At(row, col);
      if (cover == nullptr) continue;
      const ObjKind kind = cover->top.kind;
      if (kind.Is(Family::Lock)) cover->CLremovefx(cover->object());
      if (kind.IsLock() && (clearkey.empty() || kind.letter == clearkey[0])) opening.emplace_back(*cover);
    }
  }
  for (const Ref<TopObj>& cover : opening) {
    if (!cover) continue;
    const Vec2i cell = cover->top.Position;
    FreePieceUnder(ownLevel(), cell.x, cell.y);
    // The list is cleared of this cover by its pointer, so that has to happen before the cover is
    // destroyed.
    layer.removeStr_List.erase(cover.get());
    // The slot is emptied only if it still holds this cover, so another one put there in the
    // meantime is kept.
    if (layer.TopObjArray.at(cell.x, cell.y).get() == cover.get())
      layer.TopObjArray.at(cell.x, cell.y) = nullptr;
    cover->object().Destroy();
  }
  // Runs once, after all the slots have been emptied, so that it works from the finished state.
  layer.RefreshTopData();
}

// The effect is spawned under fxParent and not under the lock, so it can play on after the lock is
// destroyed. It goes after the time that its swelling and fading take.
void TopObj::CLremovefx(Object& obj) {
  const BoardEffects* effects = ownLevel().boardEffects;
  if (!effects->fxParent || !CLremoveobj) return;
  SpawnCopy(*effects->fxParent, "lock opening", CLremoveobj)
      .SetWorldPosition(obj.WorldPosition())
      .Destroy(kOpeningSeconds);
}

// Brings the look in line with the present top.Key. A crust of stages 1 to 4 drops its running
// animation and changes picture, other crusts and covers of the letter A keep theirs, and a
// curtain's head gets its curtain.
void TopObj::Next() {
  const int index = TopType(top.Key);
  if (!top.kind.Is(Family::Curtain)) {
    // A lock of the letter A changes no picture here, as a crust's own stages do.
    if (top.kind.Is(Family::Crust) || top.kind.letter == 'A') {
      const bool staged = top.kind.Is(Family::Crust) && top.kind.form >= 1 && top.kind.form <= kCrustStages;
      if (!staged) return;
      if (Object* animated = object().Find("currentAnim")) animated->Destroy();
    }
    Child("Img").SetPicture(ownLevel().myResources->GetTopImg(index));
    return;
  }
  // The test of fxPrefab keeps a second call from hanging another curtain on the same head.
  if (top.kind == kinds::kCurtainHead && !fxPrefab && ownLevel().myResources->topChuangLianPrefab) {
    fxPrefab = SpawnCopy(object(), "topChuangLian", ownLevel().myResources->topChuangLianPrefab);
  }
}

// Uses the curtain that Next may have made already, or makes it now. Without a template nothing is
// made and the cover stays as it is.
void TopObj::InitChuangLian(int length, const std::vector<Ref<TopObj>>& downTop) {
  if (!fxPrefab) {
    const Template& curtain = ownLevel().myResources->topChuangLianPrefab;
    if (!curtain) return;
    fxPrefab = SpawnCopy(object(), "topChuangLian", curtain);
  }
  if (Fx_ChuangLian* effect = Curtain()) effect->Init(length, downTop, *this);
}

Fx_ChuangLian* TopObj::Curtain() const { return fxPrefab ? fxPrefab->Get<Fx_ChuangLian>() : nullptr; }

void TopObj::SubChuangLian() {
  if (Fx_ChuangLian* effect = Curtain()) effect->Sub();
}

// The key, the kind and the type are set together here, so that they agree with each other. The
// picture's order goes back to the lowest, which undoes an earlier SetOrderLayer.
void TopObj::RefreshKeyImg(const std::string& key) {
  top.Key = key;
  top.kind = CoverKind(key);
  top.type = TopType(key);
  Sprite& picture = Child("Img");
  picture.object().SetSorting(Layer::kTop, kTopOrder);
  picture.SetPicture(ownLevel().myResources->GetTopImg(top.type));
}

// Moves the main picture alone; the inner picture, the edge and the count keep their orders.
void TopObj::SetOrderLayer(int order) {
  if (Object* picture = object().Find("Img")) picture->SetSorting(Layer::kTop, order);
}

}  // namespace tilva::legacy
