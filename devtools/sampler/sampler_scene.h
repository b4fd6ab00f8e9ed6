#pragma once

namespace tilva {

inline constexpr char kSamplerScene[] = "sampler";

/// Registers a scene with one of everything that the engine draws, for judging a backend by eye.
void RegisterSamplerScene();

}  // namespace tilva
