#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/game_static.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "foundation/panels/panel.h"
#include "foundation/panels/panel_names.h"

namespace tilva {

class Camera;

/// How to make the panels of one class.
struct PanelKind {
  template <class T>
  static PanelKind Of() {
    return {ClassName(typeid(T)), T::kLayer, [](Object& object) -> MyUIBase& { return object.Add<T>(); }};
  }
  static std::string ClassName(const std::type_info& type);

  std::string name;
  MyUILayer layer;
  MyUIBase& (*add)(Object&);
};

/// Opens, finds and closes panels, and answers the Back key. It is made on first use and lasts the whole
/// game.
class MyUiManager final : public Component {
 public:
  static inline Ref<MyUiManager> action;
  /// Raised in pairs within a scene; a panel that is left from an earlier scene closes unheard.
  static inline Signal<>& PanelShown = GameStatic<Signal<>>();
  static inline Signal<>& PanelClosed = GameStatic<Signal<>>();

  static MyUiManager& Instance();
  /// Destroys the manager with every panel, so that all are made afresh.
  static void Discard();

  /// Lets the panel be opened by its class name. A test may give a stand-in the name of another.
  template <class T>
  static void Register(std::string_view name = {}) {
    Register(PanelKind::Of<T>(), name);
  }
  static const std::vector<PanelKind>& Registered();

  template <class T>
  static T& OpenUI(const PanelArgs& args = {}) {
    return dynamic_cast<T&>(Instance().Open(PanelKind::Of<T>(), args));
  }
  /// Throws for a name that is not registered.
  static MyUIBase& OpenUI(std::string_view name, const PanelArgs& args = {});

  /// The panel if it has been made, shown or not; else null. Those of the layer `_Mul` are never found.
  template <class T>
  static T* GetUI() {
    return dynamic_cast<T*>(GetUI(PanelKind::ClassName(typeid(T))));
  }
  static MyUIBase* GetUI(std::string_view name);
  /// How many panels of the normal layer are shown.
  static int GetUICount();
  /// The panels of every layer that are shown, in the order of their making.
  static std::vector<MyUIBase*> ShownPanels();

  /// Closes without the animation.
  template <class T>
  static void CloseUI() {
    if (T* panel = GetUI<T>()) CloseUI(*panel);
  }
  static void CloseUI(MyUIBase& panel);
  static void DesUI(MyUIBase& panel);
  static void ResetUI();

  /// Takes the scene's camera for `SetCamSize`. The canvas follows that camera by itself.
  void SetUICamera();
  void SetCamSize(float size);
  /// Fits the panels to the screen's height when it is wide, else to its width.
  void shipei();

 private:
  struct Made {
    Ref<MyUIBase> panel;
    MyUILayer layer;
  };

  static void Register(PanelKind kind, std::string_view name);
  static std::vector<Ref<MyUIBase>> ShownNormalPanels();

  void OnCreate() override;
  void OnUpdate() override;

  MyUIBase& Open(const PanelKind& kind, const PanelArgs& args);
  MyUIBase* FindReusable(const PanelKind& kind) const;
  MyUIBase& Make(const PanelKind& kind);
  void AnswerBack();

  std::array<Ref<Object>, 4> layer_roots_;
  std::vector<Made> made_;
  Ref<MyUIBase> lastUIBase_meun;
  Ref<Camera> _Camera;
};

}  // namespace tilva
