/*
 * Builds levels around the objects under test, then hits those objects and reads their state from
 * the running older board. The builders index text rows from the top, while the readers use board
 * rows from the bottom: in these six-row levels, text row 1 is board row 4, where the anchor
 * stands.
 */
#include "tests/support/legacy_boards.h"

#include <gtest/gtest.h>

#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/bubble_box.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/objects/potion_bottle.h"
#include "legacy_board/objects/slot_boxes.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"

namespace tilva::legacy {

nlohmann::ordered_json BlockLevel(const std::string& key, const std::string& goal) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "EAABACD", "EABCDEA", "ABCDEAB"});
  // The parts are numbered from left to right and then down, so part 1 is the anchor and parts 3
  // and 4 lie on board row 3.
  level["board"]["obj"][1][2] = key + "#1#@#@";
  level["board"]["obj"][1][3] = key + "#2#@#@";
  level["board"]["obj"][2][2] = key + "#3#@#@";
  level["board"]["obj"][2][3] = key + "#4#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{goal, 30}}});
  return level;
}

nlohmann::ordered_json RowLevel(const std::vector<std::string>& keys, const std::string& goal) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  // Rows are seven wide, so at most five keys fit from column 2 on.
  for (size_t i = 0; i < keys.size(); ++i) level["board"]["obj"][1][2 + i] = keys[i] + "#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{goal, 9}}});
  return level;
}

// What counts as a layer depends on what the anchor carries: the size of a list, a `max`, or for
// `obj_tgh` an index that counts up, where 1 means 3 left. The result is also -1 when the piece in
// the cell carries none of these, as when an ordinary one has fallen in.
int LayersLeft(LegacyGame& game) {
  Obj* anchor = game.At(kAnchorRow, kAnchorCol);
  if (anchor == nullptr) return -1;
  if (anchor->Carried<Obj_Strawberry>())
    return static_cast<int>(anchor->Carried<Obj_Strawberry>()->strawberryObjs.size());
  if (anchor->Carried<LayerStack>())
    return static_cast<int>(anchor->Carried<LayerStack>()->layers.Obj_panzis.size());
  if (anchor->Carried<LayerStack>())
    return static_cast<int>(anchor->Carried<LayerStack>()->layers.Obj_panzis.size());
  if (anchor->Carried<Obj_TM>()) return static_cast<int>(anchor->Carried<Obj_TM>()->layers.Obj_panzis.size());
  if (anchor->Carried<Obj_CX>()) return static_cast<int>(anchor->Carried<Obj_CX>()->layers.Obj_panzis.size());
  if (anchor->Carried<Obj_YS>()) return anchor->Carried<Obj_YS>()->max;
  if (anchor->Carried<Obj_BP>()) return anchor->Carried<Obj_BP>()->max;
  if (anchor->Carried<Obj_NW>()) return anchor->Carried<Obj_NW>()->max;
  if (anchor->Carried<obj_tgh>()) return 4 - anchor->Carried<obj_tgh>()->index;
  return -1;
}

int GoalLeft(const std::string& key) {
  for (const Ref<TargetItem>& goal : legacy::TheLevel().gameUI->newtargetObjList) {
    if (goal && goal->key == key) return goal->numberint;
  }
  // This marks the test as failed but does not stop it, so a value must still be returned.
  ADD_FAILURE() << "no goal " << key;
  return -1;
}

int CountKey(const std::string& key) {
  int count = 0;
  const auto& grid = legacy::TheLevel().objGeneration->objArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const Obj* piece = legacy::TheLevel().objGeneration->At(row, col);
      if (piece != nullptr && piece->data.key() == key) ++count;
    }
  }
  return count;
}

void HitAt(LegacyGame& game, int col, SkillType skill, const std::string& id) {
  // The piece is dereferenced, so the cell must not be empty when the hit is made.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, col), "", skill, id);
}

}  // namespace tilva::legacy
