#pragma once

namespace tilva {

class MainPageAnimationShow;
class Object;

/// Lays the level map over the whole of `page`, under all that is added to the page later, and gives its
/// parts to the page's `show`.
void BuildLevelMap(Object& page, MainPageAnimationShow& show);

}  // namespace tilva
