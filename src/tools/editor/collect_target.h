#pragma once

#include <array>
#include <vector>

#include "board/pieces/block_type.h"
#include "engine/core/component.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace tilva {

class Button;
class Sprite;
class TextInput;

/// A row of the goals panel.
class Editor_CollectsItem final : public Component {
 public:
  Editor_CollectsItem(int id, TextInput& count);

  /// Counts the row's pieces on the board.
  void AutoClick();
  void ZeroClick();

  const int id;
  Ref<TextInput> inputText;
};

/// The goals: a row per piece id, shown while its piece is on the board or its count is positive, and the
/// coins' row while it holds their goal.
class Editor_CollectTarget final : public Component {
 public:
  /// Rows, one for each id that the board can hold.
  static constexpr int kRows = kBlockTypeCount;
  static constexpr int kSlots = 4;
  /// Coins count up from none, so their goal is a count of exactly 0.
  static constexpr int kCoins = IdOf(BlockType::zero);

  /// The rows are added by the scene, in id order.
  void AddRow(Sprite& image, TextInput& count, Button& automatic, Button& zero, Editor_CollectsItem& item);

  void AddID(int id);
  void RemoveID(int id);
  /// Schedules a refresh, two frames on.
  void BlockChange();
  void AllAuto();
  void ResetTextCount();
  void UpdateImages();
  /// Shows row `id` with the picture of its kind.
  void ShowRow(int id);
  /// Hides every row and forgets its count, so that no refresh brings it back.
  void HideAll();
  /// Places the shown rows one after another.
  void Arrange();

  std::vector<Ref<Sprite>> images;
  std::vector<Ref<TextInput>> inputTexts;
  std::vector<Ref<Button>> autoButtons;
  std::vector<Ref<Button>> nullButtons;
  std::vector<Ref<Editor_CollectsItem>> items;
  std::array<int, kSlots> ids{-1, -1, -1, -1};
  std::array<int, kRows> useid{};
  float frame = 1;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override;
};

}  // namespace tilva
