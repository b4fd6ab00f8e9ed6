/*
 * Turns a graph of records into the bytes of one stream. The root goes first, under id 1. A string
 * is written where it is met, but a nested record or array leaves only a reference there and joins
 * a queue, which `Run` drains until nothing new is queued, so a deep graph needs no deep
 * recursion. Ids count up from 3 in the order in which values are met. A value that does not hold
 * its declared type throws `Error`.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <queue>

#include "foundation/nrbf/graph.h"
#include "foundation/nrbf/wire.h"

namespace tilva::nrbf {
namespace {

using wire::Declaration;
using wire::PrimitiveOf;
using wire::Tag;
using Kind = Type::Kind;

constexpr char kLibraryName[] = "Tilva, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int kRootId = 1;
constexpr int kNoHeaderId = -1;
constexpr int kLibraryId = 2;
// The short form keeps its count in one byte, so 256 nulls need the long form with its full `int`.
constexpr int kLongestShortNullRun = 255;

// The order of the tests matters: an array of records is `kClass` at any rank, and only for the
// other kinds does a rank above 1 give `kSystemClass`.
Declaration DeclarationOf(const Type& type) {
  if (type.kind == Kind::kRecord) return Declaration::kClass;
  if (type.rank > 1) return Declaration::kSystemClass;
  if (type.kind == Kind::kString) return type.rank == 0 ? Declaration::kString : Declaration::kStringList;
  return type.rank == 0 ? Declaration::kPrimitive : Declaration::kPrimitiveList;
}

// The table is indexed by the kind's number, so its order must follow `Kind`. Rank 2 puts one
// comma in the brackets, as in `System.Int32[,]`.
std::string NameOf(const Type& type) {
  constexpr const char* kSystemNames[] = {"System.Boolean", "System.Int32", "System.Single", "System.String"};
  const std::string item = type.record ? type.record->name : kSystemNames[static_cast<int>(type.kind)];
  return type.rank == 0 ? item : fmt::format("{}[{}]", item, std::string(type.rank - 1, ','));
}

template <typename T>
const T& As(const Value& value, const Type& type) {
  const T* held = std::get_if<T>(&value.data);
  if (!held) throw Error(fmt::format("a value is not the declared {}", NameOf(type)));
  return *held;
}

/// Writes a record and all that it refers to as one stream: the header and the library, the root, and then
/// each object that has been referred to, in turn.
class Writer {
 public:
  std::string Run(const Record& root) {
    Put(Tag::kHeader, kRootId, kNoHeaderId, wire::kMajorVersion, wire::kMinorVersion);
    Put(Tag::kLibrary, kLibraryId);
    PutText(kLibraryName);
    PutRecord(kRootId, root);
    for (; !waiting_.empty(); waiting_.pop()) PutObject(waiting_.front());
    Put(Tag::kEnd);
    return std::move(bytes_);
  }

 private:
  /// An object that has been referred to and is not written yet.
  struct Waiting {
    int id;
    // Points into the graph given to `Run`, which must stay unchanged until that returns.
    const Value* value;
    Type type;
  };

  // Each argument goes out at the size of its own type, a `Tag` as one byte and an `int` as four,
  // so callers cast to choose the width.
  template <typename... T>
  void Put(T... numbers) {
    (bytes_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  // The length goes first, in groups of seven bits from the lowest, with the high bit set on each
  // but the last: 300 becomes 0xAC, 0x02.
  void PutText(std::string_view text) {
    size_t rest = text.size();
    for (; rest >= 0x80; rest >>= 7) Put(static_cast<uint8_t>(rest | 0x80));
    Put(static_cast<uint8_t>(rest));
    bytes_ += text;
  }

  void PutObject(Waiting object) {
    if (object.type.rank > 0) return PutArray(object.id, As<Array>(*object.value, object.type), object.type);
    const Record& record = As<Record>(*object.value, object.type);
    if (record.type != object.type.record)
      throw Error(fmt::format("a record is not a {}", NameOf(object.type)));
    PutRecord(object.id, record);
  }

  void PutRecord(int id, const Record& record) {
    const auto& members = record.type->members;
    if (record.values.size() != members.size()) {
      throw Error(fmt::format("a {} has the wrong number of values", record.type->name));
    }
    // Only the first record of a class carries its description; later ones name that record's id
    // and go straight to their values.
    if (const auto [first, is_first] = first_instances_.try_emplace(record.type, id); is_first) {
      PutClass(id, *record.type);
    } else {
      Put(Tag::kClassWithId, id, first->second);
    }
    for (size_t i = 0; i < members.size(); ++i) PutValue(record.values[i], members[i].type);
  }

  void PutClass(int id, const Class& type) {
    Put(Tag::kClassWithMembersAndTypes, id);
    PutText(type.name);
    Put(static_cast<int>(type.members.size()));
    for (const auto& member : type.members) PutText(member.name);
    for (const auto& member : type.members) Put(DeclarationOf(member.type));
    // An `int` and a string member give the declaration bytes 0 and 1, then a single detail, the 8
    // of `kInt32`, since a string needs none.
    for (const auto& member : type.members) PutDeclarationDetails(member.type);
    Put(kLibraryId);
  }

  void PutDeclarationDetails(const Type& type) {
    const Declaration declaration = DeclarationOf(type);
    if (declaration == Declaration::kPrimitive || declaration == Declaration::kPrimitiveList) {
      Put(PrimitiveOf(type.kind));
    }
    if (declaration == Declaration::kSystemClass || declaration == Declaration::kClass) PutText(NameOf(type));
    if (declaration == Declaration::kClass) Put(kLibraryId);
  }

  void PutArray(int id, const Array& array, const Type& type) {
    // Lengths of 2 and 3 call for exactly 6 items. There must be as many lengths as the rank, so
    // `lengths[0]` exists below.
    size_t count = 1;
    for (int length : array.lengths) count *= length;
    if (std::ssize(array.lengths) != type.rank || count != array.items.size()) {
      throw Error(fmt::format("the items of a {} do not match its lengths", NameOf(type)));
    }
    if (DeclarationOf(type) == Declaration::kPrimitiveList) {
      Put(Tag::kPrimitiveList, id, array.lengths[0], PrimitiveOf(type.kind));
    } else if (DeclarationOf(type) == Declaration::kStringList) {
      Put(Tag::kStringList, id, array.lengths[0]);
    } else {
      Put(Tag::kArray, id, type.rank == 1 ? wire::Shape::kSingle : wire::Shape::kRectangular, type.rank);
      for (int length : array.lengths) Put(length);
      Put(DeclarationOf(type.Item()));
      PutDeclarationDetails(type.Item());
    }
    PutItems(array.items, type.Item());
  }

  void PutItems(const std::vector<Value>& items, const Type& type) {
    for (auto item = items.begin(); item != items.end();) {
      const int absent = std::find_if_not(item, items.end(), std::mem_fn(&Value::IsAbsent)) - item;
      // A lone null is left to `PutValue`; from two on, one record stands for the whole run, so a
      // string and 300 nulls make two records.
      if (absent < 2 || type.IsPrimitive()) {
        PutValue(*item++, type);
        continue;
      }
      if (absent <= kLongestShortNullRun) {
        Put(Tag::kShortNullRun, static_cast<uint8_t>(absent));
      } else {
        Put(Tag::kLongNullRun, absent);
      }
      item += absent;
    }
  }

  void PutValue(const Value& value, const Type& type) {
    // Primitives are handled first because they get neither a tag nor an id, and have no null
    // form.
    if (type.IsPrimitive()) return PutPrimitive(value, type);
    if (value.IsAbsent()) return Put(Tag::kNull);
    const int id = next_id_++;
    if (type.kind == Kind::kString && type.rank == 0) {
      Put(Tag::kString, id);
      PutText(As<std::string>(value, type));
    } else {
      Put(Tag::kReference, id);
      waiting_.push({id, &value, type});
    }
  }

  void PutPrimitive(const Value& value, const Type& type) {
    if (type.kind == Kind::kBool) Put(static_cast<uint8_t>(As<bool>(value, type)));
    if (type.kind == Kind::kInt) Put(As<int>(value, type));
    if (type.kind == Kind::kFloat) Put(As<float>(value, type));
  }

  std::string bytes_;
  int next_id_ = kLibraryId + 1;
  std::queue<Waiting> waiting_;
  std::map<const Class*, int> first_instances_;
};

}  // namespace

std::string Write(const Record& root) { return Writer().Run(root); }

}  // namespace tilva::nrbf
