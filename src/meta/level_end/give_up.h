#pragma once

namespace tilva {

class MyUIBase;

/// Books the level as lost, closes `panel` and shows the next gift offer, after which the lose panel follows.
void GiveUpLevel(MyUIBase& panel);

}  // namespace tilva
