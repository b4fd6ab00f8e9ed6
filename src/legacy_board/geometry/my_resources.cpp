/*
 * Holds the board's picture names in tables and answers lookups by index. The constructor gives
 * the sparse tables their full length with blank names, then writes the known entries over them,
 * so that an index keeps its meaning whatever gaps lie before it. The picture getters build a
 * Picture from the stored name on each call, and the template getters hand out references into
 * their lists. Both go through a shared bounds check, so an index outside a list gives an empty
 * result instead of a bad read.
 */
#include "legacy_board/geometry/my_resources.h"

#include <fmt/format.h>

#include "foundation/rewards/reward_pictures.h"

namespace tilva::legacy {
namespace {

// One more than the highest type in kObjPictures, 139. The constructor writes by type without a
// bounds check, so a picture for a higher type needs a larger count first.
constexpr int kObjSpriteCount = 140;
constexpr int kRewardTypeCount = 14;
constexpr int kObjLightCount = 7;
// The last cover written by the constructor is at 56, so this can't be lowered without writing
// past the end.
constexpr int kTopSpriteCount = 57;
/// Cover pictures by table type: the four crusts, then the lock's frame and its pictures for the letters A to
/// D (one cell, the first cell of a block of four, and the rest of a block). A curtain draws itself.
constexpr int kCrustSprites = 3;
// The frame is followed by three runs of four letters: 27 to 30, 31 to 34 and 35 to 38. They
// touch, so a fifth letter would overwrite the start of the next run unless the bases moved too.
constexpr int kLockFrameSprite = 26;
constexpr int kLockLetters = 4;
constexpr int kLockInnerSprites = 27;
constexpr int kPlainLockSprites = 31;
constexpr int kLockPartSprites = 35;
// Has to stay above the highest index in kGoalPictures, 19. Indexes 5, 9 and 20 have no picture
// there and keep a blank name.
constexpr int kR4SpriteCount = 21;

// Each entry carries its own index because the numbering has gaps; the order of the rows has no
// effect.
constexpr std::pair<int, std::string_view> kGoalPictures[] = {
    {0, "elements/plate_icon"},   {1, "elements/letter"},
    {2, "elements/pig"},          {3, "legacy/slot_box"},
    {4, "elements/crate_4"},      {6, "elements/crate_1"},
    {7, "legacy/anchor"},         {8, "elements/crusher"},
    {10, "elements/frog"},        {11, "elements/oyster_3"},
    {12, "elements/pipe_icon"},   {13, "elements/lamp_icon"},
    {14, "legacy/pan"},           {15, "elements/dynamite_icon"},
    {16, "elements/potion_icon"}, {17, "elements/oyster_1"},
    {18, "legacy/gift"},          {19, "elements/bowtie"},
};

/// Piece pictures by table type. The older board's own kinds are drawn in legacy/.
constexpr std::pair<int, std::string_view> kObjPictures[] = {
    {0, "pieces/red_piece"},
    {1, "pieces/yellow_piece"},
    {2, "pieces/blue_piece"},
    {3, "pieces/green_piece"},
    {4, "pieces/purple_piece"},
    {5, "legacy/orange_piece"},
    {6, "pieces/colour_ball"},
    {7, "home/fish/icon_0"},
    {8, "legacy/shell"},
    {9, "legacy/star_1"},
    {10, "legacy/star_2"},
    {11, "legacy/star_3"},
    {12, "legacy/star_4"},
    {13, "legacy/urchin_1"},
    {14, "legacy/urchin_2"},
    {15, "legacy/urchin_3"},
    {16, "legacy/mud_block"},
    {17, "elements/frog"},
    {18, "legacy/search_box"},
    {19, "legacy/search_box_2"},
    {20, "legacy/search_box_red"},
    {21, "legacy/search_box_yellow"},
    {22, "legacy/search_box_blue"},
    {23, "legacy/search_box_green"},
    {24, "legacy/search_box_purple"},
    {25, "legacy/blaster_box"},
    {30, "legacy/jelly_block"},
    {31, "elements/pig"},
    {32, "elements/rock_2"},
    {34, "elements/crate_3"},
    {35, "elements/crate_2"},
    {36, "elements/crate_1"},
    {37, "elements/flower_bed_2"},
    {38, "elements/flower_bed_1"},
    {40, "legacy/shell_part_1"},
    {41, "legacy/shell_part_2"},
    {42, "legacy/shell_part_3"},
    {43, "legacy/shell_part_4"},
    {44, "legacy/shell_part_5"},
    // The two-stage oyster: shut, then open on its pearl.
    {45, "elements/oyster_3"},
    {46, "elements/oyster_1"},
    // The bow tie shut; open it is at 134.
    {47, "elements/bowtie_closed"},
    {48, "legacy/gold_coin"},
    {49, "legacy/anchor"},
    {50, "legacy/barnacle_stone"},
    // The rock's first stage: also the picture of its goal.
    {51, "elements/rock_1"},
    {56, "legacy/shell_part_6"},
    {57, "legacy/shell_part_7"},
    {58, "legacy/shell_part_8"},
    {59, "legacy/shell_part_9"},
    {60, "legacy/shell_part_10"},
    {61, "elements/red_crate_1"},
    {62, "elements/yellow_crate_1"},
    {63, "elements/blue_crate_1"},
    {64, "elements/green_crate_1"},
    {65, "elements/purple_crate_1"},
    {66, "legacy/orange_crate"},
    // The colour crates as one goal.
    {67, "legacy/colour_crate"},
    // The special board objects draw themselves; these stand for them as goals and in lists.
    {110, "legacy/strawberry"},
    {111, "elements/plate_icon"},
    {112, "legacy/glass_pane_icon"},
    {113, "elements/pig"},
    {114, "elements/crate_4"},
    {115, "legacy/pan"},
    {116, "legacy/pan_copper"},
    {117, "elements/oyster_3"},
    {118, "elements/oyster_3"},
    {119, "elements/lamp_icon"},
    {120, "legacy/line_track"},
    {121, "elements/crusher"},
    {122, "legacy/line_track"},
    {123, "elements/pipe_machine"},
    {124, "legacy/slot_box"},
    {125, "elements/dynamite_icon"},
    {126, "elements/potion_icon"},
    {127, "legacy/tgh_0"},
    {128, "elements/mail_box_closed"},
    {129, "legacy/gift_box_closed"},
    {130, "elements/bowtie"},
    {131, "elements/ufo_box"},
    {132, "elements/hat_1"},
    {133, "elements/red_drill"},
    {134, "elements/bowtie_open"},
    {135, "legacy/spreader_3"},
    {136, "legacy/spread"},
    {137, "elements/grower_1"},
    {138, "pieces/colour_ball"},
    {139, "legacy/tgh_shard"},
};

}  // namespace

MyResources::MyResources() {
  floorSprites = {"board/square_light", "board/square_dark"};
  // By corner direction: left, top, right, bottom. A border piece mirrors its drawing to its corner.
  interiorEdge.assign(4, "board/frame_inner");
  // Opposite sides share a drawing: right uses the left one and bottom the top one.
  lineEdge = {"board/frame_left", "board/frame_top", "board/frame_left", "board/frame_top"};
  outSidelEdge.assign(4, "board/frame_outer");
  objSprites.assign(kObjSpriteCount, "");
  // Types without a row, such as 26 to 29, keep the blank name set above. If a type were listed
  // twice, the later row would win.
  for (const auto& [type, picture] : kObjPictures) objSprites[type] = picture;
  // Goal pictures of the kinds whose goal is not drawn as their piece.
  R4SPrites.assign(kR4SpriteCount, "");
  for (const auto& [index, picture] : kGoalPictures) R4SPrites[index] = picture;
  // Entries 0 to 5 light their colour, entry 6 any special.
  objlightSprites.assign(kObjLightCount, "board/square_lit");
  // The position is the index, so the repeated grass picture at 2 and 3 has to stay, or the ice
  // and sand entries would move down by one.
  downSprites = {"elements/jelly_icon", "elements/grass_2", "elements/grass_1", "elements/grass_1",
                 "legacy/ice_3",        "legacy/ice_2",     "legacy/ice_1",     "legacy/sand_patch"};
  // The goal of a single-goal level by its type: the under-layer, animals, shells, fish, stars, strawberries,
  // urchins and mud.
  targetSprites = {"elements/jelly_icon", "home/fish/icon_1",  "legacy/shell",    "home/fish/icon_0",
                   "legacy/star_4",       "legacy/strawberry", "legacy/urchin_1", "legacy/mud_block"};
  collectSprites = {"home/fish/icon_1", "home/fish/icon_2", "home/fish/icon_3",
                    "home/fish/icon_4", "home/fish/icon_5", "home/fish/icon_6"};
  // These lists hold one picture each, and their getters read entry 0 whatever index they are
  // passed.
  skillSprites_H = {"pieces/rocket"};
  skillSprites_V = {"pieces/rocket_vertical"};
  skillSprites_X = {"pieces/propeller"};
  skillSprites_L = {"pieces/bomb"};
  skillSprites_T = {"pieces/bomb"};
  skillSprites_L_For = {"pieces/bomb"};
  skillSprites_C = "pieces/colour_ball";
  for (int type = 0; type < kRewardTypeCount; ++type) {
    const Picture icon = MyImages::GetRewardSprite(type);
    // A type without an icon still adds an entry. Skipping it would shift the later ones, and the
    // index would no longer equal the reward type.
    rewardProps.emplace_back(icon ? icon.name() : "");
  }
  topSprites.assign(kTopSpriteCount, "");
  topSprites[0] = "legacy/honey_thin";
  topSprites[1] = "legacy/honey_thick";
  topSprites[2] = "elements/tiles";
  // Stages count from 1 but the slots from kCrustSprites, so stages 1 to 4 land on 3 to 6.
  for (int stage = 1; stage <= 4; ++stage)
    topSprites[kCrustSprites + stage - 1] = fmt::format("legacy/crust_{}", stage);
  topSprites[kLockFrameSprite] = "legacy/lock_frame";
  // One pass fills the same letter in all three runs: letter 1 is 'b' and goes to 28, 32 and 36.
  for (int letter = 0; letter < kLockLetters; ++letter) {
    const char name = static_cast<char>('a' + letter);
    topSprites[kLockInnerSprites + letter] = fmt::format("legacy/lock_inner_{}", name);
    topSprites[kPlainLockSprites + letter] = fmt::format("legacy/lock_block_{}", name);
    topSprites[kLockPartSprites + letter] = fmt::format("legacy/lock_part_{}", name);
  }
  topSprites[54] = "legacy/net";
  topSprites[55] = "elements/chain_1";
  topSprites[56] = "elements/chain_2";
  for (int digit = 0; digit <= 9; ++digit) Number09.push_back(fmt::format("legacy/digit_{}", digit));
  // Colour names in pinyin, in the order of piece types 0 to 5 in kObjPictures: red, yellow, blue,
  // green, purple, orange. The two orders have to stay matched.
  hvColorStr = {"hong", "huang", "lan", "lv", "zi", "cheng"};
}

namespace {

// The size is cast to int so that a negative index compares as negative; against the unsigned size
// it would turn into a huge number. A list that was never filled fails the check for every index.
Picture Entry(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? Picture(list[index]) : Picture();
}

const Template& TemplateEntry(const std::vector<Template>& list, int index) {
  // The result is a reference, so the empty answer must outlive the call; one static template
  // serves all lookups that miss.
  static const Template kNone;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : kNone;
}

}  // namespace

Picture MyResources::GetFloorImg(int index) const { return Entry(floorSprites, index); }
Picture MyResources::GetDownImg(int index) const { return Entry(downSprites, index); }
Picture MyResources::GetCollectImg(int index) const { return Entry(collectSprites, index); }
Picture MyResources::GetInteriorImg(int index) const { return Entry(interiorEdge, index); }
Picture MyResources::GetLineImg(int index) const { return Entry(lineEdge, index); }
Picture MyResources::GetOutSidelImg(int index) const { return Entry(outSidelEdge, index); }
Picture MyResources::GetObjImg(int index) const { return Entry(objSprites, index); }
Picture MyResources::GetObjImg_Light(int index) const {
  // Only the upper end is clamped: with seven entries, index 9 reads entry 6, while a negative
  // index passes through and gets an empty picture from Entry.
  return Entry(objlightSprites, std::min(index, static_cast<int>(objlightSprites.size()) - 1));
}
Picture MyResources::GetTopImg(int index) const { return Entry(topSprites, index); }
Picture MyResources::GetTargetSprite(int index) const { return Entry(targetSprites, index); }
Picture MyResources::GetRewardSprite(int index) const { return Entry(rewardProps, index); }
Picture MyResources::GetSkillImg_H(int) const { return Entry(skillSprites_H, 0); }
Picture MyResources::GetSkillImg_V(int) const { return Entry(skillSprites_V, 0); }
Picture MyResources::GetSkillImg_X(int) const { return Entry(skillSprites_X, 0); }
Picture MyResources::GetSkillImg_L(int) const { return Entry(skillSprites_L, 0); }
Picture MyResources::GetSkillImg_T(int) const { return Entry(skillSprites_T, 0); }
Picture MyResources::GetSkillImg_L_For(int) const { return Entry(skillSprites_L_For, 0); }
Picture MyResources::GetSkillImg_C() const { return skillSprites_C; }
Picture MyResources::GetFx_HH_Img(int) const { return Entry(skillSprites_FxHHImg, 0); }

// The first three kinds sit at their number plus one, but the fourth is at 13, so the rewards are
// listed case by case. Any other kind gives an empty picture.
Picture MyResources::GetRewardPropsSkillSprite(PropsSkillType type) const {
  switch (type) {
    case PropsSkillType::PropsSkill_0:
      return GetRewardSprite(1);
    case PropsSkillType::PropsSkill_1:
      return GetRewardSprite(2);
    case PropsSkillType::PropsSkill_2:
      return GetRewardSprite(3);
    case PropsSkillType::PropsSkill_3:
      return GetRewardSprite(13);
    default:
      return {};
  }
}

Picture MyResources::GetRewardPropsSkillSprite(PlayPropsSkillType type) const {
  const int index = static_cast<int>(type);
  // Kinds 0, 1 and 2 map to rewards 4, 5 and 6. The range is checked before adding, since kind 3
  // would otherwise show the unrelated reward 7.
  return index >= 0 && index <= 2 ? GetRewardSprite(4 + index) : Picture();
}

// The reference points into the list, or at the shared empty template, so don't keep it across a
// change to the list.
const Template& MyResources::GetObj_Anim(int index) const { return TemplateEntry(obj_Anims, index); }
const Template& MyResources::GetTop_Anim(int index) const { return TemplateEntry(top_Anims, index); }
const Template& MyResources::GetDown_Anim(int index) const { return TemplateEntry(down_Anims, index); }

const std::string& MyResources::GetHvColorStr(int type) const {
  // An unknown type falls back to entry 0, which has to exist: `at` throws on an empty list. Type
  // 3 gives "lv", and both -1 and 6 give "hong".
  return hvColorStr.at(type >= 0 && type < static_cast<int>(hvColorStr.size()) ? type : 0);
}

}  // namespace tilva::legacy
