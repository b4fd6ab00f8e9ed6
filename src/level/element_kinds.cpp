/*
 * Holds the fixed table that describes the board's elements: one row ties a BlockType to its art,
 * size, hit points, propeller priority and the function that makes its block. Families of
 * near-identical pieces get their rows from small constexpr helpers, so their shared values stand
 * in one place. The table is built at compile time, and a static_assert compares it with the enum.
 * The rest of the program sees it only through the span from ElementKinds. A new kind needs a row
 * here, or an entry among the unmade numbers.
 */
#include "level/element_kinds.h"

#include <algorithm>
#include <iterator>

#include "board_elements/collectibles/bowtie_block.h"
#include "board_elements/collectibles/breakables.h"
#include "board_elements/collectibles/lantern_block.h"
#include "board_elements/colour_boxes/dynamite_box_block.h"
#include "board_elements/colour_boxes/lamp_block.h"
#include "board_elements/colour_boxes/mystery_block.h"
#include "board_elements/colour_boxes/potions.h"
#include "board_elements/covers/covers.h"
#include "board_elements/covers/curtain_block.h"
#include "board_elements/creatures/bird_block.h"
#include "board_elements/creatures/frog_block.h"
#include "board_elements/creatures/gophers_block.h"
#include "board_elements/dispensers/dispensers.h"
#include "board_elements/floors/grass_block.h"
#include "board_elements/floors/jelly_block.h"
#include "board_elements/floors/spreaders.h"
#include "board_elements/generators/candy_machine_block.h"
#include "board_elements/generators/grow_flowers_block.h"
#include "board_elements/generators/piece_throwers.h"
#include "board_elements/layers/cup_block.h"
#include "board_elements/layers/mine_block.h"
#include "board_elements/obstacles/cabinets.h"
#include "board_elements/obstacles/staged_blocks.h"
#include "board_elements/runners/drill_block.h"
#include "board_elements/runners/retracting_blocks.h"

namespace tilva {
namespace {

using enum BlockType;
using enum PieceFamily;

// How much a propeller prefers a kind: the harder it is to reach with matches, the more. Colours have 1.
constexpr int kFloor = 3;
// Priority doesn't follow hit points: ambry has 7 of them and this grade, while owl names none and
// gets the highest of the four common grades. Rows that leave the field out, such as the curtains,
// the drills, bird and frog, keep the default of PieceKind.
constexpr int kPlain = 5;
// Shared by the pieces that want a colour, but not theirs alone: bowtie, lantern and Gophers use
// it too, so a change here moves them as well.
constexpr int kChoosy = 7;
// The grades are compared as plain numbers, so what counts is their order: 3 for floors, then 5, 7
// and 9, with cups well above at 16. A new grade has to be placed with all of them in mind.
constexpr int kArmoured = 9;
/// This one also tells the propeller to choose among the layers.
constexpr int kCups = 16;

// Two by two cells. Rows without a size keep the default of PieceKind, and lamp is the one row
// that names a bigger size, three by three.
constexpr Vec2i kLarge{2, 2};
// The number of forms for pieces whose form is a direction: the drills, ice and pipe. Other rows
// write their own count, so a 4 there, as for wood or lamp, is unrelated to this constant.
constexpr int kDirections = 4;

// Builds the row of one coloured crate; only the type and the picture differ between the five. All
// of them share one goal icon and point `serves` at redwood, including the red crate, which points
// at itself. The initialisers have to stay in the order in which PieceKind declares its fields, as
// C++ requires, and the function has to stay constexpr because the table is.
constexpr PieceKind ColourWood(BlockType type, std::string_view art) {
  return {.type = type,
          .family = kObstacle,
          .art = art,
          .goal_icon = "elements/colour_crate_icon",
          .forms = 3,
          .priority = kChoosy,
          .serves = redwood,
          .make = Make<ColorWoodBlock>};
}

// Builds the row of a potion that stands alone. Size, hit points, priority and multiple collection
// repeat those of the paintbox row, which these pieces name in `serves`; a change to one of the
// two places doesn't reach the other. No goal icon is given here, while the paintbox row has one.
constexpr PieceKind SoloPotion(BlockType type, std::string_view art) {
  return {.type = type,
          .family = kObstacle,
          .art = art,
          .size = kLarge,
          .hit_points = 4,
          .priority = kChoosy,
          .multiple_collection = true,
          .serves = paintbox,
          .make = Make<SoloPotionBlock>};
}

// Only the type and the art vary between the four curtains. Size, hit points and priority aren't
// set, so they stay at the defaults of PieceKind, and the shape is marked as a curtain's instead.
// The art named in the rows is the top left part.
constexpr PieceKind Curtain(BlockType type, std::string_view art) {
  return {
      .type = type, .family = kCover, .art = art, .shape = PieceShape::kCurtain, .make = Make<CurtainBlock>};
}

// The five drills differ in type and art alone and share one block class. Like the curtains they
// have neither a goal icon nor a priority of their own, but they do have a form for each
// direction.
constexpr PieceKind Drill(BlockType type, std::string_view art) {
  return {.type = type,
          .family = kObstacle,
          .art = art,
          .shape = PieceShape::kDrill,
          .forms = kDirections,
          .make = Make<DrillBlock>};
}

// clang-format off
constexpr PieceKind kElements[] = {
    // Obstacles.
    {.type = wood, .family = kObstacle, .art = "elements/crate_1", .goal_icon = "elements/crate_1",
     .forms = 4, .priority = kPlain, .make = Make<WoodBlock>},
    {.type = owl, .family = kObstacle, .art = "elements/owl_2", .goal_icon = "elements/owl_2",
     .forms = 3, .priority = kArmoured, .make = Make<OwlBloack>},
    {.type = ambry, .family = kObstacle, .art = "elements/cupboard_door", .goal_icon = "elements/plate_icon",
     .size = kLarge, .hit_points = 7, .priority = kPlain, .multiple_collection = true,
     .make = Make<AmbryBlock>},
    {.type = safe, .family = kObstacle, .art = "elements/safe_icon", .goal_icon = "elements/safe_icon",
     .size = kLarge, .hit_points = 5, .priority = kArmoured, .make = Make<SafeBlock>},
    {.type = bowling, .family = kObstacle, .art = "elements/pin_shutter", .goal_icon = "elements/pin_icon",
     .size = kLarge, .hit_points = 5, .priority = kArmoured, .multiple_collection = true,
     .make = Make<bowling_Block>},
    {.type = no, .family = kObstacle, .art = "elements/placeholder", .make = Make<NoBlock>},

    // Collectibles.
    {.type = zero, .family = kCollectible, .art = "elements/coin", .goal_icon = "elements/coin",
     .priority = kPlain, .make = Make<GoldCoinBlock>},
    {.type = shell, .family = kCollectible, .art = "elements/egg", .goal_icon = "elements/egg",
     .priority = kPlain, .make = Make<EggBlock>},
    {.type = bottle, .family = kCollectible, .art = "elements/amphora_2", .goal_icon = "elements/amphora_2",
     .hit_points = 2, .priority = kPlain, .make = Make<BottleBlock>},
    {.type = pig, .family = kCollectible, .art = "elements/pig", .goal_icon = "elements/pig",
     .priority = kArmoured, .make = Make<PigBlock>},
    {.type = oyster, .family = kCollectible, .art = "elements/oyster_3", .goal_icon = "elements/oyster_pearl",
     .hit_points = 3, .priority = kPlain, .make = Make<OysterBlock>},
    {.type = rock, .family = kCollectible, .art = "elements/rock_2", .goal_icon = "elements/gem",
     .hit_points = 2, .priority = kArmoured, .make = Make<RockBlock>},
    {.type = bowtie, .family = kCollectible, .art = "elements/bowtie_open", .goal_icon = "elements/bowtie",
     .forms = 2, .priority = kChoosy, .make = Make<BowtieBlock>},
    {.type = pumpkin, .family = kCollectible, .art = "elements/pumpkin_2", .goal_icon = "elements/pumpkin_2",
     .hit_points = 2, .priority = kPlain, .make = Make<PumpkinBlock>},
    {.type = pouch, .family = kCollectible, .art = "elements/lucky_bag_3",
     .hit_points = 3, .make = Make<LuckyBagBlock>},
    {.type = lantern, .family = kCollectible, .art = "elements/lantern_2", .goal_icon = "elements/lantern_2",
     .hit_points = 2, .priority = kChoosy, .make = Make<lantern_Block>},
    {.type = Duck, .family = kCollectible, .art = "elements/duck_4", .goal_icon = "elements/duck_1",
     .hit_points = 4, .priority = kPlain, .make = Make<Duck_Block>},

    // Covers.
    {.type = honey, .family = kCover, .art = "elements/honey_icon", .goal_icon = "elements/honey_icon",
     .priority = kPlain, .make = Make<ButterBlock>},
    {.type = chain, .family = kCover, .art = "elements/chain_1",
     .forms = 2, .priority = kPlain, .make = Make<ChainBlock>},
    {.type = tiles, .family = kCover, .art = "elements/tiles", .goal_icon = "elements/tiles",
     .priority = kArmoured, .make = Make<tiles_Block>},
    Curtain(redcurtain, "elements/red_curtain_top_left"),
    Curtain(greencurtain, "elements/green_curtain_top_left"),
    Curtain(bluecurtain, "elements/blue_curtain_top_left"),
    Curtain(yellowcurtain, "elements/yellow_curtain_top_left"),

    // Under-layers, and what spreads them.
    {.type = grass, .family = kUnderLayer, .art = "elements/grass_1", .goal_icon = "elements/grass_2",
     .forms = 2, .priority = kFloor, .make = Make<GrassBlock>},
    {.type = purplegrass, .family = kUnderLayer, .art = "elements/purple_grass",
     .goal_icon = "elements/purple_grass", .priority = kFloor, .multiple_collection = true,
     .make = Make<PurpleGrassBlock>},
    {.type = nianye, .family = kUnderLayer, .art = "elements/jelly_icon", .goal_icon = "elements/jelly_icon",
     .priority = kFloor, .make = Make<JellyBlock>},
    {.type = flowerbed, .family = kObstacle, .art = "elements/flower_bed_4",
     .goal_icon = "elements/flower_bed_icon", .size = kLarge, .hit_points = 4, .priority = kPlain,
     .make = Make<FlowerBedBlock>},
    {.type = flowerpotI, .family = kCollectible, .art = "elements/flower_pot_2",
     .goal_icon = "elements/flower_pot_1", .hit_points = 2, .priority = kPlain,
     .make = Make<FlowerPotIBlock>},

    // Pieces that want a colour.
    {.type = paintbox, .family = kObstacle, .art = "elements/potion_icon", .goal_icon = "elements/potion_icon",
     .size = kLarge, .hit_points = 4, .priority = kChoosy, .multiple_collection = true,
     .make = Make<PotionBlock>},
    SoloPotion(soloredpotion, "elements/red_potion"),
    SoloPotion(sologreenpotion, "elements/green_potion"),
    SoloPotion(solobluepotion, "elements/blue_potion"),
    SoloPotion(soloyellowpotion, "elements/yellow_potion"),
    SoloPotion(solopurplepotion, "elements/purple_potion"),
    ColourWood(redwood, "elements/red_crate_1"),
    ColourWood(greenwood, "elements/green_crate_1"),
    ColourWood(bluewood, "elements/blue_crate_1"),
    ColourWood(yellowwood, "elements/yellow_crate_1"),
    ColourWood(purplewood, "elements/purple_crate_1"),
    {.type = dynamitebox, .family = kObstacle, .art = "elements/dynamite_icon",
     .goal_icon = "elements/dynamite_icon", .size = kLarge, .hit_points = 8, .priority = kChoosy,
     .multiple_collection = true, .make = Make<DynamiteBoxBlock>},
    {.type = lamp, .family = kObstacle, .art = "elements/lamp_icon", .goal_icon = "elements/lamp_icon",
     .size = {3, 3}, .hit_points = 9, .forms = 4, .priority = kChoosy, .multiple_collection = true,
     .make = Make<LampBlock>},
    {.type = mystery, .family = kObstacle, .art = "elements/mystery", .make = Make<MysteryBlock>},

    // Layers.
    {.type = cup, .family = kObstacle, .art = "elements/cup_icon", .goal_icon = "elements/cup_icon",
     .priority = kCups, .make = Make<CupBlock>},
    {.type = mine, .family = kObstacle, .art = "elements/mine_icon", .goal_icon = "elements/mine_icon",
     .hit_points = 2, .priority = kPlain, .make = Make<MineBlock>},

    // Runners.
    Drill(drillred, "elements/red_drill"),
    Drill(drillgreen, "elements/green_drill"),
    Drill(drillblue, "elements/blue_drill"),
    Drill(drillyellow, "elements/yellow_drill"),
    Drill(drillpurple, "elements/purple_drill"),
    {.type = ice, .family = kObstacle, .art = "elements/crusher", .goal_icon = "elements/ice_icon",
     .shape = PieceShape::kLine, .forms = kDirections, .priority = kPlain, .make = Make<IceBlock>},
    {.type = pipe, .family = kObstacle, .art = "elements/pipe_machine", .goal_icon = "elements/pipe_icon",
     .shape = PieceShape::kLine, .forms = kDirections, .priority = kArmoured, .make = Make<Pipe_Block>},

    // Generators.
    {.type = hat, .family = kObstacle, .art = "elements/hat_3",
     .hit_points = 3, .priority = kPlain, .serves = purple, .make = Make<HatBlock>},
    {.type = pumpkin_jar, .family = kObstacle, .art = "elements/pumpkin_jar_3",
     .hit_points = 3, .priority = kPlain, .serves = pumpkin, .make = Make<PumpkinJarBlock>},
    {.type = grow_flowers, .family = kObstacle, .art = "elements/grower_3",
     .hit_points = 3, .priority = kFloor, .serves = grass, .make = Make<GrowFlowersBlock>},
    {.type = candybox, .family = kObstacle, .art = "elements/candy_machine", .goal_icon = "elements/candy",
     .size = kLarge, .hit_points = 4, .priority = kPlain, .make = Make<CandyMachineBlock>},

    // Creatures. They keep to their column, so that a level can tell where they will come down.
    {.type = bird, .family = kCreature, .art = "elements/penguin", .goal_icon = "elements/penguin",
     .only_vertical = true, .make = Make<BirdBlock>},
    {.type = frog, .family = kCreature, .art = "elements/frog", .goal_icon = "elements/frog",
     .only_vertical = true, .make = Make<FrogBlock>},
    {.type = birdhouse, .family = kObstacle, .art = "elements/igloo_5", .goal_icon = "elements/igloo_icon",
     .size = kLarge, .hit_points = 5, .priority = kPlain, .make = Make<BirdHouseBlock>},
    {.type = Gophers, .family = kObstacle, .art = "elements/eel_icon", .goal_icon = "elements/eel_icon",
     .size = kLarge, .hit_points = 4, .priority = kChoosy, .multiple_collection = true,
     .make = Make<Gophers_Block>},

    // Dispensers.
    {.type = mail, .family = kObstacle, .art = "elements/mail_box_open", .goal_icon = "elements/letter",
     .priority = kPlain, .make = Make<PostBoxBlock>},
    {.type = jar, .family = kObstacle, .art = "elements/bone_box", .goal_icon = "elements/bone",
     .priority = kPlain, .make = Make<BoneBoxBlock>},
    {.type = ufo, .family = kObstacle, .art = "elements/ufo_box", .goal_icon = "elements/ufo",
     .priority = kArmoured, .make = Make<Block_UFO_Block>},
};
// clang-format on

/// Numbers that no piece has: a level that names one is refused.
constexpr BlockType kUnmade[] = {brick, lawn};

// Tells which numbers of the enum must have a row in this table. Colours and specials are ruled
// out by their ids, and brick and lawn by the list above: for brick the search stops before the
// end of the list, so the answer is false, while wood isn't found there and gets true.
constexpr bool IsElement(BlockType type) {
  return !IsColourId(IdOf(type)) && !IsSpecialId(IdOf(type)) &&
         std::ranges::find(kUnmade, type) == std::end(kUnmade);
}
// Checked while compiling, so a forgotten or doubled row stops the build instead of showing up in
// a level. A number newly added to the enum counts as an element until it is listed in `kUnmade`,
// and then its row has to go too.
static_assert(OneRowEach(kElements, IsElement), "every kind but the colours and specials has one row here");

}  // namespace

// The span views the table itself and copies nothing. The table is a constant with static storage,
// so the span and pointers to its rows stay valid for the whole run, and the rows come in the
// order written above.
std::span<const PieceKind> ElementKinds() { return kElements; }

}  // namespace tilva
