// Where the home's words and bars stand, in the languages with the longest words and on short and tall
// screens.

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/draw/label.h"
#include "foundation/panels/panel_manager.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

HeadlessOptions Home(Vec2i size, const std::string& language = "English") {
  return {.start = {.first_scene = "fishmap"}, .language = language, .size = size};
}

/// The fish-tank home of a player past the guides, with the season of the battle pass running.
void Reach(TestGame& game) {
  game.store().SetInt("tilvaPassLevel", 40);
  game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
  game.store().SetInt("tilvafishgame", 1);
  game.Boot();
  game.Run(1);
  // The play panel greets a player back from a level.
  game.Do("press PlayPanel/close");
  game.Run(1);
}

/// The labels named `name` in `within`, however deep.
void Collect(const Object& within, std::string_view name, std::vector<Label*>& labels) {
  for (const Object* child : within.children()) {
    if (child->name() == name && child->Get<Label>() != nullptr) labels.push_back(child->Get<Label>());
    Collect(*child, name, labels);
  }
}

const Object& Find(const Object& within, std::string_view name) {
  const Object* found = within.FindDescendant(name);
  if (found == nullptr) throw std::runtime_error(std::string(name) + " is missing");
  return *found;
}

TEST(HomeLayout, ThePassButtonsBarOfKeysIsClearOfItsTimer) {
  for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
    SCOPED_TRACE(size.y);
    TestGame game(Home(size));
    Reach(game);
    const Object& button = Find(SceneRoot(), "pass");
    ASSERT_TRUE(button.IsActive());
    const Rect bar = Find(button, "key_bar").WorldRect();
    const Rect caption = Find(button, "caption").WorldRect();
    EXPECT_TRUE(bar.Intersection(caption).empty());
    EXPECT_GT(bar.min.y, caption.max.y) << "above the timer";
  }
}

TEST(HomeLayout, EveryFishOfTheShopIsNamedLargeEnoughToRead) {
  // A fourth off is as far as the shop's other labels go.
  constexpr float kLeastShrink = .75f;
  for (const char* language : {"German", "Russian", "Finnish", "English"}) {
    SCOPED_TRACE(language);
    TestGame game(Home({540, 960}, language));
    Reach(game);
    MyUiManager::OpenUI("FishShopPanel");
    game.Run(1);
    std::vector<Label*> names;
    Collect(WorldRoot(), "name", names);
    EXPECT_GT(names.size(), 10u);
    for (Label* name : names) {
      EXPECT_GE(name->Shrink(), kLeastShrink) << name->text();
      const Rect coin = Find(*name->object().parent(), "coin").WorldRect();
      EXPECT_TRUE(name->object().WorldRect().Intersection(coin).empty()) << name->text();
    }
  }
}

}  // namespace
}  // namespace tilva
