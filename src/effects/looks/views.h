#pragma once

#include <string_view>

namespace tilva {

class Object;
class Particles;
class Rig;

/// The body of an effect, on a child of its own: a rig of content/animation/effects/ that plays `clip` once
/// and, if it has one, its clip "idle" all the while. It is drawn over the debris that it causes.
Rig& AddView(Object& effect, std::string_view rig, std::string_view clip);

/// The bubbles that a moving effect leaves behind.
Particles& AddWake(Object& effect, float bubbles_per_second);
/// Lets the bubbles of an effect that is ending rise and fade in their own time.
void LeaveBehind(Particles& wake);

}  // namespace tilva
