#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/nrbf/graph.h"

namespace tilva::nrbf {

/// Specialise this to make a struct a record class:
///
///     template <>
///     struct nrbf::Layout<CollectData> {
///       static constexpr char kName[] = "CollectData";
///       static void Members(auto& self, auto member) {
///         member("id", self.id);
///         member("count", self.count);
///       }
///     };
///
/// A member is a `bool`, `int`, `float`, `std::string`, another record, or a `std::vector` or `Grid` of
/// these. Only a `std::optional` may be absent in the stream.
template <typename T>
struct Layout;

/// A rectangular array, stored column by column.
template <typename T>
struct Grid {
  Grid() = default;
  Grid(int columns, int rows) : columns(columns), rows(rows), items(static_cast<size_t>(columns) * rows) {}

  T& at(int column, int row) { return items.at(column * rows + row); }
  const T& at(int column, int row) const { return items.at(column * rows + row); }
  bool operator==(const Grid&) const = default;

  int columns = 0;
  int rows = 0;
  std::vector<T> items;
};

/// Converts between a C++ type and a graph's values. This one serves the structs that have a `Layout`.
template <typename T>
struct Codec {
  static Type Declared() {
    static const Class described = Describe();
    return {Type::Kind::kRecord, &described};
  }

  static Value Encode(const T& object) {
    Record record{Declared().record};
    Layout<T>::Members(object, [&]<typename M>(std::string_view, const M& member) {
      record.values.push_back(Codec<M>::Encode(member));
    });
    return {std::move(record)};
  }

  static T Decode(const Value& value) {
    if (value.IsAbsent()) throw Error(std::string("a required ") + Layout<T>::kName + " is absent");
    auto next = std::get<Record>(value.data).values.begin();
    T object{};
    Layout<T>::Members(object,
                       [&]<typename M>(std::string_view, M& member) { member = Codec<M>::Decode(*next++); });
    return object;
  }

 private:
  static Class Describe() {
    Class described{Layout<T>::kName};
    const T sample{};
    Layout<T>::Members(sample, [&]<typename M>(std::string_view name, const M&) {
      described.members.push_back({std::string(name), Codec<M>::Declared()});
    });
    return described;
  }
};

template <typename T, Type::Kind kKind>
struct PlainCodec {
  static Type Declared() { return {kKind}; }
  static Value Encode(const T& plain) { return {plain}; }
  static T Decode(const Value& value) {
    if (value.IsAbsent()) throw Error("a required text is absent");
    return std::get<T>(value.data);
  }
};

template <>
struct Codec<bool> : PlainCodec<bool, Type::Kind::kBool> {};
template <>
struct Codec<int> : PlainCodec<int, Type::Kind::kInt> {};
template <>
struct Codec<float> : PlainCodec<float, Type::Kind::kFloat> {};
template <>
struct Codec<std::string> : PlainCodec<std::string, Type::Kind::kString> {};

template <typename T>
struct Codec<std::optional<T>> {
  static Type Declared() { return Codec<T>::Declared(); }
  static Value Encode(const std::optional<T>& object) { return object ? Codec<T>::Encode(*object) : Value{}; }
  static std::optional<T> Decode(const Value& value) {
    if (value.IsAbsent()) return std::nullopt;
    return Codec<T>::Decode(value);
  }
};

template <typename T>
struct Codec<std::vector<T>> {
  static Type Declared() {
    const Type item = Codec<T>::Declared();
    return {item.kind, item.record, 1};
  }

  static Value Encode(const std::vector<T>& items) {
    Array array{{static_cast<int>(items.size())}};
    for (const T& item : items) array.items.push_back(Codec<T>::Encode(item));
    return {std::move(array)};
  }

  static std::vector<T> Decode(const Value& value) {
    if (value.IsAbsent()) throw Error("a required array is absent");
    std::vector<T> items;
    for (const Value& item : std::get<Array>(value.data).items) items.push_back(Codec<T>::Decode(item));
    return items;
  }
};

template <typename T>
struct Codec<Grid<T>> {
  static Type Declared() {
    const Type item = Codec<T>::Declared();
    return {item.kind, item.record, 2};
  }

  static Value Encode(const Grid<T>& grid) {
    Value value = Codec<std::vector<T>>::Encode(grid.items);
    std::get<Array>(value.data).lengths = {grid.columns, grid.rows};
    return value;
  }

  static Grid<T> Decode(const Value& value) {
    Grid<T> grid;
    grid.items = Codec<std::vector<T>>::Decode(value);
    const std::vector<int>& lengths = std::get<Array>(value.data).lengths;
    grid.columns = lengths[0];
    grid.rows = lengths[1];
    return grid;
  }
};

template <typename T>
std::string Serialize(const T& root) {
  return Write(std::get<Record>(Codec<T>::Encode(root).data));
}

/// Throws `Error` unless the bytes are a graph whose root is a `T`.
template <typename T>
T Deserialize(std::string_view bytes) {
  return Codec<T>::Decode({Read(bytes, *Codec<T>::Declared().record)});
}

}  // namespace tilva::nrbf
