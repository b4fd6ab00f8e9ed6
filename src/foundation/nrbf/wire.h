#pragma once

#include <bit>
#include <cstdint>

#include "foundation/nrbf/graph.h"

/// The codes of the record format, shared by the reader and the writer.
namespace tilva::nrbf::wire {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from the stream as they are");

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;

/// The first byte of every record.
enum class Tag : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kClassWithMembers = 3,
  kClassWithMembersAndTypes = 5,
  kString = 6,
  kArray = 7,
  kTypedPrimitive = 8,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kShortNullRun = 13,
  kLongNullRun = 14,
  kPrimitiveList = 15,
  kObjectList = 16,
  kStringList = 17,
};

/// How the stream declares the type of a member or of an array's items.
enum class Declaration : uint8_t {
  kPrimitive,
  kString,
  kObject,
  kSystemClass,
  kClass,
  kObjectList,
  kStringList,
  kPrimitiveList,
};

/// The primitives that our classes use.
enum class Primitive : uint8_t { kBoolean = 1, kInt32 = 8, kSingle = 11 };

inline Primitive PrimitiveOf(Type::Kind kind) {
  if (kind == Type::Kind::kBool) return Primitive::kBoolean;
  return kind == Type::Kind::kInt ? Primitive::kInt32 : Primitive::kSingle;
}

enum class Shape : uint8_t {
  kSingle,
  kJagged,
  kRectangular,
  kSingleOffset,
  kJaggedOffset,
  kRectangularOffset
};

}  // namespace tilva::nrbf::wire
