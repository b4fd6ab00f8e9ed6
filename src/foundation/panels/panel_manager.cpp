/*
 * Makes panels on demand, keeps them for reuse and answers the Back key. A panel is looked up by
 * the name of its object. `made_` holds the panels in the order of their making, which decides who
 * answers the key; a closed panel stays in it, hidden, while a destroyed one leaves it. After
 * either, the normal panels still shown get `ResetUI`.
 */
#include "foundation/panels/panel_manager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/text_input.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/scenes/transition.h"

namespace tilva {
namespace {

// Indexed, like `layer_roots_`, by the value of `MyUILayer`, so the order must be that of the
// enum.
constexpr std::string_view kLayerNames[] = {"_meun", "_nor", "_multiple", "_mul"};
/// Width to height; just under 9:16.
constexpr float kWideScreen = 0.562f;

auto& registry = GameStatic<std::vector<PanelKind>>();

// A panel in its closing animation still counts as shown, since its object stays active until it
// is hidden.
bool IsShown(const MyUIBase* panel) { return panel && panel->object().IsActive(); }

bool IsExitPrompt(const MyUIBase& panel) {
  return panel.object().name() == panel::kExitGame || panel.object().name() == panel::kExitLevel;
}

/// Back opens the prompt, and then goes to it.
void ToggleExitPrompt(std::string_view name) {
  MyUIBase* prompt = MyUiManager::GetUI(name);
  // A prompt that is closing is shown but takes no input, so a press at that time does nothing.
  if (!IsShown(prompt)) {
    MyUiManager::OpenUI(name);
  } else if (prompt->TakesInput()) {
    prompt->Back();
  }
}

}  // namespace

// Keeps what follows the last colon: `tilva::MyUiManager` gives `MyUiManager`. Without a colon,
// `rfind` gives `npos`, which plus 1 is 0, so the whole name stays.
std::string PanelKind::ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view qualified = demangled.get();
  return std::string(qualified.substr(qualified.rfind(':') + 1));
}

MyUiManager& MyUiManager::Instance() {
  if (!action) action = KeptRoot().AddChild("MyUiManager").Add<MyUiManager>();
  return *action;
}

void MyUiManager::Discard() {
  if (action) action->object().DestroyNow();
}

void MyUiManager::OnCreate() {
  object().Add<Canvas>(Layer::kPanel);
  for (size_t i = 0; i < layer_roots_.size(); ++i)
    layer_roots_[i] = object().AddChild(kLayerNames[i]).Stretch();
  SetUICamera();
  shipei();
  ScreenResized().Connect(this, &MyUiManager::shipei);
}

void MyUiManager::Register(PanelKind kind, std::string_view name) {
  if (!name.empty()) kind.name = name;
  // A later registration under the same name replaces the earlier one.
  std::erase_if(registry, [&](const PanelKind& known) { return known.name == kind.name; });
  registry.push_back(std::move(kind));
}

const std::vector<PanelKind>& MyUiManager::Registered() { return registry; }

MyUIBase& MyUiManager::OpenUI(std::string_view name, const PanelArgs& args) {
  const auto kind = std::ranges::find(registry, name, &PanelKind::name);
  if (kind == registry.end()) Fail("there is no panel named {}", name);
  return Instance().Open(*kind, args);
}

MyUIBase& MyUiManager::Open(const PanelKind& kind, const PanelArgs& args) {
  const bool is_menu = kind.layer == MyUILayer::_meun;
  if (is_menu && lastUIBase_meun) lastUIBase_meun->Close();
  MyUIBase* panel = FindReusable(kind);
  if (panel) {
    panel->Show(args);
  } else {
    // `Make` lists the panel in `made_` before its `Open` runs, so code called from there already
    // finds it among the made ones.
    panel = &Make(kind);
    panel->Open(args);
  }
  if (is_menu) lastUIBase_meun = panel;
  return *panel;
}

// With one `_Mul` panel shown and another of its name hidden, the hidden one is returned; with
// both shown, the null makes `Open` create a third.
MyUIBase* MyUiManager::FindReusable(const PanelKind& kind) const {
  for (const auto& [panel, layer] : made_) {
    if (!panel || panel->object().name() != kind.name) continue;
    if (layer != MyUILayer::_Mul || !IsShown(panel)) return panel;
  }
  return nullptr;
}

MyUIBase& MyUiManager::Make(const PanelKind& kind) {
  Object& parent = *layer_roots_[static_cast<size_t>(kind.layer)];
  MyUIBase& panel = parent.Spawn(kind.name, [&](Object& root) -> MyUIBase& {
    MyUIBase& added = kind.add(root.Stretch());
    added.BuildView();
    return added;
  });
  made_.push_back({panel, kind.layer});
  return panel;
}

MyUIBase* MyUiManager::GetUI(std::string_view name) {
  if (!action) return nullptr;
  for (const auto& [panel, layer] : action->made_) {
    if (panel && layer != MyUILayer::_Mul && panel->object().name() == name) return panel;
  }
  return nullptr;
}

std::vector<MyUIBase*> MyUiManager::ShownPanels() {
  std::vector<MyUIBase*> shown;
  if (!action) return shown;
  for (const Made& made : action->made_) {
    if (IsShown(made.panel)) shown.push_back(made.panel);
  }
  return shown;
}

// Gives a list of its own, made of `Ref`s, so that a caller can go through it while a panel it
// calls opens or destroys others.
std::vector<Ref<MyUIBase>> MyUiManager::ShownNormalPanels() {
  std::vector<Ref<MyUIBase>> shown;
  if (!action) return shown;
  for (const auto& [panel, layer] : action->made_) {
    if (layer == MyUILayer::_nor && IsShown(panel)) shown.push_back(panel);
  }
  return shown;
}

int MyUiManager::GetUICount() { return static_cast<int>(ShownNormalPanels().size()); }

void MyUiManager::CloseUI(MyUIBase& panel) {
  // Announced before `Hide`, which a panel may override; the base's `Hide` then finds
  // `announced_in_` empty and raises nothing more.
  panel.AnnounceClosed();
  panel.Hide();
  ResetUI();
}

void MyUiManager::DesUI(MyUIBase& panel) {
  // A panel destroyed while shown is told to the pager too, or the home could never be swiped again.
  panel.AnnounceClosed();
  panel.open_ = false;
  panel.object().DestroyNow();
  // The destroyed panel's `Ref` reads as null by now, which is how its entry is found; `panel`
  // itself must not be touched any more.
  if (action) std::erase_if(action->made_, [](const Made& made) { return !made.panel; });
  ResetUI();
}

void MyUiManager::ResetUI() {
  for (const Ref<MyUIBase>& panel : ShownNormalPanels()) {
    if (panel) panel->ResetUI();
  }
}

void MyUiManager::OnUpdate() {
  // In the background, the key is meant for what covers the game.
  if (IsAppPaused()) return;
  if (!input().WentDown(Key::kEscape) || LoadingObj::instance) return;
  // A text field, or a screen of the phone's own that covers the game, takes the key for itself.
  if (!IsTyping() && !IsAppPaused()) AnswerBack();
}

void MyUiManager::AnswerBack() {
  // The panel that was made first answers, even if another lies over it.
  for (const Ref<MyUIBase>& panel : ShownNormalPanels()) {
    if (IsExitPrompt(*panel)) continue;
    if (panel->canEesClose && panel->TakesInput()) panel->Back();
    // The first panel ends the search even when it refuses the key, so no exit prompt opens over
    // it.
    return;
  }
  if (Transition::currentSceneType == SceneType::HomeMap) ToggleExitPrompt(panel::kExitGame);
  if (Transition::currentSceneType == SceneType::tilvamatch3) ToggleExitPrompt(panel::kExitLevel);
}

void MyUiManager::SetUICamera() { _Camera = Camera::Main(); }

void MyUiManager::SetCamSize(float size) {
  if (_Camera) _Camera->SetSize(size);
}

void MyUiManager::shipei() {
  // 1080 by 1920 gives 0.5625 and is fitted by height; 1080 by 2340 gives about 0.46 and is fitted
  // by width.
  object().Get<Canvas>()->SetMatch(ScreenSize().x / ScreenSize().y > kWideScreen ? 1 : 0);
}

}  // namespace tilva
