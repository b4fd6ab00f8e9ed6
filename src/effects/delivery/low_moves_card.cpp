/*
 * Offers one random special piece when the moves run low and delivers it by a flying spark.
 * `Moved` draws the offer and shows the card; a press asks for the video, and `clickadsok` turns
 * this and later presses into deliveries. A delivery runs from `Click` through `Send` to the beam,
 * whose arrival calls `Arrive` and then `Back`. The board lock taken in `Click` is held all that
 * way, until `Back` releases it.
 */
#include "effects/delivery/low_moves_card.h"

#include "board/grid/cell.h"
#include "board/pieces/basic_block.h"
#include "board/specials/gift_places.h"
#include "board/specials/skill_blocks.h"
#include "effects/base/make_effect.h"
#include "effects/looks/beam.h"
#include "engine/animation/animator.h"
#include "engine/time/random.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr int kLowMoves = 10;

struct Offer {
  BlockType type;
  std::string_view picture;
  bool vertical = false;
};

// `r` indexes this table. Two of the four entries are rockets, told apart by `vertical`, which
// `Arrive` hands to the new piece.
constexpr Offer kOffers[] = {{BlockType::airplane, "pieces/propeller"},
                             {BlockType::rocket, "pieces/rocket"},
                             {BlockType::rocket, "pieces/rocket_vertical", true},
                             {BlockType::colorball, "pieces/colour_ball"}};

}  // namespace

Game_RandomSkill::Game_RandomSkill() {
  const auto card = kit::Box(object()).Group("card").Hidden();
  card_ = card;
  // `adback` is read at the press and not here, so one button serves both before and after the
  // video.
  const Callback<> press(this, [this] { adback ? Click() : ClickAds(); });
  const auto face = card.PictureButton("low_moves_offer", "ui/button_orange", press, {236, 240});
  face.Rays(230);
  image = face.Icon({}, 150).At(0, 14).Pulsing();
  adIcon = face.Icon("ui/video", 96).At(-66, -78);
  animator = object().Add<Animator>("tutorial/low_moves_card");
}

void Game_RandomSkill::OnStart() {
  gamerandomSkill = this;
  TheBoard().radioControls.Connect(this, &Game_RandomSkill::Moved);
}

void Game_RandomSkill::Moved(int moves) {
  // `show` stays set, so a count that rises above 10 and falls again brings no second card.
  if (moves > kLowMoves || show || !tlivamatchAPI::checkad("ads10move")) return;
  show = true;
  r = RulesRandom().Int(0, std::ssize(kOffers));
  image->SetPicture(kOffers[r].picture);
  card_->SetActive(true);
  animator->Play("Game_RandomSkill");
  AudioManager::PlayAudio("homehvcreate1");
}

void Game_RandomSkill::ClickAds() { tlivamatchAPI::ShowVideoAd(kPlacement); }

void Game_RandomSkill::clickadsok() {
  adback = true;
  adIcon->SetActive(false);
  Click();
}

// A refusal changes no flag, so the next press tries again. `create` is set in `Send`, so a second
// press during the flight delivers nothing.
void Game_RandomSkill::Click() {
  Developer& board = TheBoard();
  if (!adback || create || board.protect > 0) return;
  const std::vector<Cell*> places = PlacesForGift(*board.cellMatrix);
  if (places.empty()) return;
  board.AddProtect();
  Send(*RulesRandom().Pick(places));
}

void Game_RandomSkill::Send(Cell& square) {
  create = true;
  targetCell = square;
  // Held until `Arrive` has put the special piece in the square, and given back there.
  square.AddOccupy();
  BasicBlock& piece = *square.block->As<BasicBlock>();
  piece.AddWork();
  piece.Trigger();
  piece.SetGravity(false);
  piece.OffDebris();
  auto& beam = MakeEffect<ColorBallLineEffect>("offer", image->object().WorldPosition());
  // Set before `Init`, which starts the flight that will call it.
  beam.end = {this, &Game_RandomSkill::Arrive};
  beam.Init(square.position(), false);
  AudioManager::PlayAudio("lightball_ray1");
}

void Game_RandomSkill::Arrive() {
  Block& special = TheBoard().ReplacePiece(*targetCell, kOffers[r].type);
  if (auto* rocket = special.As<RocketBlock>()) rocket->Initialize(kOffers[r].vertical);
  targetCell->RemoveOccupy();
  Back();
}

void Game_RandomSkill::Back() {
  TheBoard().RemoveProtect();
  animator->Play("Game_RandomSkill_Back");
  AudioManager::PlayAudio("homeui_card_fly");
}

}  // namespace tilva
