/*
 * Tests the reader and writer of NRBF, the binary object format of .NET, against byte streams
 * built by hand. Small types, tied to class and member names through Layout, are written and
 * compared byte for byte, taken through round trips, read from streams laid out in other ways, and
 * read from bad or damaged ones, where an nrbf::Error is the one accepted failure. The helpers
 * compose: Field gives the bytes of a value, Record joins fields behind a tag, and Stream puts
 * header, library and end around the records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/nrbf/binding.h"
#include "foundation/tables/table_file.h"
#include "tests/support/mutations.h"

namespace tilva {
namespace {

struct Shell {
  int size = 0;
  std::optional<std::vector<int>> pearls;

  bool operator==(const Shell&) const = default;
};

struct Reef {
  float depth = 0;
  bool sunny = false;
  std::vector<std::string> names;
  nrbf::Grid<int> heights;
  nrbf::Grid<Shell> floor;
  std::vector<std::optional<Shell>> shelf;

  bool operator==(const Reef&) const = default;
};

struct Pile {
  std::vector<Shell> shells;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, so the unnamed one is
// closed first.
template <>
struct nrbf::Layout<Shell> {
  static constexpr char kName[] = "Shell";
  // The order here is the order of members in the written stream. Taking self as auto lets one
  // list serve both writing from a const object and reading.
  static void Members(auto& self, auto member) { member("size", self.size), member("pearls", self.pearls); }
};

template <>
struct nrbf::Layout<Reef> {
  static constexpr char kName[] = "Reef";
  static void Members(auto& self, auto member) {
    member("depth", self.depth), member("sunny", self.sunny), member("names", self.names);
    member("heights", self.heights), member("floor", self.floor), member("shelf", self.shelf);
  }
};

template <>
struct nrbf::Layout<Pile> {
  static constexpr char kName[] = "Pile";
  static void Members(auto& self, auto member) { member("shells", self.shells); }
};

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Streams by hand: a `char` is one byte, an `int` four, and a text has its length in front.
std::string Field(char byte) { return {byte}; }
std::string Field(int number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// One byte of length does for texts under 128 bytes; the format spreads longer lengths over
// several.
std::string Field(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }
std::string Record(int tag, auto... fields) { return (Field(static_cast<char>(tag)) + ... + Field(fields)); }

constexpr char kPrimitive = 0, kString = 1, kObject = 2, kClass = 4, kPrimitiveArray = 7, kInt32 = 8,
               kSingle = 0;
constexpr char kLibrary[] = "Tilva, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string Stream(const std::string& records, int root = 1) {
  return Record(0, root, -1, 1, 0) + Record(12, 2, kLibrary) + records + Record(11);
}
std::string Reference(int id) { return Record(9, id); }
std::string Null() { return Record(10); }
std::string PileOf(int shells) {
  return Record(5, 1, "Pile", 1, "shells", kClass, "Shell[]", 2, 2) + Reference(shells);
}
std::string ShellArray(int id, int length) { return Record(7, id, kSingle, 1, length, kClass, "Shell", 2); }
// Stops before the value of pearls, so the caller appends a reference or a null.
std::string FirstShell(int id, int size) {
  return Record(5, id, "Shell", 2, "size", "pearls", kPrimitive, kPrimitiveArray, kInt32, kInt32, 2, size);
}

Reef SampleReef() {
  Reef reef{.depth = 2.5f,
            .sunny = true,
            .names = {"", std::string(300, 'x'), "海"},
            .heights = {2, 3},
            .floor = {3, 2}};
  reef.heights.at(1, 2) = -7;
  reef.floor.at(2, 0) = {4, {{1, 2, 3}}};
  // Present but empty, which must not come back as absent.
  reef.floor.at(0, 1).pearls.emplace();
  // The filled slots leave absent runs of 1, 3 and 304; the last is too long for a count in one
  // byte. The text of 300 characters likewise needs two bytes for its length.
  reef.shelf.resize(310);
  reef.shelf[1] = reef.shelf[5] = Shell{9};
  return reef;
}

TEST(Nrbf, ATableFileIsFiveRecords) {
  EXPECT_EQ(nrbf::Serialize(MyData::DTData{"a|b"}),
            Stream(Record(5, 1, "MyData+DTData", 1, "data1", kString, 2) + Record(6, 3, "a|b")));
}

TEST(Nrbf, ObjectsAreWrittenBreadthFirstAndAClassIsDescribedOnce) {
  // The order is the pile, its array 3, shells 4 and 5, then the pearls 6. Shell 5 comes as record
  // 1, which names object 4 for its class instead of describing it again.
  EXPECT_EQ(nrbf::Serialize(Pile{{{7, {{5, 6}}}, {8}}}),
            Stream(PileOf(3) + ShellArray(3, 2) + Reference(4) + Reference(5) + FirstShell(4, 7) +
                   Reference(6) + Record(1, 5, 4, 8) + Null() + Record(15, 6, 2, kInt32, 5, 6)));
}

TEST(Nrbf, EveryKindOfValueSurvivesTheRoundTrip) {
  EXPECT_EQ(nrbf::Deserialize<Reef>(nrbf::Serialize(SampleReef())), SampleReef());
}

TEST(Nrbf, ReadsStreamsThatOtherWritersLayOutDifferently) {
  const std::string pearls = Record(15, 90, 1, kInt32, 5);
  const std::string two_references = ShellArray(3, 2) + Reference(4) + Reference(4);
  const std::pair<const char*, std::string> streams[] = {
      {"root last, one object shared",
       Stream(pearls + FirstShell(4, 7) + Reference(90) + two_references + PileOf(3))},
      {"records inline, negative ids", Stream(PileOf(3) + ShellArray(3, 2) + FirstShell(-4, 7) +
                                              Reference(90) + Record(1, -5, -4, 7) + Reference(90) + pearls)},
      {"no member types, members swapped, a late library",
       Stream(PileOf(3) + two_references + Record(12, 40, "Other") +
              Record(3, 4, "Shell", 2, "pearls", "size", 40) + Reference(90) + Field(7) + pearls)},
      {"members declared as objects, another root id",
       Stream(Record(5, 77, "Pile", 1, "shells", kObject, 2) + Reference(3) + two_references +
                  Record(5, 4, "Shell", 2, "size", "pearls", kObject, kObject, 2) + Record(8, kInt32, 7) +
                  Reference(90) + Record(7, 90, kSingle, 1, 1, kPrimitive, kInt32, 5),
              77)},
  };
  for (const auto& [layout, bytes] : streams) {
    // Each layout means the same pile: two shells of size 7 with the one pearl 5. A shared shell
    // is read as two equal values.
    EXPECT_EQ(nrbf::Deserialize<Pile>(bytes).shells, std::vector(2, Shell{7, {{5}}})) << layout;
  }
}

TEST(Nrbf, SaysWhatIsWrongWithABadStream) {
  constexpr int kMany = 2000;
  // Some 18,000 bytes in which 2000 references share one shell with 2000 pearls; as separate
  // values they would be 4 million numbers.
  std::string blow_up = PileOf(3) + FirstShell(4, 7) + Reference(5) + Record(15, 5, kMany, kInt32) +
                        std::string(kMany * sizeof(int), 0) + ShellArray(3, kMany);
  std::string nested = PileOf(3);
  // Each nested array holds the next inside it, 2000 deep.
  for (int i = 0; i < kMany; ++i) blow_up += Reference(4), nested += ShellArray(3 + i, 1);

  const std::pair<const char*, std::string> streams[] = {
      {"ends early", ""},
      {"unknown class \"Evil\"", Stream(Record(5, 1, "Evil", 0, 2))},
      {"the root has the wrong type", Stream(FirstShell(1, 7) + Null())},
      {"wrong number of members", Stream(Record(5, 1, "Pile", 0, 2))},
      {"unknown or repeated member \"size\"", Stream(Record(3, 1, "Shell", 2, "size", "size", 2))},
      {"not in the stream", Stream(PileOf(3))},
      {"contains it", Stream(PileOf(3) + ShellArray(3, 1) + Reference(3))},
      {"used twice", Stream(PileOf(1) + ShellArray(1, 0))},
      {"the length 2147483647", Stream(PileOf(3) + ShellArray(3, 0x7fffffff))},
      {"the length -1", Stream(PileOf(3) + ShellArray(3, -1))},
      {"run of absent values is too long", Stream(PileOf(3) + ShellArray(3, 1) + Record(14, 0x7fffffff))},
      {"required Shell is absent", Stream(PileOf(3) + ShellArray(3, 1) + Null())},
      {"too many values", Stream(blow_up)},
      {"nested too deeply", Stream(nested)},
  };
  for (const auto& stream : streams) {
    EXPECT_THAT([&] { nrbf::Deserialize<Pile>(stream.second); },
                ThrowsMessage<nrbf::Error>(HasSubstr(stream.first)));
  }
}

TEST(Nrbf, DamagedBytesGiveAnErrorOrAGraphThatCanBeWrittenAgain) {
  const std::string bytes = nrbf::Serialize(SampleReef());
  // The end record is the last byte, so even a cut of one byte leaves the stream unfinished.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(nrbf::Deserialize<Reef>(bytes.substr(0, length)), nrbf::Error) << length;
  }
  int accepted = 0;
  for (unsigned seed = 0; seed < 4000; ++seed) {
    Reef reef;
    // Damage may be noticed or may give another valid graph; any other kind of exception would
    // fail the test.
    try {
      reef = nrbf::Deserialize<Reef>(Mutated(bytes, seed));
    } catch (const nrbf::Error&) {
      continue;
    }
    ++accepted;
    const std::string written = nrbf::Serialize(reef);
    // Compares bytes instead of values, because damage can turn depth into NaN, which is unequal
    // to itself.
    ASSERT_EQ(nrbf::Serialize(nrbf::Deserialize<Reef>(written)), written) << seed;
  }
  // Without an accepted stream the rewriting above would have tested nothing.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace tilva
