/*
 * Assembles the older board's level scene under one root. The board's layers are sibling objects
 * with a sorting layer each, and the managers are components of the board object, some of them
 * handed the layers they work on. The order of calls carries meaning: the level scope comes first
 * because the managers take their places in it, and the game manager comes after the other
 * managers, the screen and the effects.
 */
#include "legacy_board/screen/legacy_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite.h"
#include "legacy_board/core/board_camera.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_bg.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/board_templates.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/screen/legacy_screen.h"
#include "legacy_board/skills/colour_line.h"

namespace tilva::legacy {
namespace {

/// Half the height of the view: twelve columns and their frame fit across a tall screen.
constexpr float kViewHalfHeight = 8.6f;
constexpr int kHintOrder = 40;

Object& AddLayer(Object& board, std::string_view name, tilva::Layer layer) {
  return board.AddChild(name).SetSorting(layer);
}

// The frame is made switched off and scaled to one cell; its order of 40 places it within the
// effect layer.
Object& AddHintFrame(Object& board, std::string_view name) {
  Object& frame = AddSprite(board, name, "board/selection").object();
  frame.SetScale(DataManager::gridSize).SetSorting(tilva::Layer::kEffect, kHintOrder).SetActive(false);
  return frame;
}

}  // namespace

// The builder that PoolManager is given for its pieces. The picture starts empty and the light
// switched off, so a new piece shows nothing until it is given a look.
void BuildLegacyPiece(Object& piece) {
  piece.SetSorting(tilva::Layer::kNormal, Obj::kDefaultOrder);
  AddSprite(piece, "img", {}).object().SetScale(DataManager::gridSize);
  AddSprite(piece, "light", {}).object().SetScale(DataManager::gridSize).SetActive(false);
  piece.AddChild("other").SetScale(DataManager::gridSize);
}

void BuildLegacyScene(Object& root) {
  // The level's managers take their places in it as they are made below.
  LegacyLevel& level = root.Add<LegacyLevelScope>().level;
  level.pieceObjects = &BoardObjectKinds();
  Camera& view = root.AddChild("camera").Add<Camera>(kViewHalfHeight);
  Object& camera = view.object();
  camera.Add<CameraTr>(view);
  root.AddChild("background").Add<Canvas>(tilva::Layer::kBackground).object().Add<GameBg>();

  // Every parent of the board stays at the origin, unscaled, so that cell positions are world positions.
  Object& board = root.AddChild("legacy board");
  Object& floors = AddLayer(board, "floors", tilva::Layer::kGrid);
  Object& edges = AddLayer(board, "edges", tilva::Layer::kGrid);
  Object& collects = AddLayer(board, "collects", tilva::Layer::kBottom);
  Object& portals = AddLayer(board, "portals", tilva::Layer::kGrid);
  Object& downs = AddLayer(board, "downs", tilva::Layer::kBottom);
  Object& pieces = AddLayer(board, "pieces", tilva::Layer::kNormal);
  Object& tops = AddLayer(board, "tops", tilva::Layer::kTop);
  Object& effects = AddLayer(board, "effects", tilva::Layer::kEffect);

  // The screen and the effects are there before the game manager sets the level up.
  AddLegacyScreen(root);
  AddLegacyEffects(board);
  MyResources& art = board.Add<MyResources>();
  FillObjectTemplates(art);
  FillBoardTemplates(level, art);
  board.Add<LevelManager>();
  // The arguments do not follow the order in which the layers were made above. All four are plain
  // Object references, so the compiler would not notice two of them swapped.
  board.Add<GridGeneration>(floors, collects, edges, portals);
  board.Add<DownGeneration>(downs);
  board.Add<TopGeneration>(tops);
  board.Add<PoolManager>(pieces, BuildLegacyPiece);
  board.Add<ObjGeneration>();
  board.Add<RemoveManager>();
  board.Add<DropManager>();
  board.Add<FxGeneration>(effects).templates.c_Skill = ColourBombBlast;
  // Add returns before the camera animator and the two hint frames are assigned, so the manager
  // cannot use them in its constructor, only in calls that come later.
  GameManager& game = board.Add<GameManager>();
  game.cameraAnim = camera.Add<Animator>("legacy/camera");
  game.warnKuang1 = AddHintFrame(board, "hint 1");
  game.warnKuang2 = AddHintFrame(board, "hint 2");
}

}  // namespace tilva::legacy
