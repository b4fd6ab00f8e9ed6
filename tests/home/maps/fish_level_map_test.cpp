/*
 * Boots the fish level map at chosen pass levels and checks which tiles are laid out, where the
 * content and the avatar stand, and how clouds cover the map while its window is rebuilt. A tile
 * spans 13 levels, and the button layout repeats after four tiles, or 52 levels. The window runs
 * from two tiles below the current one to three above, cut to tiles 0 to 199. The helpers read the
 * live map through its static controller, so a game must be open before they are called.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/scroll_view.h"
#include "home/maps/fish_map.h"
#include "home/maps/fish_map_tile.h"
#include "home/maps/scroll_loop.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MapController& Map() { return *MapController::controller; }
ScrollLoopController& List() { return *Map().scroll; }
Object& Content() { return *Map().MapScrollView; }

// The list is indexed by tile number, and an empty entry is a tile that is not laid out, so the
// result is in rising order.
std::vector<int> ShownTiles() {
  std::vector<int> shown;
  for (int tile = 0; tile < std::ssize(List().cellsInUse); ++tile) {
    if (List().cellsInUse[tile]) shown.push_back(tile);
  }
  return shown;
}

/// The button of `level`, if a tile of the window shows it.
Object* ButtonOf(int level) {
  // The cast holds only while the list's cells are all MapCell. Buttons are matched by object
  // name, which is the level number, and inactive ones are passed over because a tile may have
  // slots it does not use.
  for (const Ref<ScrollCell>& cell : List().cellsInUse) {
    if (!cell) continue;
    const auto& tile = static_cast<const MapCell&>(*cell);
    for (Object* button : tile.Btns) {
      if (button && button->IsActive() && button->name() == std::to_string(level)) return button;
    }
  }
  return nullptr;
}

int ObjectCount(const Object& object) {
  int count = 1;
  for (const Object* child : object.children()) count += ObjectCount(*child);
  return count;
}

// Tests the button's position alone, so a button partly cut off by the edge still counts as in
// view.
bool IsInView(const Object& button) {
  const Rect view = Map().scroll->scrollRect->object().WorldRect();
  return view.Contains(button.WorldPosition());
}

class FishLevelMapTest : public testing::Test {
 protected:
  // Replaces any game already open, so pointers taken from the earlier map must not be used
  // afterwards. The pass level has to be stored before Boot, which builds the map from it.
  void Open(int pass_level) {
    game.emplace(HeadlessOptions{.start = {.first_scene = "fishlevelmap"}, .size = {720, 1280}});
    game->store().SetInt("tilvaPassLevel", pass_level);
    game->Boot();
  }

  /// Puts the foot of the view `tiles` tiles up the map.
  void ScrollTo(float tiles) {
    // The content moves down as the view climbs, hence the minus sign. The step that follows lets
    // the map react to the new position.
    Content().SetAnchoredPosition({0, -tiles * MapController::kTileHeight});
    game->Step();
  }

  std::optional<TestGame> game;
};

TEST_F(FishLevelMapTest, TheFirstLevelsShowTheFirstFourTilesWhereTheSceneLeftThem) {
  for (const int pass_level : {1, 2, 3}) {
    SCOPED_TRACE(pass_level);
    Open(pass_level);
    EXPECT_THAT(ShownTiles(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Content().AnchoredPosition(), Vec2(0, 0));
    ASSERT_NE(ButtonOf(pass_level), nullptr);
    EXPECT_EQ(Map().NextLevelBtn.get(), ButtonOf(pass_level));
    EXPECT_TRUE(Map().PeopleObjIcon->IsActive());
  }
}

// Level 13 is the last of tile 0, so the window is 0 to 3. Level 14 is the first of tile 1, so the
// window is 0 to 4 and the content moves to its button.
TEST_F(FishLevelMapTest, TheWindowAndTheContentFollowThePassLevel) {
  Open(13);
  EXPECT_THAT(ShownTiles(), ElementsAre(0, 1, 2, 3));
  const Vec2 avatar = Map().PeopleObjIcon->WorldPosition();
  game->Run(.2);
  EXPECT_EQ(Map().PeopleObjIcon->WorldPosition(), avatar);

  Open(14);
  EXPECT_THAT(ShownTiles(), ElementsAre(0, 1, 2, 3, 4));
  const float button_y = std::trunc(Map().mapposTmp[14].y);
  EXPECT_EQ(Content().LocalPosition(), Vec2(-360, -button_y - 1280 - 300));
}

TEST_F(FishLevelMapTest, ThePassLevelsButtonIsInViewWithTheAvatarAboveIt) {
  for (const int pass_level : {4, 13, 14, 100, 2587}) {
    SCOPED_TRACE(pass_level);
    Open(pass_level);
    game->Run(.5);
    const Object* button = ButtonOf(pass_level);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsInView(*button));
    const Vec2 avatar = Map().PeopleObjIcon->WorldPosition() - button->WorldPosition();
    // Dividing by the world length of one unit in the button's parent turns the distance into map
    // units, so the expected 125 does not depend on the screen's scale.
    const float unit = button->parent()->WorldTransform().Vector({1, 0}).x;
    EXPECT_NEAR(avatar.x / unit, 0, .5f);
    EXPECT_NEAR(avatar.y / unit, 125, .5f);
    EXPECT_TRUE(Map().PeopleObjIcon->IsActive());
  }
}

TEST_F(FishLevelMapTest, BeyondTheLastButtonNoAvatarStands) {
  // Level 2600 falls on tile 199, as 2599 / 13 = 199.9, and the window from 197 to 202 is cut to
  // three tiles. The last level with a button is 199 * 13 = 2587.
  Open(2600);
  game->Run(.5);
  EXPECT_THAT(ShownTiles(), ElementsAre(197, 198, 199));
  EXPECT_FALSE(Map().NextLevelBtn);
  EXPECT_FALSE(Map().PeopleObjIcon->IsActive());
  // The last tile is closed by clouds and has no buttons.
  const auto& last = static_cast<const MapCell&>(*List().cellsInUse[199]);
  EXPECT_TRUE(last.LastCloud->IsActive());

  // This level's tile would be 384, so the whole window lies past tile 199 and nothing is laid
  // out.
  Open(5001);
  game->Run(.5);
  EXPECT_THAT(ShownTiles(), IsEmpty());
}

TEST_F(FishLevelMapTest, PositionsRepeatEveryFourTiles) {
  Open(1);
  EXPECT_EQ(Map().mapposTmp[53], Map().mapposTmp[1]);
  EXPECT_EQ(Map().mapposTmp[104], Map().mapposTmp[52]);
  // Guards the two checks above, which a table of equal positions would also pass.
  EXPECT_NE(Map().mapposTmp[52], Map().mapposTmp[1]);
  for (int level = 1; level <= 52; ++level) {
    const Vec2 at = Map().mapposTmp[level];
    EXPECT_TRUE(at.x >= 100 && at.x <= 620 && at.y >= 60 && at.y <= 1280) << level;
  }
}

TEST_F(FishLevelMapTest, TheFirstLevelWithItsStarsAndMarkersLiesWhollyInView) {
  Open(1);
  game->Run(1);
  const Rect view = Map().scroll->scrollRect->object().WorldRect();
  // A std::function, because the lambda has to call itself. An inactive object ends its branch,
  // while one without width is not checked itself but its children still are.
  const std::function<void(const Object&)> expect_in_view = [&](const Object& object) {
    if (!object.IsActiveInScene()) return;
    const Rect drawn = object.WorldRect();
    if (drawn.size().x > 0) {
      EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max)) << object.name();
    }
    for (const Object* child : object.children()) expect_in_view(*child);
  };
  ASSERT_NE(ButtonOf(1), nullptr);
  expect_in_view(*ButtonOf(1));
}

TEST_F(FishLevelMapTest, TwoTilesUpTheCloudsCoverTheMapUntilItIsBuiltAgain) {
  Open(14);
  game->Run(1);
  EXPECT_FALSE(Map().loadCloudUP->IsActive());
  ScrollTo(1);
  EXPECT_FALSE(Map().loadCloudUP->IsActive());
  EXPECT_THAT(ShownTiles(), ElementsAre(0, 1, 2, 3, 4));

  // With the foot at 3.1 the current tile is 3, two above tile 1 where level 14 lies, so the map
  // is covered and scrolling is locked. The new window is 3 - 2 to 3 + 3, that is 1 to 6.
  ScrollTo(3.1f);
  EXPECT_TRUE(Map().loadCloudUP->IsActive());
  EXPECT_EQ(List().scrollRect->axes(), Axes::kNone);
  game->Step(2);
  EXPECT_THAT(ShownTiles(), ElementsAre(1, 2, 3, 4, 5, 6));
  game->Run(1.5);
  EXPECT_FALSE(Map().loadCloudUP->IsActive());
  EXPECT_EQ(List().scrollRect->axes(), Axes::kVertical);

  // Near the top no cover comes, and the window stays.
  Open(2587);
  game->Run(1);
  ScrollTo(199);
  EXPECT_FALSE(Map().loadCloudUP->IsActive());
}

TEST_F(FishLevelMapTest, FlingingThroughTheWholeMapLeavesAsManyObjectsAndScrollingOn) {
  Open(14);
  // Once all six pooled tiles have been laid out, the map makes nothing more.
  ScrollTo(3.1f);
  game->Run(1);
  const int objects = ObjectCount(SceneRoot());
  const auto fling = [&](float speed, auto arrived) {
    const auto covered = [] { return Map().loadCloudUP->IsActive() || Map().loadCloudDown->IsActive(); };
    // The limit of 500 flings, 30 frames each, ends the loop with a failed check instead of a hang
    // if the map stops moving. No speed is set under a cover, since scrolling is locked then.
    for (int flings = 0; flings < 500 && !arrived(); ++flings) {
      if (!covered()) List().scrollRect->SetVelocity({0, speed});
      for (int frame = 0; frame < 30; ++frame) {
        const bool was_covered = covered();
        game->Step();
        // A cover stops the glide at once.
        if (covered() && !was_covered) {
          EXPECT_EQ(List().scrollRect->velocity(), Vec2(0, 0));
        }
      }
    }
    EXPECT_TRUE(arrived());
  };
  fling(-7000, [] { return List().firstVisibleIndex >= 198; });
  // Less the selection marker of the pass level, which is far below.
  EXPECT_LE(ObjectCount(SceneRoot()), objects);
  fling(7000, [] { return List().firstVisibleIndex == 0; });
  // Gives a cover raised on the way down time to clear before the objects are counted and the axes
  // checked. The count must then equal the first one exactly, which shows that tiles are reused.
  game->Run(1);
  EXPECT_EQ(ObjectCount(SceneRoot()), objects);
  EXPECT_EQ(List().scrollRect->axes(), Axes::kVertical);
  EXPECT_FALSE(Map().loadCloudUP->IsActive());
  EXPECT_FALSE(Map().loadCloudDown->IsActive());
}

TEST_F(FishLevelMapTest, AReachedLevelOpensThePlayPanelOnItAndALockedOneNothing) {
  Open(20);
  game->Run(1);
  game->Do("press 21");
  game->Run(1);
  EXPECT_THAT(PanelNames(), IsEmpty());
  game->Do("press 18");
  game->Run(1);
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(game->store().GetInt("tilvaSelectLevel"), 18);
  EXPECT_THAT(VisibleTexts(), testing::Contains("Level 18"));
}

TEST_F(FishLevelMapTest, StarsAreAllOrNoneAndTheirAnimationLightsThemOneByOne) {
  Open(20);
  MapBtn& button = *ButtonOf(18)->Get<MapBtn>();
  const auto lit = [&] {
    int count = 0;
    for (int star = 0; star < 3; ++star) count += button.starLv[star]->IsActive();
    return count;
  };
  EXPECT_EQ(lit(), 3);
  EXPECT_EQ(ButtonOf(20)->Get<MapBtn>()->starLv[0]->IsActive(), false);
  button.SetStarLv(0);
  EXPECT_EQ(lit(), 0);
  // Zero puts out all three stars, but -4 lights all three.
  button.SetStarLv(-4);
  EXPECT_EQ(lit(), 3);

  // The animation first puts out the stars, then has lit one by .15 s and the second by .4 s. The
  // third stays dark, and the effect object outlives the last star but is gone after 3.4 s.
  button.StarAni(2);
  EXPECT_EQ(lit(), 0);
  game->Run(.15);
  EXPECT_EQ(lit(), 1);
  game->Run(.25);
  EXPECT_EQ(lit(), 2);
  game->Run(1);
  EXPECT_EQ(lit(), 2);
  EXPECT_EQ(ButtonOf(18)->FindDescendant("star_fx") != nullptr, true);
  game->Run(2);
  EXPECT_EQ(ButtonOf(18)->FindDescendant("star_fx"), nullptr);
}

TEST_F(FishLevelMapTest, OpeningTheNextButtonWithoutItsPartnerOnlyEnablesIt) {
  Open(20);
  Map().NextLevelBtn->SetActive(false);
  Map().OpenNextLevelBtn();
  EXPECT_TRUE(Map().NextLevelBtn->IsActive());
  EXPECT_EQ(Map().NextLevelBtn->FindDescendant("marker"), nullptr);
  // With TempSaveNowPassBtn set, the same call also puts a marker on the next button and a
  // selection object on the button of level 19.
  Map().TempSaveNowPassBtn = ButtonOf(19);
  Map().OpenNextLevelBtn();
  EXPECT_NE(Map().NextLevelBtn->FindDescendant("marker"), nullptr);
  EXPECT_TRUE(ButtonOf(19)->Get<MapBtn>()->_parUI_levelSelectObj);
}

TEST(FishMapSaving, AFileIsReplacedWholeOrNotAtAll) {
  const std::filesystem::path folder = testing::TempDir() + "fish_map_saving";
  std::filesystem::create_directories(folder);
  const auto read = [&] {
    std::ifstream in(folder / "tile.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  MapCell::SaveAsset2LocalFile(folder, "tile.png", "old picture", 11);
  EXPECT_EQ(read(), "old picture");
  // Asking for 40 bytes of a three-byte text must throw before the existing file is touched. The
  // last argument is the length to write, so below 11 cuts the exclamation mark from a text of 12.
  EXPECT_THROW(MapCell::SaveAsset2LocalFile(folder, "tile.png", "new", 40), GameError);
  EXPECT_EQ(read(), "old picture");
  MapCell::SaveAsset2LocalFile(folder, "tile.png", "new picture!", 11);
  EXPECT_EQ(read(), "new picture");
  EXPECT_FALSE(std::filesystem::exists(folder / "tile.png.part"));
  EXPECT_THROW(MapCell::SaveAsset2LocalFile((folder / "missing").string(), "tile.png", "x", 1), GameError);
}

}  // namespace
}  // namespace tilva
