#pragma once

#include "board/specials/skills.h"

namespace tilva {

/// An effect that does nothing but count as running until it is destroyed.
class ChangeSkill final : public Skills {};

}  // namespace tilva
