#include "app/wiring/wiring.h"

namespace tilva {

void WireLevel() {}

}  // namespace tilva
