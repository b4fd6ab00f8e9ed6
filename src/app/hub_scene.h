#pragma once

namespace tilva {

class Object;

/// The scene `HomeMap`: the tab hub, joined by the meta game's widgets.
void BuildHubScene(Object& root);

}  // namespace tilva
