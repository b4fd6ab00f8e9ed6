// The hits that matches and blasts pass to neighbouring obstacles, once per removal wave.

#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/piece_objects.h"
#include "legacy_board/core/removal_burst.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

// Left, right, above, below, as (row, column) steps. This order is also the order in which
// neighbours are gathered and then hit.
constexpr Vec2i kSides[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
constexpr double kJoinedPlaneAgeMs = 500;
constexpr double kSparedSpecialAgeMs = 1000;
constexpr double kJellyPauseMs = 100;
constexpr float kEffectSeconds = 2;
constexpr size_t kBoundKeyLength = 5;
/// The removal effects, named by the piece table, that show one of their layers for each variant.
constexpr std::string_view kLayeredEffects[] = {"mb", "mbc", "st"};

std::string ObjText(const std::string& key, DataGameObjType column) {
  return DataGameObj::Instance().GetKeyAndType(key, column);
}

/// A five-character crate key takes hits only beside the colour in its fourth character.
bool checkmuban(const std::string& inkey1, const std::string& removekey) {
  // The fourth character is compared as a one-character string: with "2" there, only the key "2"
  // hits the crate. Keys of any other length take every hit.
  return removekey.size() != kBoundKeyLength || removekey.substr(3, 1) == inkey1;
}

}  // namespace

// Finds the neighbours that a removal at (row, col) hits, without changing them; `DesGroundObjObj`
// then deals the hits.
std::vector<Obj*> ObjGeneration::IsObjGround(int row, int col, const std::string& key, SkillType skill,
                                             const std::string&) {
  std::vector<Obj*> hit;
  for (const Vec2i& side : kSides) {
    Obj* piece = At(row + side.x, col + side.y);
    if (piece == nullptr || !piece->data.b_ByGroundRemove) continue;
    // A cover shields the piece below it from hits from the side.
    if (ownLevel().topGeneration->At(row + side.x, col + side.y)) continue;
    // Crates are settled before the skill test, so the colour alone decides for them, whatever
    // skill caused the hit.
    if (piece->data.kind().Is(Family::ColourCrate)) {
      if (checkmuban(key, piece->data.key())) hit.push_back(piece);
      continue;
    }
    if (skill != SkillType::None && skill != SkillType::C_SKILL) continue;
    // A jelly hit a moment ago is passed over: 99 ms after `jdremovetime` it is spared, at 100 ms
    // it is hit again.
    if (piece->data.kind() == kinds::kJelly && Ulti::gethaomiao() - piece->data.jdremovetime < kJellyPauseMs)
      continue;
    hit.push_back(piece);
  }
  return hit;
}

void ObjGeneration::DesGroundObjObj(const std::string& key, const std::vector<Obj*>& ground,
                                    const std::string& removeStr, SkillType skill,
                                    const std::string& skillid) {
  // A hit can take later entries off the board.
  std::vector<Ref<Obj>> pieces(ground.begin(), ground.end());
  for (const Ref<Obj>& entry : pieces) {
    // Checked for each entry just before its hit, because an earlier hit in this loop may have
    // removed or moved the piece.
    if (!Present(entry.get()) || !entry->StandsInItsCell()) continue;
    if (entry->data.kind() == kinds::kAnchor || entry->data.kind() == kinds::kFrog) continue;
    Obj* target = entry.get();
    // Such a piece passes its hit to the one in its anchor cell, which stands for the whole
    // object.
    if (ownLevel().pieceObjects->HitsThroughAnchor(entry->data.kind())) {
      const Vec2 anchor = entry->GetPanziObjPos();
      target = At(static_cast<int>(anchor.x), static_cast<int>(anchor.y));
      if (target == nullptr) continue;
    }
    // Recorded for the target, not the entry, so several parts of one object hit in the same wave
    // count as a single hit.
    auto& seen = removeStr_List[target];
    if (std::ranges::find(seen, removeStr) != seen.end()) continue;
    seen.push_back(removeStr);
    // The wave is already recorded above. Passing it on would make `DesObjObj` take the hit for a
    // repeat, and an empty string also lets it remove the piece itself.
    DesObjObj(key, *target, "", skill, skillid);
  }
}

// Deals one hit. True means that the piece is at its end; false means that the hit was a repeat,
// was handed to a board object, or only moved the piece to its next stage.
bool ObjGeneration::DesObjObj(const std::string& mainkey, Obj& piece, const std::string& removeStr,
                              SkillType skill, const std::string& skillid) {
  if (!removeStr.empty()) {
    auto& seen = removeStr_List[&piece];
    const bool again = std::ranges::find(seen, removeStr) != seen.end();
    if (!again) seen.push_back(removeStr);
    // Repeats are refused only for plain matches and `C_SKILL`; other skills may hit the same
    // piece again under the same string.
    if (again && (skill == SkillType::None || skill == SkillType::C_SKILL)) return false;
  }
  const std::string key = piece.data.key();
  if (const std::string sound = ObjText(key, DataGameObjType::s_SoundName); !sound.empty()) {
    AudioManage::Play3DME(sound);
  }
  // The special board objects take these hits; a piece without its object lets the hit pass.
  if (PieceObjects& objects = *ownLevel().pieceObjects; objects.TakesOwnHits(piece.data.kind())) {
    objects.DesBoardObject(ownLevel(), mainkey, piece, skill, skillid);
    return false;
  }
  // A piece with a further stage changes into it and stays on the board. `WJJ_SKILL` skips the
  // stages and goes straight on to the end.
  if (const std::string next = ObjText(key, DataGameObjType::s_NextLevelKey);
      skill != SkillType::WJJ_SKILL && !next.empty()) {
    piece.RefreshKeyImg(next);
    return false;
  }
  // Read before the removal below, so that the effect needs only the key and the position, not the
  // piece.
  const Vec2 position = DataManager::GetPositionByRowCol(ownLevel(), piece.data.row(), piece.data.col());
  // Only a plain hit without a wave string removes the piece here; otherwise the true answer tells
  // the caller that it is due.
  if (skill == SkillType::None && removeStr.empty()) {
    ownLevel().removeManager->DesObjGame(piece, 0, SkillType::None);
  }
  if (!ObjText(key, DataGameObjType::s_Anim).empty()) FxRemoveObjEspecially(key, position);
  return true;
}

// Together with `AddXAll` it follows a chain of touching `X_SKILL` pieces, each calling the other
// until no new one is found.
void ObjGeneration::IsObjGroundXAll(std::vector<Obj*>& list, int row, int col) const {
  for (const Vec2i& side : kSides) {
    Obj* piece = At(row + side.x, col + side.y);
    if (piece != nullptr && piece->data.skillType == SkillType::X_SKILL &&
        piece->data.objState != ObjState::ReMoveIng) {
      AddXAll(list, *piece);
    }
  }
}

void ObjGeneration::AddXAll(std::vector<Obj*>& list, Obj& piece) const {
  if (std::ranges::find(list, &piece) != list.end() || piece.data.objState == ObjState::ReMoveIng) return;
  // A plane special just made is not yet joined to the chain.
  if (Ulti::gethaomiao() - piece.SkillTime <= kJoinedPlaneAgeMs) return;
  // State and list are set before the search goes on, so two neighbours cannot keep adding each
  // other. The pieces stay `ReMoveIng` after the call.
  piece.data.objState = ObjState::ReMoveIng;
  list.push_back(&piece);
  IsObjGroundXAll(list, piece.data.row(), piece.data.col());
}

// No value stands for no neighbours, so a list that is answered has at least one piece.
std::optional<std::vector<Obj*>> ObjGeneration::IsObjGroundAllforX(int row, int col) const {
  std::vector<Obj*> found;
  for (const Vec2i& side : kSides) {
    Obj* piece = At(row + side.x, col + side.y);
    if (piece == nullptr) continue;
    // A special made this last second is spared.
    if (piece->data.skillType != SkillType::None &&
        Ulti::gethaomiao() - piece->SkillTime < kSparedSpecialAgeMs) {
      continue;
    }
    found.push_back(piece);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

// Gathers the connected pieces with this key. The starting cell is not added at first, but a
// matching neighbour leads back to it: two touching pieces give the neighbour, then the start.
void ObjGeneration::IsGroundBZ(std::vector<Obj*>& list, int row, int col, const std::string& key) const {
  for (const Vec2i& side : kSides) {
    Obj* piece = At(row + side.x, col + side.y);
    if (piece != nullptr && piece->data.key() == key) AddBZAll(list, *piece, key);
  }
}

void ObjGeneration::AddBZAll(std::vector<Obj*>& list, Obj& piece, const std::string& key) const {
  if (std::ranges::find(list, &piece) != list.end()) return;
  list.push_back(&piece);
  IsGroundBZ(list, piece.data.row(), piece.data.col(), key);
}

std::vector<Obj*> ObjGeneration::GetGroundObjs_SJ(Obj& piece) const {
  // The five parts of one piece: "SJ1" to "SJ5", or "SJ6" to "SJ10".
  const bool first_family = piece.data.kind() == kinds::kLastSeashell;
  const auto in_family = [first_family](ObjKind kind) {
    if (!kind.Is(Family::Seashell)) return false;
    return first_family ? kind.form >= 1 && kind.form <= 5 : kind.form >= 6 && kind.form <= 10;
  };
  std::vector<Obj*> group{&piece};
  // The group grows while it is walked, so it is read by index; a push can move the storage and
  // would break iterators.
  for (size_t i = 0; i < group.size(); ++i) {
    for (Obj* next : Ulti::GetObjGround_NoType(ownLevel(), *group[i])) {
      if (in_family(next->data.kind()) && std::ranges::find(group, next) == group.end())
        group.push_back(next);
    }
  }
  return group;
}

// Looks at the four neighbours only and does not go on from them. Pieces are appended without a
// look for duplicates.
void ObjGeneration::IsGroundNT(std::vector<Obj*>& list, int row, int col, const std::string& key) const {
  for (const Vec2i& side : kSides) {
    Obj* piece = At(row + side.x, col + side.y);
    if (piece != nullptr && piece->data.key() == key && piece->data.objState != ObjState::RemoveOK)
      list.push_back(piece);
  }
}

void ObjGeneration::FxRemoveObjEspecially(const std::string& key, Vec2 position) {
  const int type = DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type);
  const Template& effect = ownLevel().myResources->GetObj_Anim(type);
  if (!effect) return;
  // Among the board's effects, so that the board waits for it as for them.
  Object& copy = SpawnCopy(*ownLevel().boardEffects->fxParent, "removal", effect).SetWorldPosition(position);
  // Variants count from 1 and layers from 0, so variant 3 shows layer 2. With variant 0 the effect
  // stays as its template has it.
  const int variant = DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::fxindex);
  const std::string name = ObjText(key, DataGameObjType::aniname);
  if (variant > 0 && std::ranges::find(kLayeredEffects, name) != std::end(kLayeredEffects)) {
    if (auto* layers = copy.Get<fxLayer>()) layers->ShowIndex(variant - 1);
  }
  copy.Destroy(kEffectSeconds);
}

}  // namespace tilva::legacy
