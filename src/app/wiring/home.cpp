#include "app/wiring/wiring.h"

namespace tilva {

void WireHome() {}

}  // namespace tilva
