#include "app/wiring/wiring.h"

namespace tilva {

void WireEffects() {}

}  // namespace tilva
