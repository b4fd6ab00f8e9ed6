#include "engine/core/ref.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace tilva {
namespace {

struct Generations {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> free;
};

// Never freed: entities in static storage expire after every other static has gone.
Generations& generations() {
  static Generations& pool = *new Generations;
  return pool;
}

}  // namespace

Entity::Entity() {
  Generations& pool = generations();
  if (pool.free.empty()) {
    generation_ = &pool.all.emplace_back();
  } else {
    generation_ = pool.free.back();
    pool.free.pop_back();
  }
}

void Entity::Expire() {
  if (IsGone()) return;
  ++*generation_;
  generations().free.push_back(std::exchange(generation_, nullptr));
}

void FailOnAbsentRef() { Fail("used a reference whose target is absent"); }

}  // namespace tilva
