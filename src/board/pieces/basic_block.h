#pragma once

#include "board/pieces/gravity_block.h"
#include "engine/core/color.h"
#include "engine/draw/particles.h"

namespace tilva {

/// The bubbles that rise where a colour piece is cleared; the older board's pieces rise in them too.
inline constexpr ParticleStyle kPieceBubbles{.picture = "effects/bubble",
                                             .burst = 5,
                                             .area = {50, 50},
                                             .life = {.5f, .9f},
                                             .size = {16, 38},
                                             .speed = {60, 200},
                                             .gravity = {0, 420},
                                             .drag = 3,
                                             .sway = 6};

/// One of the five colour pieces.
class BasicBlock final : public GravityBlock {
 public:
  explicit BasicBlock(const PieceKind& kind);

  void Init() override;
  void Triggered() override;
  void TriggerToDestroy() override { Triggered(); }
  /// Also counts it for a curtain, a drill or a goal, unless a match has done so. Harmless twice.
  void Destroy() override;
  /// Runs the match test at its square.
  bool MoveEnd(bool change) override;
  void ToDown() override;
  void EndDrop() override;
  void ToPool() override { MarkForPool(); }
  void ToPoolTimeEnd() override;
  void ResetUse() override;
  void ResetAwake() override;

  /// Hits the under-layer of its square.
  void TriggerCell();
  void Matched() { match = true; }
  void OffDebris() { onDebris = false; }

  /// `state` is "Prompt_Up", "Prompt_Down", "Prompt_Left" or "Prompt_Right".
  void PlayPrompt(std::string_view state) { Animate(state); }
  void StopPrompt();
  /// A colour ball has chosen it.
  void PlayBallCelected();
  void StopBallCelected();

 private:
  void ShowBreaking() const;

  Ref<Object> SelectAni;
  bool onDebris = true;
  /// Removed by a larger match, whose own effects replace the ring and the sound.
  bool match = false;
};

/// The hue of the colour `id` (1 to 5), for whatever is tinted like it.
Color TintOfColour(int id);

}  // namespace tilva
