#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Label;
class Sprite;
struct SimulationPlayerData;

/// One row of the world leaderboard.
class PhbItem final : public Component {
 public:
  /// Fills and shows the row; the player's is tinted.
  void Init(std::string_view num, std::string_view name, std::string_view level, bool isPlay, int i);

  Ref<Sprite> image;
  Ref<Label> levelText, nameText, numText;
};

/// The hub's world leaderboard: the stored world list, with the player slotted in by pass level.
class PhbUI final : public Component {
 public:
  static inline Ref<PhbUI> action;
  static constexpr int kRows = 50;
  static constexpr float kRowHeight = 135;
  static constexpr float kPlacedHeight = kRows * kRowHeight;
  static constexpr float kWithPlayerRow = kPlacedHeight + 130;
  static constexpr Color kPlayerTint{1, .74f, .42f, 1};

  /// Furnishes `page`, 720 units wide, and adds the page.
  static PhbUI& Build(Object& page);

  /// The hub shows this page.
  void ClickInPhb();
  void W();
  void testdb();
  void CloseWait();
  void BuildList();

  Ref<Object> contentRect;
  Ref<Object> waitPanel;
  Ref<PhbItem> playItem;
  std::vector<Ref<PhbItem>> phbItems;

 private:
  void OnCreate() override { BuildList(); }
  void OnUpdate() override;
  Sequence Wait();
  PhbItem& AddRow();

  Ref<RunningSequence> cor;
};

/// One row of the board of the home's simulated players.
class LeaderBoardItem final : public Component {
 public:
  void UpdateLevelText(int level);
  void NotLeader();
  void AreSelf(bool are);

  int index = 0;
  Ref<Label> nam, level, ranking1, ranking2;
  std::string loadLanguage;
  Ref<Sprite> topImage;
  Ref<Object> leader;
  std::array<Color, 2> nameColors{Color::Hex(0x8a4a14), Color::Hex(0xd9480f)};

 private:
  void OnCreate() override;
};

/// A tab of a board.
class LeaderBoardTopButton final : public Component {
 public:
  Ref<Sprite> image;
};

/// The tabs, world and nation, that a board shares; both show one list.
class BoardTabs : public Component {
 public:
  void ClickWorld() { Select(0); }
  void ClickNation() { Select(1); }

  std::array<Ref<LeaderBoardTopButton>, 2> buttons;
  int index = 0;
  Ref<Object> content;

 protected:
  /// Adds the two tabs and the list to `object`, `size` pixels.
  void BuildTabsAndList(Vec2 size);

 private:
  void Select(int tab);
};

/// The home's simulated players, 190 apart.
class PlayersLeaderBoard final : public BoardTabs {
 public:
  static constexpr float kRowPitch = 190;

  /// Furnishes `object`, `size` pixels, and adds the board.
  static PlayersLeaderBoard& Build(Object& object, Vec2 size);

 private:
  void OnCreate() override;
  static void AddPlayerRow(Object& row, int j, const SimulationPlayerData& player);
};

/// The teams' board: there are no teams.
class TeamsLeaderBoard final : public BoardTabs {
 public:
  static TeamsLeaderBoard& Build(Object& object, Vec2 size);
};

/// Switches between the teams' board (page 0) and the players' (page 1, first).
class LeaderBoardSelected final : public Component {
 public:
  /// Furnishes `object`, `size` pixels, with both boards.
  static LeaderBoardSelected& Build(Object& object, Vec2 size);

  void Selected(int i);

  std::array<Ref<Object>, 2> allButton;
  std::array<Ref<Object>, 2> pages;
  int index = 1;

 private:
  void OnCreate() override { Selected(index); }
};

}  // namespace tilva
