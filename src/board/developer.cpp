/*
 * Holds the state that the parts of the board share, and the small operations that change it. A
 * level opens locked: `OnCreate` takes the lock, a countdown in `OnUpdate` runs out, and `Play`
 * gives the lock back and raises `started`. From then on touches are read in each frame. Counters
 * and a list of running components tell whether the board is busy, so whoever adds to one must
 * also take away.
 */
#include "board/developer.h"

#include <algorithm>
#include <numeric>

#include "board/goals/collection_node.h"
#include "board/grid/board_shade.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/seams.h"
#include "board/specials/delivery_skill.h"
#include "board/timers.h"
#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/player/configuration.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"

namespace tilva {
namespace {

/// Half the width of the world that the camera shows: nine columns and their frame.
constexpr float kHalfViewWidth = 4.7f;

// The shade starts hidden. Its animator is the one on which `showMaskLoad` plays a clip after
// showing the guide mask.
Object& AddShade(Object& parent, std::string_view name, Sorting sorting, float darkness) {
  Object& shade = parent.AddChild(name).SetSorting(sorting).SetActive(false);
  shade.Add<BoardShade>(darkness);
  shade.Add<Animator>("board/mask");
  return shade;
}

}  // namespace

Developer::Developer(std::span<const PieceKind* const> catalogue) : blocks(catalogue) {
  // Set before anything is made below, so that `TheBoard()` already answers while the goal panel
  // is constructed.
  developer = this;
  Object& root = object();
  grids = root.AddChild("grids").SetSorting(Layer::kGrid);
  bottomTransform = root.AddChild("under-layers").SetSorting(Layer::kBottom);
  normalTransform = root.AddChild("pieces").SetSorting(Layer::kNormal);
  topTransform = root.AddChild("covers").SetSorting(Layer::kTop);
  effectTranform = root.AddChild("effects").SetSorting(Layer::kEffect);
  bloodsNode = root.AddChild("bars").SetSorting(Layer::kHud, -1);
  collectionTransform = root.AddChild("flyers").SetSorting(Layer::kFlight);
  guideMask = AddShade(root, "guide mask", {Layer::kGuide}, .72f);
  skillMask = AddShade(root, "skill mask", {Layer::kTop, 1000}, .5f);

  collectionNode = root.AddChild("goals").At(0, 7).Add<CollectionNode>();
  collectionNode->radioCompleted.Connect(this, [this] { completed = true; });
}

// The start's lock, which shows no overlay.
void Developer::OnCreate() { ++protect; }

// The countdown comes before the touches, so the frame that starts the level also reads its first
// touch.
void Developer::OnUpdate() {
  if (Configuration::debugmode) ReadDebugKeys();
  CountDownToStart();
  if (edgeTarget) edge->SetWorldPosition(edgeTarget->WorldPosition());
  if (play) ReadTouch();
}

// With frames of half a second, 2.2 falls to 1.7, 1.2, 0.7, 0.2 and then below zero, so the fifth
// frame starts the level.
void Developer::CountDownToStart() {
  if (play) return;
  radyGoTime -= DeltaTime();
  if (radyGoTime <= 0) Play();
}

void Developer::Play() {
  // A second call ends here; without this it would take away a lock that someone else holds.
  if (std::exchange(play, true)) return;
  RemoveProtect();
  // The editor, or a board without a grid, is unlocked all the same, but gets no hint and no
  // `started`.
  if (editor || !cellMatrix) return;
  if (hint) hint->SetOn(true);
  started();
}

CellMatrix& Developer::CreateCellMatrix(int columns, int rows) {
  if (cellMatrix) cellMatrix->object().DestroyNow();
  cellMatrix = grids->AddChild("grid").Add<CellMatrix>(Vec2i{columns, rows});
  if (hint) hint->Init(*cellMatrix);
  return *cellMatrix;
}

// Ids are not places in the catalogue: the list is searched from the front, and the first match
// counts.
int Developer::IndexOf(int id) const {
  const auto found = std::ranges::find(blocks, id, &PieceKind::id);
  return found != blocks.end() ? static_cast<int>(found - blocks.begin()) : -1;
}

const PieceKind* Developer::KindOf(int id) const {
  const int index = IndexOf(id);
  return index >= 0 ? blocks[index] : nullptr;
}

Block& Developer::MakePiece(const PieceKind& kind) {
  const LayerType layer = kind.layer();
  // Any layer other than these two puts the piece among the under-layers.
  Object& parent = layer == LayerType::Normal ? *normalTransform
                   : layer == LayerType::Top  ? *topTransform
                                              : *bottomTransform;
  return kind.make(parent.AddChild(NameOf(kind.type)), kind);
}

Block& Developer::MakePiece(BlockType type) {
  const PieceKind* kind = KindOf(IdOf(type));
  if (!kind) Fail("the catalogue has no piece with the id {}", IdOf(type));
  return MakePiece(*kind);
}

Block& Developer::ReplacePiece(Cell& square, BlockType type) {
  if (Block* old = square.block) {
    // Has to come before `Destroy`, so that the removal brings no refill into the square that the
    // new piece is about to take.
    old->OffGenerate();
    old->Destroy();
  }
  Block& piece = MakePiece(type);
  piece.PlaceAt(square);
  square.AddBlock(&piece);
  return piece;
}

// The tests from here to `IsBasicBlock` build on one another, each adding one condition: no cover,
// not triggered, not protected, not busy, a colour. This one makes sure that there is a piece,
// which lets the later ones read it without a test.
bool Developer::IsBlockForAutoFill2(const Cell& square) { return square.IsPlayable() && square.block; }

bool Developer::IsBlockForAutoFill(const Cell& square) { return IsBlockForAutoFill2(square) && !square.top; }

bool Developer::IsBlockForTop(const Cell& square) {
  return IsBlockForAutoFill(square) && !square.block->triggered;
}

bool Developer::IsBlockForGenerate(const Cell& square) {
  return IsBlockForTop(square) && !square.block->protect;
}

bool Developer::IsBlock(const Cell& square) {
  return IsBlockForGenerate(square) && square.block->working <= 0;
}

bool Developer::IsBasicBlock(const Cell& square) { return IsBlock(square) && square.block->IsColour(); }

// Busy pieces count too, as the test is `IsBlockForGenerate` and not `IsBlock`. A place off the
// grid gives false, but the grid itself must exist.
bool Developer::IsColorBlock(Vec2i at, BlockType colour) const {
  const Cell* square = cellMatrix->Find(at);
  return square && IsBlockForGenerate(*square) && square->block->IsColour() &&
         square->block->blockType == colour;
}

Block* Developer::MouseSelectBlock(const Cell& square) {
  return IsBlock(square) ? square.block.get() : nullptr;
}

// The lock is a count: with two holders, the first `RemoveProtect` leaves 1 and the board stays
// locked.
void Developer::AddProtect() {
  ++protect;
  PortectChange();
}

void Developer::RemoveProtect() {
  --protect;
  PortectChange();
}

void Developer::PortectChange() {
  if (protectLight) protectLight->SetActive(protect > 0);
  // A press begun before the lock must not go on as a drag under it.
  if (protect > 0) DropPress();
}

void Developer::SetControls(int moves) {
  controls = moves;
  radioControls(controls);
}

// The order matters: `movesSpent` has risen before listeners and pieces hear of the move, while
// `controls` still has its old value.
void Developer::SubControls() {
  ++movesSpent;
  radioControled();
  for (Pieces* registry : {&lamps, &frogs, &bowties, &gophers, &lanterns}) {
    // Walks a copy, since a piece that answers may add to the registry; the null test passes over
    // pieces that are gone.
    for (Block* piece : Pieces(*registry)) {
      if (piece) piece->MoveSpent();
    }
  }
  // In the editor, moves made after the goals are met cost nothing.
  if (!editor || !collectionNode->completed) SetControls(controls - 1);
}

void Developer::LoseGame() {
  // Nobody has lost a level that could not be loaded.
  if (!cellMatrix) return;
  UserData::DB_LoseGame.Add(1);
  GameManager::isLose = true;
  ++GameManager::isLoseCount;
  UserData::DB_QelCrownNumber.Set(0);
  UserData::DB_QelLastCrownNumber.Set(0);
  Configuration::CountFailure();
}

void Developer::setMK(int chance, int changes) {
  m = chance;
  k = changes;
}

// With two effects running, the first to end leaves 1 and stays silent; the second reaches 0 and
// raises the signal.
void Developer::RemovePerformSkill() {
  if (--performSkillNumber <= 0) radioAllSkillEnd();
}

void Developer::RemoveBuildsCount() { LogDebug("BuildsCount {}", --buildsCount); }

// A board without a hint counts as quiet.
bool Developer::IsIdle() const { return performSkillNumber <= 0 && (!hint || hint->IsQuiet()); }

void Developer::TrackWork(Component& work) {
  // Drops the entries whose component is gone, so the list does not grow throughout a level.
  std::erase_if(work_, [](const Ref<Component>& earlier) { return !earlier; });
  work_.emplace_back(work);
}

bool Developer::HasRunningWork() const {
  return std::ranges::any_of(work_, [](const Component* work) { return work && work->IsRunning(); });
}

void Developer::DestroyRunningWork() {
  // The list is emptied before the loop, so work that is tracked during the destruction cannot
  // disturb the walk.
  for (Component* work : std::exchange(work_, {})) {
    if (work) work->DestroyComponentNow();
  }
  collectionTransform->DestroyChildren();
  pendingNeighbourHits = 0;
  DropPress();
}

Timers& Developer::StartTimer(float seconds, Callback<> function) {
  Timers& timer = object().Add<Timers>(seconds, std::move(function));
  TrackWork(timer);
  return timer;
}

// The square is released only by the timer. If `DestroyRunningWork` takes the timer first, the
// caller has to clear the occupancy.
void Developer::HoldCell(Cell& square, float seconds) {
  square.AddOccupy();
  StartTimer(seconds, {&square, &Cell::RemoveOccupy});
}

void Developer::showMaskLoad() { guideMask->SetActive(true).Get<Animator>()->Play("maskload"); }

void Developer::CameraShake() {
  if (cameraAnimator) cameraAnimator->Play("Camera_Shake");
}

// The size is half the height shown, so shape times half the width keeps that width in view: a
// screen of 1000 by 2000 has the shape 2 and gets the size 9.4. At 1.7 or below the camera keeps
// its size.
void Developer::ScreenScale() {
  constexpr float kTallScreen = 1.7f;
  const float shape = ScreenSize().y / ScreenSize().x;
  if (Camera* camera = Camera::Main(); camera && shape > kTallScreen) camera->SetSize(shape * kHalfViewWidth);
}

void Developer::OnVSync() { services().device.SetVerticalSync(true); }

void Developer::OffVSyne() { services().device.SetVerticalSync(false); }

void Developer::GetLevelSkillBlock(int n) {
  // The special pieces' places in the catalogue.
  constexpr int kFirstSpecial = 7;
  constexpr int kSpecials = 4;
  if (!cellMatrix || (deliverySkill && deliverySkill->IsEnabled())) return;
  if (!deliverySkill) deliverySkill = object().Add<DeliverySkill>();
  std::vector<int> pool(kSpecials);
  std::iota(pool.begin(), pool.end(), kFirstSpecial);
  std::vector<int> chosen;
  // Draws without putting back, so no piece comes twice: from 7, 8, 9, 10 a draw of index 1 takes
  // 8 and leaves 7, 9, 10. Asking for more than four gives four.
  while (std::ssize(chosen) < n && !pool.empty()) {
    const int at = RulesRandom().Int(0, static_cast<int>(pool.size()));
    chosen.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  deliverySkill->Delivery(std::move(chosen));
}

// The frame is made on the first call, before `edgeTarget` is set, as `OnUpdate` moves `edge`
// whenever there is a target.
void Developer::SetEdgeTarget(Object& target) {
  if (!edge) edge = AddSprite(object(), "selection", "board/selection").object().SetSorting(Layer::kEffect);
  edgeTarget = target;
  // Moves the frame at once rather than at the next update.
  edge->SetWorldPosition(target.WorldPosition());
}

}  // namespace tilva
