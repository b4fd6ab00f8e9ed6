/*
 * Picks a backdrop from the selected level's number as the object is made, and adds water in front
 * when the game is drawing. SetBackgroudn later swaps the picture and adds a ledge, which has to
 * wait until the board has its grid.
 */
#include "level/screen/background.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "engine/draw/sprite.h"
#include "foundation/player/user_data.h"
#include "foundation/scenery/water.h"

namespace tilva {
namespace {

constexpr std::string_view kBackdrops[] = {
    "home/backdrops/coral_garden", "home/backdrops/kelp_village", "home/backdrops/sunken_temple",
    "home/backdrops/frozen_bay",   "home/backdrops/glowing_deep",
};
constexpr std::string_view buildBackground = "home/backdrops/pirate_cove";
constexpr unsigned kLevelsPerBackdrop = 15;

}  // namespace

Game_Background::Game_Background() {
  // Levels 1 to 15 give band 0 and 16 to 30 give band 1; level 76 gives band 5, which wraps round
  // to the first of the five backdrops.
  const unsigned band = (UserData::DB_SelectLevel.Get() - 1u) / kLevelsPerBackdrop;
  image = AddSprite(object(), "backdrop", kBackdrops[band % std::size(kBackdrops)]);
  image->object().SetAnchor(anchor::kBottom).SetPivot(anchor::kBottom);
  if (!IsDrawing()) return;
  AddFarWater(object(), Sunlight::kShallow);
  AddNearWater(object());
}

void Game_Background::SetBackgroudn() {
  const Developer& board = TheBoard();
  if (!board.IsBuildingLevel() || !board.cellMatrix) return;
  image->SetPicture(buildBackground);
  const CellMatrix& grid = *board.cellMatrix;
  // The ledge hangs from the board's parent, as a sibling of the board, and is sized from the
  // column count: 9 columns make it 9.4 wide.
  Object& buildBack = AddSprite(*board.object().parent(), "ledge", "level/ledge").object();
  buildBack.SetSorting(Layer::kDefault).SetPivot(anchor::kBottom).SetSize({grid.size.x + .4f, 1.1f});
  buildBack.At(0, grid.cells().back()->position().y + .2f);
}

}  // namespace tilva
