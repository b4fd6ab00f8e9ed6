#include "app/wiring/wiring.h"

namespace tilva {

void WireBoard() {}

}  // namespace tilva
