#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "legacy_board/fx/fx_templates.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// The removal particles of plain pieces, made ahead and reused oldest first. Objects are never destroyed.
class fxpool final : public Component, public LevelPart<fxpool> {
 public:
  static constexpr int kInitialCapacity = 10;

  fxpool(Object& parent, Template particle) : fxParent(parent), fxobj1(particle) {}

  void init(const Template& obj, int initialCapacity);
  /// The oldest free one, or a new one when none is free, shown at the world position `objPosition`.
  Object& GetObjFromPool(Vec2 objPosition, std::string_view name);
  void Recycle(Object& obj);

  int FreeCount() const { return static_cast<int>(pool.size()); }

  Ref<Object> fxParent;
  Template fxobj1;

 private:
  void OnCreate() override;
  Object& Make(const Template& obj);

  std::deque<Ref<Object>> pool;
};

inline constexpr int kParticleColours = 5;

/// One removal particle, with a burst for each of the five colours.
class objparticle final : public Component {
 public:
  explicit objparticle(std::vector<Ref<Object>> bursts) : blast_partx(std::move(bursts)) {}

  void hideall();
  /// Shows and plays the burst of `color` alone.
  void InitColor(int color);

  std::vector<Ref<Object>> blast_partx;
};

}  // namespace tilva::legacy
