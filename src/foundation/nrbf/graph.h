#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the MS-NRBF record format, in which tables and levels are packaged.
/// `binding.h` reads and writes plain structs through these.
namespace tilva::nrbf {

/// Bytes that are not a graph of the expected classes, or a graph that does not fit its classes.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Class;
struct Value;

/// The declared type of a member.
struct Type {
  enum class Kind { kBool, kInt, kFloat, kString, kRecord };

  Kind kind = Kind::kInt;
  /// The class of a `kRecord`.
  const Class* record = nullptr;
  /// 0 for one value, 1 for an array of them, 2 for a rectangular grid.
  int rank = 0;

  Type Item() const { return {kind, record, 0}; }
  bool IsPrimitive() const { return rank == 0 && kind != Kind::kString && kind != Kind::kRecord; }
};

/// A record class: its name and its members in the order in which they are written.
struct Class {
  struct Member {
    std::string name;
    Type type;
  };

  std::string name;
  std::vector<Member> members;
};

/// An instance of a class, with one value for each member.
struct Record {
  const Class* type = nullptr;
  std::vector<Value> values;
};

/// An array with one length for each dimension; the last index runs fastest.
struct Array {
  std::vector<int> lengths;
  std::vector<Value> items;
};

/// What a member or an item holds; `std::monostate` is an absent object.
struct Value {
  std::variant<std::monostate, bool, int, float, std::string, Record, Array> data;

  bool IsAbsent() const { return std::holds_alternative<std::monostate>(data); }
};

/// Reads a stream whose root is a `root`. Only classes that `root` can refer to are accepted, and every value
/// of the result has its declared type. An object that is referred to twice is copied. Throws `Error`.
Record Read(std::string_view bytes, const Class& root);

/// Writes `root` and all that it holds, breadth first. Throws `Error` when a value is not of its declared
/// type.
std::string Write(const Record& root);

}  // namespace tilva::nrbf
