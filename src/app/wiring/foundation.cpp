#include "app/wiring/wiring.h"

namespace tilva {

void WireFoundation() {}

}  // namespace tilva
