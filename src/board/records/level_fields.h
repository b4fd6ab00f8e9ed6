/*
 * Lists the fields of each level record once, as pairs of name and member, for whatever has to
 * walk over them. A caller passes a record and a callback to `Layout<Record>::Members`, which
 * calls back for each field in turn. The text reader's `ApplySettings` finds fields by name in
 * this way, so a field left out here cannot be set from a level source.
 */
#pragma once

#include "board/records/level_data.h"

// The members of each record, in the order of the file. Level sources go through the same lists, so that no
// field can be known to only one of the two formats.
namespace tilva::nrbf {

// `TILVA_FIELD(id)` becomes `member("id", self.id)`. The name is the member's own spelling, so
// renaming a member also changes the name that the formats see.
#define TILVA_FIELD(name) member(#name, self.name)

template <>
struct Layout<GeneratorData> {
  static constexpr char kName[] = "GeneratorData";
  // `auto&` takes a const record as well as a mutable one, so one list can serve both reading and
  // writing.
  static void Members(auto& self, auto member) {
    TILVA_FIELD(id), TILVA_FIELD(fixedGenerate), TILVA_FIELD(fixedTargetCount);
  }
};

template <>
struct Layout<GenerateListData> {
  static constexpr char kName[] = "GenerateListData";
  static void Members(auto& self, auto member) {
    TILVA_FIELD(list), TILVA_FIELD(form), TILVA_FIELD(loop), TILVA_FIELD(once);
  }
};

template <>
struct Layout<CellData> {
  static constexpr char kName[] = "CellData";
  static void Members(auto& self, auto member) {
    // The callback gets each member as it is, here an int, a nested record and an optional, and so
    // has to compile for all of them.
    TILVA_FIELD(type), TILVA_FIELD(generatorData), TILVA_FIELD(generateListData);
  }
};

template <>
struct Layout<BlockDtat> {
  // A literal of its own: renaming the struct would not change it.
  static constexpr char kName[] = "BlockDtat";
  static void Members(auto& self, auto member) {
    TILVA_FIELD(x), TILVA_FIELD(y), TILVA_FIELD(id), TILVA_FIELD(form);
    TILVA_FIELD(w), TILVA_FIELD(h), TILVA_FIELD(l), TILVA_FIELD(priority);
  }
};

template <>
struct Layout<CollectData> {
  static constexpr char kName[] = "CollectData";
  static void Members(auto& self, auto member) { TILVA_FIELD(id), TILVA_FIELD(count); }
};

template <>
struct Layout<FallData> {
  static constexpr char kName[] = "FallData";
  static void Members(auto& self, auto member) { TILVA_FIELD(id), TILVA_FIELD(pro); }
};

template <>
struct Layout<BuildData> {
  static constexpr char kName[] = "BuildData";
  static void Members(auto& self, auto member) {
    TILVA_FIELD(id), TILVA_FIELD(hp), TILVA_FIELD(x), TILVA_FIELD(y);
  }
};

template <>
struct Layout<LevelData> {
  static constexpr char kName[] = "LevelData";
  static void Members(auto& self, auto member) {
    // Commas and semicolons both keep the calls in the order written, so the line breaks have no
    // meaning; moving a field to another place does.
    TILVA_FIELD(x), TILVA_FIELD(y), TILVA_FIELD(cellDatas), TILVA_FIELD(cellFixedCounts);
    TILVA_FIELD(blockData), TILVA_FIELD(topData), TILVA_FIELD(bottomData);
    TILVA_FIELD(controls), TILVA_FIELD(collects), TILVA_FIELD(levelTime);
    TILVA_FIELD(oldskillx), TILVA_FIELD(oldskillv), TILVA_FIELD(oldskillh), TILVA_FIELD(oldskillt);
    TILVA_FIELD(oldskillC), TILVA_FIELD(oldskillcc), TILVA_FIELD(oldskillp), TILVA_FIELD(oldcrushp);
    TILVA_FIELD(redProbability), TILVA_FIELD(greenProbability), TILVA_FIELD(blueProbability);
    TILVA_FIELD(yellowProbability), TILVA_FIELD(purpleProbability), TILVA_FIELD(coinProbability);
    TILVA_FIELD(eggProbability), TILVA_FIELD(clearProbability), TILVA_FIELD(skillProbability);
    TILVA_FIELD(airplaneProbability), TILVA_FIELD(rocketHProbability), TILVA_FIELD(rocketVProbability);
    TILVA_FIELD(bombProbability), TILVA_FIELD(ballProbability);
    TILVA_FIELD(k), TILVA_FIELD(pn), TILVA_FIELD(px), TILVA_FIELD(p1), TILVA_FIELD(p2),
        TILVA_FIELD(lastCount);
    TILVA_FIELD(fallDatas), TILVA_FIELD(buildLevel), TILVA_FIELD(builds);
  }
};

#undef TILVA_FIELD

}  // namespace tilva::nrbf
