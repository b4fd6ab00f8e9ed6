#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/services/services.h"

namespace tilva {

class Lifecycle;
class SceneDrawer;
struct DrawList;

/// One game, from its construction to its destruction, which resets every static. One at a time.
/// The same seed, clock and input give the same game, drawn or not.
class Engine {
 public:
  using Presenter = std::function<void(const DrawList&)>;

  Engine(const Services& services, std::uint64_t seed);
  ~Engine();

  /// Runs one frame of `kFrameSeconds`, and hands its picture to `present` if there is one.
  void Step(const Presenter& present = nullptr);
  /// The picture of things as they are now. Call `SetDrawing` beforehand, or particles and trails are
  /// missing.
  const DrawList& Draw();

 private:
  Services services_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<SceneDrawer> drawer_;
};

/// Tells every component that the app has gone to the background, or is back.
void SetAppPaused(bool paused);
bool IsAppPaused();

}  // namespace tilva
