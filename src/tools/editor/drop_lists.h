#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace tilva {

class Cell;
class Label;
class Sprite;
class TextInput;
class Toggle;

class Editor_Generate_List;

/// A further kind that drops, with its weight.
class Editor_Generate_List_Item final : public Component {
 public:
  Editor_Generate_List_Item(Sprite& image, TextInput& weight);

  void Set(int id, int weight, Editor_Generate_List& list, const std::string& picture);
  void Remove();

  Ref<Sprite> image;
  int id = 0;
  int pro = 0;
  Ref<TextInput> proText;
  Ref<Editor_Generate_List> master;
};

/// The level's further drops. A removed item is hidden, and comes back when its kind is added again.
class Editor_Generate_List final : public Component {
 public:
  void AddID(int id, int weight, const std::string& picture);
  void RemoveID(Editor_Generate_List_Item& item);
  void ResetTextCount();
  void Arrange();

  std::vector<Ref<Editor_Generate_List_Item>> items;
};

/// Shows the piece brush, and adds it to the drop list.
class Editor_Generate_AddCard final : public Component {
 public:
  Editor_Generate_AddCard(Editor_Generate_List& list, Sprite& image) : list(&list), image(&image) {}

  void Set(int template_index);
  void Click();

  Ref<Editor_Generate_List> list;
  Ref<Sprite> image;
  int id = -1;
};

class Editor_Cell_Generate_List;

/// An entry of a cell's generate list.
class Editor_CellSettings_List_Item final : public Component {
 public:
  explicit Editor_CellSettings_List_Item(Sprite& image) : image(&image) {}

  void Set(int id, int form, Editor_Cell_Generate_List& list, const std::string& picture);
  void Remove();

  Ref<Sprite> image;
  int id = 0;
  int form = 0;
  Ref<Editor_Cell_Generate_List> master;
};

/// The generate list of the chosen cell, as it is being edited.
class Editor_Cell_Generate_List final : public Component {
 public:
  void AddID(int id, int form, const std::string& picture);
  void RemoveID(Editor_CellSettings_List_Item& item);
  void ResetTextCount();
  void ChangeLoop(bool on) { loop = on; }
  void ChangeOnce(bool on) { once = on; }
  void Arrange();

  std::vector<Ref<Editor_CellSettings_List_Item>> items;
  bool loop = false;
  bool once = false;
  Ref<Toggle> loopToggle;
  Ref<Toggle> onceToggle;
};

/// Shows the piece brush in its form, and adds it to the cell's generate list.
class Editor_Cell_Generate_Card final : public Component {
 public:
  Editor_Cell_Generate_Card(Editor_Cell_Generate_List& list, Sprite& image) : list(&list), image(&image) {}

  void Set(int template_index);
  void SetForm(int form);
  void Click();

  Ref<Editor_Cell_Generate_List> list;
  Ref<Sprite> image;
  int id = -1;
  int index = 0;
  int form = 0;
};

/// The options of the cell that was clicked with a cell brush: its piece as a goal, and what it generates.
class Editor_CellOptions final : public Component {
 public:
  void SetCell(Cell* cell);
  void FixedToggleChange();
  void FixedTargetCount() { FixedToggleChange(); }
  void AddToTarget();
  void RemoveTarget();
  void ApplyList();
  void HideToggle();

  Ref<Sprite> image;
  Ref<Toggle> isFixedToggle;
  Ref<Toggle> isFixedCount;
  Ref<TextInput> fixedCountText;
  Ref<Object> addToTargetButton;
  Ref<Object> removeTargetButton;
  Ref<Object> cellSettingList;
  Ref<Editor_Cell_Generate_List> editor_Cell_Generate_List;
  Ref<Cell> currentCell;

 private:
  void OnStart() override;
  void SetGoalButtons(bool active);
};

/// The picture of a kind for the lists: a rocket shows its way.
std::string ListPicture(int id, int form);

}  // namespace tilva
