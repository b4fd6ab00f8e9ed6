#pragma once

#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/nrbf/graph.h"

namespace tilva::nrbf {

/// Limits far above any table or level, which keep a hostile stream from exhausting memory or the stack.
inline constexpr size_t kMostValues = 1 << 18;
inline constexpr size_t kMostBytes = 32 << 20;
inline constexpr int kDeepestNesting = 32;

/// The objects of a stream as they stand in it, still referring to each other by id.
struct Stream {
  struct Reference {
    int id;
  };
  using Slot = std::variant<std::monostate, bool, int, float, Reference>;

  /// A record when it has a class, an array when it has lengths, else a text.
  struct Object {
    const Class* type = nullptr;
    std::vector<int> lengths;
    /// A record's values in its class's order, or an array's items.
    std::vector<Slot> slots;
    std::string_view text;
  };

  int root_id = 0;
  std::map<int, Object> objects;
};

/// Splits bytes, which must outlive the result, into their objects. Throws `Error`.
Stream ParseStream(std::string_view bytes, const Class& root);

}  // namespace tilva::nrbf
