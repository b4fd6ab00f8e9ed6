/*
 * Turns the flat object table from `ParseStream` into a tree of values that fits the root class.
 * `Read` starts at the root's reference; `Resolve` follows a reference and `ResolveObject` checks
 * what it finds, calling `Resolve` again for each item or member. The counters and the path last
 * for one `Read`, so the limits hold for the whole tree.
 */
#include <fmt/format.h>

#include <algorithm>

#include "foundation/nrbf/graph.h"
#include "foundation/nrbf/stream.h"

namespace tilva::nrbf {
namespace {

using Kind = Type::Kind;

/// Follows a stream's references from its root and checks every value against its declared type.
class Resolver {
 public:
  explicit Resolver(const Stream& stream) : stream_(stream) {}

  /// `place` names the member that holds the value.
  Value Resolve(const Stream::Slot& slot, const Type& type, std::string_view place) {
    // Shared objects are copied, so a small stream could otherwise grow without bound.
    if (++values_ > kMostValues) Fail(place, "holds too many values");
    // A primitive sits in the slot itself and may not be absent: an empty slot fails here as a
    // wrong type. Texts, records and arrays may be absent, and the caller decides whether that is
    // allowed.
    if (type.IsPrimitive()) return ResolvePrimitive(slot, type.kind, place);
    if (std::holds_alternative<std::monostate>(slot)) return {};

    const int id = As<Stream::Reference>(slot, place).id;
    const auto object = stream_.objects.find(id);
    if (object == stream_.objects.end()) Fail(place, "refers to an object that is not in the stream");
    // `path_` holds only the objects being resolved right now. Two members may therefore share an
    // object, but a loop such as 1 to 2 to 1 fails instead of recursing without end.
    if (std::ranges::count(path_, id) > 0) Fail(place, "refers to an object that contains it");
    if (std::ssize(path_) > kDeepestNesting) Fail(place, "is nested too deeply");
    path_.push_back(id);
    Value value = ResolveObject(object->second, type, place);
    path_.pop_back();
    return value;
  }

 private:
  [[noreturn]] static void Fail(std::string_view place, std::string_view problem) {
    throw Error(fmt::format("{} {}", place, problem));
  }

  template <typename T>
  static T As(const Stream::Slot& slot, std::string_view place) {
    if (!std::holds_alternative<T>(slot)) Fail(place, "has the wrong type");
    return std::get<T>(slot);
  }

  static Value ResolvePrimitive(const Stream::Slot& slot, Kind kind, std::string_view place) {
    if (kind == Kind::kBool) return {As<bool>(slot, place)};
    if (kind == Kind::kInt) return {As<int>(slot, place)};
    return {As<float>(slot, place)};
  }

  Value ResolveObject(const Stream::Object& object, const Type& type, std::string_view place) {
    const Class* expected = type.rank == 0 ? type.record : nullptr;
    // A text has neither class nor lengths, a record has a class, and an array has one length for
    // each dimension. Classes are compared by address.
    if (object.type != expected || std::ssize(object.lengths) != type.rank) Fail(place, "has the wrong type");

    if (type.rank > 0) {
      Array array{object.lengths};
      for (const auto& slot : object.slots) array.items.push_back(Resolve(slot, type.Item(), place));
      return {std::move(array)};
    }
    if (object.type) {
      Record record{object.type};
      // The parser has put the slots in class order, one for each member, so the iterator cannot
      // run past the end.
      auto slot = object.slots.begin();
      for (const auto& member : object.type->members) {
        record.values.push_back(Resolve(*slot++, member.type, member.name));
      }
      return {std::move(record)};
    }
    // Counted for each copy: a text of 1000 bytes referred to 50 times costs 50,000.
    text_bytes_ += object.text.size();
    if (text_bytes_ > kMostBytes) Fail(place, "holds too much text");
    return {std::string(object.text)};
  }

  const Stream& stream_;
  std::vector<int> path_;
  size_t values_ = 0;
  size_t text_bytes_ = 0;
};

}  // namespace

Record Read(std::string_view bytes, const Class& root) {
  const Stream stream = ParseStream(bytes, root);
  Value value =
      Resolver(stream).Resolve(Stream::Reference{stream.root_id}, {Kind::kRecord, &root}, "the root");
  return std::get<Record>(std::move(value.data));
}

}  // namespace tilva::nrbf
