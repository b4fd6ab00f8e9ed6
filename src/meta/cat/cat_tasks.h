#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/panels/panel.h"

namespace tilva {

/// Counts the day's cat tasks from the game's events. It only counts: nothing shows or pays the progress.
class CatTaskManager final : public Component {
 public:
  static inline Ref<CatTaskManager> instance;

  /// A removed piece of the older board, by its key "A" to "D".
  void RemoveObj(std::string_view objKey);
  void TriggerSkill() { Feed("5", 1); }
  void GetStar(int count) { Feed("6", count); }
  void UseProp() { Feed("7", 1); }
  void PlayCat() { Feed("8", 1); }
  void WinLevel() { Feed("9", 1); }
  void GameEnd() {}

  /// Today's task ids by the kind of event that feeds them.
  std::map<std::string, std::vector<std::string>, std::less<>> type_key_Dic;

 private:
  void OnCreate() override;
  void Feed(std::string_view kind, int amount);
};

/// Tells that the cat's page opens at a later level.
class CatWarnPanel final : public MyUIBase {
 private:
  void BuildView() override;
};

/// On the cat's rig: each of its events feeds the cat.
class AnimEvents final : public Component {
 public:
  void Askeloani11111pet1111111111(std::string_view msg);
};

}  // namespace tilva
