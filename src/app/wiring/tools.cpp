#include "app/wiring/wiring.h"
#include "foundation/panels/panel_manager.h"
#include "tools/debug/debug_panel.h"

namespace tilva {

void WireTools() { MyUiManager::Register<DebugPanel>(); }

}  // namespace tilva
