/*
 * Parses the bytes of a stream into a flat table of objects by id, whose slots hold primitives,
 * references or nothing. The constructor of `Parser` gathers the classes that may occur; `Run`
 * then reads the header and the records up to the end tag. `ReadObject`, `ReadContents` and
 * `ReadValues` call each other for nested objects, each of which goes into the table and leaves a
 * reference in its parent's slot. References are not followed here, since their objects may come
 * later in the stream.
 */
#include "foundation/nrbf/stream.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

#include "foundation/nrbf/wire.h"

namespace tilva::nrbf {
namespace {

using wire::Declaration;
using wire::Primitive;
using wire::Shape;
using wire::Tag;
using Slot = Stream::Slot;

constexpr int kHighestRank = 2;
constexpr size_t kLongestQuote = 60;

/// A name from the stream, made fit for an error message.
std::string Quote(std::string_view name) {
  std::string shown(name.substr(0, kLongestQuote));
  // Where `char` is signed, bytes above 0x7f are negative and fail the first test; elsewhere the
  // second catches them. Either way they show as "?".
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  return '"' + shown + '"';
}

/// Reads the objects of a stream into a `Stream`. It fails at the first byte that fits neither the format nor
/// the classes that the root class leads to.
class Parser {
 public:
  Parser(std::string_view bytes, const Class& root) : bytes_(bytes) { Learn(root); }

  Stream Run() {
    if (bytes_.size() > kMostBytes) Fail("the stream is too large");
    ReadHeader();
    for (Tag tag = NextTag(); tag != Tag::kEnd; tag = NextTag()) ReadObject(tag, 0);
    return std::move(stream_);
  }

 private:
  /// How one value is stored: as a bare primitive or, when empty, as a record of its own.
  using Storage = std::optional<Primitive>;

  /// A class as this stream lays it out.
  struct ClassLayout {
    const Class* type;
    /// For each stored member, its position in the class.
    std::vector<size_t> positions;
    // Runs parallel to `positions`: entry i tells how the i-th stored member is read.
    std::vector<Storage> storage;
  };

  [[noreturn]] void Fail(std::string_view problem) const {
    throw Error(fmt::format("{} (at byte {})", problem, position_));
  }

  void Learn(const Class& type) {
    // Stopping at a known name also ends the recursion for classes that refer to themselves. The
    // map keeps views of the names and pointers to the classes, so these must outlive the parser.
    if (!known_.emplace(type.name, &type).second) return;
    for (const auto& member : type.members) {
      if (member.type.record) Learn(*member.type.record);
    }
  }

  std::string_view TakeBytes(size_t count) {
    // Compares with what is left, because `position_ + count` could overflow, while `position_` is
    // at most the size and the subtraction cannot wrap.
    if (count > bytes_.size() - position_) Fail("the stream ends early");
    position_ += count;
    return bytes_.substr(position_ - count, count);
  }

  template <typename T>
  T Take() {
    T number;
    // Copied because a number may lie at any alignment. The bytes are taken in the machine's
    // order, and the format is little-endian, so the host must be too.
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::string_view TakeText() {
    constexpr int kMostLengthBits = 35;
    uint64_t length = 0;
    // Each byte gives seven bits, lowest first, and its top bit says that another follows. The
    // bytes 0xac 0x02 give 44 + (2 << 7) = 300. Five bytes are the most that are read.
    for (int shift = 0; shift < kMostLengthBits; shift += 7) {
      const uint64_t byte = Take<uint8_t>();
      length |= (byte & 0x7f) << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
    Fail("a text's length does not end");
  }

  void ReadHeader() {
    if (Take<Tag>() != Tag::kHeader) Fail("the stream has no header");
    stream_.root_id = Take<int>();
    Take<int>();  // The header id matters only to remote calls.
    if (Take<int>() != wire::kMajorVersion || Take<int>() != wire::kMinorVersion)
      Fail("unknown format version");
  }

  /// The next record's tag, past any libraries. Their names do not matter: classes are known by their own.
  Tag NextTag() {
    Tag tag = Take<Tag>();
    for (; tag == Tag::kLibrary; tag = Take<Tag>()) {
      libraries_.insert(Take<int>());
      TakeText();
    }
    return tag;
  }

  void ReadLibraryId() {
    if (!libraries_.contains(Take<int>())) Fail("a class names an undeclared library");
  }

  Stream::Reference ReadObject(Tag tag, int depth) {
    if (depth > kDeepestNesting) Fail("objects are nested too deeply");
    Spend(1);
    const int id = Take<int>();
    // The contents are read in full before the object is entered, so nested objects enter the
    // table before their parent. A repeated id is noticed only then.
    if (!stream_.objects.emplace(id, ReadContents(tag, id, depth)).second) {
      Fail(fmt::format("object id {} is used twice", id));
    }
    return {id};
  }

  Stream::Object ReadContents(Tag tag, int id, int depth) {
    switch (tag) {
      case Tag::kString:
        return {.text = TakeText()};
      case Tag::kClassWithMembers:
      case Tag::kClassWithMembersAndTypes:
        // The layout is stored before the values are read, so that records nested in this one can
        // already take their class from it. Nested classes add more layouts meanwhile; the
        // reference stays valid because a `std::map` does not move its elements.
        return ReadRecord(layouts_.emplace(id, ReadClass(tag)).first->second, depth);
      case Tag::kClassWithId:
        return ReadRecord(EarlierLayout(Take<int>()), depth);
      case Tag::kPrimitiveList: {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated and the length comes before the item type.
        const int length = Take<int>();
        return ReadItems({length}, Take<Primitive>(), depth);
      }
      case Tag::kObjectList:
      case Tag::kStringList:
        return ReadItems({Take<int>()}, std::nullopt, depth);
      case Tag::kArray:
        return ReadArray(depth);
      default:
        Fail(fmt::format("unexpected record type {}", static_cast<int>(tag)));
    }
  }

  const ClassLayout& EarlierLayout(int id) const {
    const auto layout = layouts_.find(id);
    if (layout == layouts_.end()) Fail("a record takes its class from an object that has none");
    return layout->second;
  }

  ClassLayout ReadClass(Tag tag) {
    const std::string_view name = TakeText();
    const auto known = known_.find(name);
    if (known == known_.end()) Fail("unknown class " + Quote(name));
    const Class& type = *known->second;
    ClassLayout layout{&type, ReadMemberNames(type)};
    if (tag == Tag::kClassWithMembersAndTypes) {
      // `TakeBytes` runs once, so all the declaration bytes are taken before `ReadStorage` reads
      // the details that follow them as a block.
      for (char declaration : TakeBytes(type.members.size())) {
        layout.storage.push_back(ReadStorage(static_cast<Declaration>(declaration)));
      }
    } else {
      // This tag brings no types, so the storage follows from the types that the class declares.
      for (size_t position : layout.positions)
        layout.storage.push_back(StorageOf(type.members[position].type));
    }
    ReadLibraryId();
    return layout;
  }

  std::vector<size_t> ReadMemberNames(const Class& type) {
    if (Take<int>() != std::ssize(type.members)) Fail(type.name + " has the wrong number of members");
    std::vector<size_t> positions;
    while (positions.size() < type.members.size()) {
      const std::string_view name = TakeText();
      const size_t position =
          std::ranges::find(type.members, name, &Class::Member::name) - type.members.begin();
      // With the right count, no unknown name and no repeat, the positions are a permutation of
      // the class's members, so `ReadRecord` fills every slot.
      if (position == type.members.size() || std::ranges::count(positions, position) > 0) {
        Fail(type.name + " has an unknown or repeated member " + Quote(name));
      }
      positions.push_back(position);
    }
    return positions;
  }

  static Storage StorageOf(const Type& type) {
    if (!type.IsPrimitive()) return std::nullopt;
    return wire::PrimitiveOf(type.kind);
  }

  /// Reads the details of a declared type. Only primitives need them; any other value says what it is itself.
  Storage ReadStorage(Declaration declaration) {
    if (declaration > Declaration::kPrimitiveList) Fail("unknown kind of type");
    if (declaration == Declaration::kPrimitive) return Take<Primitive>();
    // The item type is dropped, but its byte must be taken or all later reads would be off by one.
    if (declaration == Declaration::kPrimitiveList) Take<Primitive>();
    if (declaration == Declaration::kSystemClass || declaration == Declaration::kClass) TakeText();
    if (declaration == Declaration::kClass) ReadLibraryId();
    return std::nullopt;
  }

  Stream::Object ReadRecord(const ClassLayout& layout, int depth) {
    const size_t count = layout.positions.size();
    Spend(count);
    std::vector<Slot> stored;
    while (stored.size() < count) ReadValues(layout.storage[stored.size()], count, depth, stored);
    Stream::Object record{.type = layout.type, .slots = std::vector<Slot>(count)};
    // Puts the values into class order. If the class has `id`, `count` and the stream stores
    // `count`, `id`, the positions are {1, 0}, and stored values 5, 9 become slots 9, 5.
    for (size_t i = 0; i < count; ++i) record.slots[layout.positions[i]] = stored[i];
    return record;
  }

  Stream::Object ReadArray(int depth) {
    const Shape shape = Take<Shape>();
    const int rank = Take<int>();
    // The rank is checked before it sizes the vector of lengths.
    if (shape > Shape::kRectangularOffset || rank < 1 || rank > kHighestRank) Fail("unsupported array shape");
    std::vector<int> lengths(rank);
    for (int& length : lengths) length = Take<int>();
    // Only shapes from `kSingleOffset` on store a lower bound for each dimension, so this relies
    // on the order of the enumerators.
    for (int i = 0; shape >= Shape::kSingleOffset && i < rank; ++i) {
      if (Take<int>() != 0) Fail("an array does not start at index 0");
    }
    return ReadItems(std::move(lengths), ReadStorage(Take<Declaration>()), depth);
  }

  Stream::Object ReadItems(std::vector<int> lengths, Storage storage, int depth) {
    uint64_t count = 1;
    for (int length : lengths) {
      // The cast turns a negative length into a huge one, so one test rejects both. The product of
      // two `int` lengths fits in 64 bits.
      if (static_cast<size_t>(length) > kMostValues) Fail(fmt::format("an array has the length {}", length));
      count *= length;
    }
    // Paid before any slot is made, because a null run of a few bytes can stand for a great many
    // slots.
    Spend(count);
    Stream::Object array{.lengths = std::move(lengths)};
    while (array.slots.size() < count) ReadValues(storage, count, depth, array.slots);
    return array;
  }

  /// Appends the next value, or a whole run of absent ones, to `slots`, which is to hold `total`.
  void ReadValues(Storage storage, size_t total, int depth, std::vector<Slot>& slots) {
    if (storage) return slots.push_back(ReadPrimitive(*storage));
    // Anything that is not a bare primitive begins with a tag, and libraries may be declared just
    // before it.
    switch (const Tag tag = NextTag()) {
      case Tag::kTypedPrimitive:
        return slots.push_back(ReadPrimitive(Take<Primitive>()));
      case Tag::kReference:
        return slots.push_back(Stream::Reference{Take<int>()});
      case Tag::kNull:
        return AppendAbsent(1, total, slots);
      case Tag::kShortNullRun:
        return AppendAbsent(Take<uint8_t>(), total, slots);
      case Tag::kLongNullRun:
        return AppendAbsent(Take<uint32_t>(), total, slots);
      default:
        return slots.push_back(ReadObject(tag, depth + 1));
    }
  }

  void AppendAbsent(size_t count, size_t total, std::vector<Slot>& slots) const {
    // Both callers loop only while `slots` is shorter than `total`, so the subtraction cannot
    // wrap. With 3 of 10 slots filled, a run of 7 fits and one of 8 fails.
    if (count > total - slots.size()) Fail("a run of absent values is too long");
    slots.resize(slots.size() + count);
  }

  Slot ReadPrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::kBoolean:
        return Take<uint8_t>() != 0;
      case Primitive::kInt32:
        return Take<int>();
      case Primitive::kSingle:
        return Take<float>();
    }
    // Reached when the byte from the stream matches none of the enumerators above.
    Fail(fmt::format("unexpected primitive type {}", static_cast<int>(primitive)));
  }

  void Spend(uint64_t values) {
    // Tested before subtracting, as the unsigned budget would wrap. It is shared by all objects of
    // the stream.
    if (values > values_left_) Fail("the stream holds too many values");
    values_left_ -= values;
  }

  std::string_view bytes_;
  size_t position_ = 0;
  size_t values_left_ = kMostValues;
  std::map<std::string_view, const Class*> known_;
  std::set<int> libraries_;
  std::map<int, ClassLayout> layouts_;
  Stream stream_;
};

}  // namespace

// The result holds views into `bytes` and pointers to the classes under `root`, so both must
// outlive it.
Stream ParseStream(std::string_view bytes, const Class& root) { return Parser(bytes, root).Run(); }

}  // namespace tilva::nrbf
