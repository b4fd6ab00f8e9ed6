#include "app/wiring/wiring.h"

namespace tilva {

void WireMeta() {}

}  // namespace tilva
