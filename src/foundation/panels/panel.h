#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"

namespace tilva {

class InputGroup;

/// The layers of panels, from the back to the front.
enum class MyUILayer {
  _meun,      ///< Opening one closes the one opened before.
  _nor,       ///< The Back key and `ResetUI` reach these only.
  _Multiple,  ///< Above the normal ones.
  _Mul,       ///< Any number of one class at a time.
};

/// What a panel is opened with: `OpenUI<qelWarnUI>({Text("Not now")})`.
class PanelArgs {
 public:
  using Value = std::variant<int, std::string>;

  PanelArgs(std::initializer_list<Value> values = {}) : values_(values) {}

  /// An argument that is missing, or of the other type, reads as `fallback` or as empty.
  int Int(size_t index, int fallback = 0) const;
  std::string String(size_t index) const;

 private:
  std::vector<Value> values_;
};

/// The base of every panel. A panel is made at its first opening and kept, hidden, for the next, also across
/// scenes. docs/recipes.md tells how to add one.
class MyUIBase : public Component {
 public:
  /// A panel of another layer declares its own.
  static constexpr MyUILayer kLayer = MyUILayer::_nor;

  /// The first opening. Later ones call only `Show`.
  virtual void Open(const PanelArgs& args) { Show(args); }
  /// Does nothing while the panel is shown or closing.
  virtual void Show(const PanelArgs& args);
  /// Another panel has gone while this one is shown, so what it displays may have changed.
  virtual void ResetUI() {}
  /// Closes it with the animation, during which its buttons are dead.
  virtual void Close();
  /// Hides it at once.
  virtual void Hide();
  /// Destroys it.
  virtual void Des();
  virtual void Click() {}
  /// What the Back key does. A panel from which a flow goes on must go on with it here too.
  virtual void Back() { Close(); }

  /// From `Show` until it is hidden, the closing animation included.
  bool isOpenIng() const { return open_; }
  bool IsClosing() const { return closing_; }
  /// Shown and not closing.
  bool TakesInput() const { return open_ && !closing_; }

  /// The dimming behind it, if it has any, and the content that pops in and slides out.
  Ref<Object> bg;
  Ref<Object> rect;
  /// When false, the Back key does nothing while this panel is the first that is shown.
  bool canEesClose = true;

 protected:
  MyUIBase();

  virtual void BgAnim();
  virtual Sequence ShowAnim();
  virtual Sequence HideAnim();
  /// The end of the closing animation.
  virtual void LastClose() {}
  /// Hides `parts`, and shows them again one a frame from the next frame on: a panel that draws much makes
  /// its pixels over the frames of its opening animation, not all in the first. Call it from `Show`; each
  /// part must be opaque otherwise.
  void RevealInTurn(std::vector<Ref<Object>> parts);

  /// For a `Back` that costs the player something: when other panels lie over this one, the key was meant for
  /// the topmost, and goes there. Tells whether it did.
  bool PassBackToCover();

 private:
  friend class MyUiManager;

  /// Makes the panel's objects, once. `kit::Dialog` and `kit::Sheet` set `bg` and `rect`.
  virtual void BuildView() = 0;

  void AnnounceClosed();
  Sequence Reveal(std::vector<Ref<Object>> parts);

  Ref<InputGroup> input_;
  bool open_ = false;
  bool closing_ = false;
  /// The scene that has heard of its showing and not yet of its closing.
  Ref<Object> announced_in_;
  Ref<RunningSequence> reveal_;
};

}  // namespace tilva
