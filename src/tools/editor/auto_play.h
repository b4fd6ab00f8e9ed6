#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_static.h"
#include "engine/services/images.h"

namespace tilva {

class Block;
class CellMatrix;
class GameEditor;
class Toggle;

/// Plays the editor's test play by force, a pass of hits every 1.5 s, and walks on from level to level. A
/// level still unsolved after its passes is reported, with a picture of the screen in the data folder.
class Editor_AutoPLay final : public Component {
 public:
  static constexpr float kPassInterval = 1.5f;
  static constexpr float kFirstWait = 0.3f;
  static constexpr int kSetMax = 21;
  /// A wait never ends at 0, which would switch the tester off, however long a frame.
  static constexpr float kLeastWait = 1e-3f;
  /// A wait this close to its end is over.
  static constexpr float kWaitTolerance = 1e-4f;

  static inline Ref<Editor_AutoPLay> self;

  /// What takes the picture of the screen; none where there is no screen.
  using Capture = std::function<std::optional<Bitmap>()>;
  static Capture& ScreenCapture();
  /// The game's data folder, where the pictures go; none are taken while it is empty.
  static inline std::string& persistentDataPath = GameStatic(std::string());

  void ChangeOn(bool state) { on = state; }
  /// One pass: every square's cover, or else its piece and its under-layer, takes a hit.
  void Bomb();

  bool on = false;
  float wait = kFirstWait;
  int max = kSetMax;
  int setMax = kSetMax;
  std::vector<Ref<Block>> triggereds;
  bool capture = false;
  std::string fileName;
  std::string filePath;
  /// The switch that turns it on, which it turns off after the last level file.
  Ref<Toggle> toggle;

 private:
  void OnCreate() override { self = this; }
  void OnUpdate() override;
  Sequence SaveCustomCenter01();
  /// The next level that has a file, in test play; after the last, the tester stops on the last.
  void WalkOn(GameEditor& editor);
  void Hit(Block& piece);
  void HitUnder(Block* under);
};

}  // namespace tilva
