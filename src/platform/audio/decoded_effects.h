#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace tilva {

/// The sound effects that have been decoded for the mixer, each let go of once it has not been played for a
/// while: the effects of a panel take memory while it is open and soon after, not for the rest of the game.
/// A wave file is decoded again in a fraction of a millisecond, so its next play is not late.
class DecodedEffects {
 public:
  /// Null if there is no such clip, or it cannot be decoded.
  using Decode = std::function<Mix_Chunk*(std::string_view clip)>;

  explicit DecodedEffects(Decode decode) : decode_(std::move(decode)) {}

  /// The clip's sound, decoded first if it is not kept, and noted as played in this frame. Null if there is
  /// none; a clip that could not be decoded is not tried again.
  Mix_Chunk* Played(std::string_view clip);
  /// The clip's sound, if it is kept.
  Mix_Chunk* Kept(std::string_view clip) const;
  /// Lets go of every sound that no channel is playing and that has not been played for `frames`.
  void LetGoOfUnplayed(std::int64_t frames);
  /// Lets go of every sound.
  void Clear() { effects_.clear(); }

  /// How many sounds are decoded and kept.
  int kept_count() const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Effect {
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    bool is_missing = false;
    std::int64_t played_in_frame = 0;
  };

  Decode decode_;
  std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace tilva
