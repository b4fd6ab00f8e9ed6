/*
 * Builds the layered pans, peels them hit by hit and runs the chain in which one broken pan takes
 * its neighbours along. Hits lower `max` through LayerStep; when Count then finds it at 0, it
 * marks the holder and starts BreakPan, which waits and hands over to EndPan. EndPan credits the
 * goal, kills the piece and starts BreakPan for the pans beside it. The piece's `bremove` flag is
 * what ties this together: it must be set before a break is started, so that no pan is started
 * twice.
 */
#include "legacy_board/objects/layered_pan.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/object_looks.h"

namespace tilva::legacy {
namespace {

constexpr int kLayers = 4;
constexpr float kStartScale = 1.12f;
constexpr float kLayerRise = 0.12f;
constexpr float kBreakSeconds = 0.5f;
constexpr float kChainStep = 0.1f;

void BuildPanOf(Object& made, std::string_view base, std::string_view layer_look) {
  auto& pan = made.Add<Obj_NT>();
  Sprite& dish = AddLook(made, "pan", base, 1);
  pan.ntsp.emplace_back(&dish);
  for (int i = 0; i < kLayers; ++i) {
    Sprite& layer = AddLook(made, "layer", layer_look, 1);
    // The layers stand at -0.12, 0, 0.12 and 0.24. They go into both vectors: `removesprite`
    // shrinks as they are peeled, while `ntsp` also holds the dish and serves only the sorting
    // order.
    layer.object().SetLocalPosition({0, -0.12f + kLayerRise * i});
    pan.removesprite.emplace_back(&layer);
    pan.ntsp.emplace_back(&layer);
    pan.removeani.push_back(Burst(layer_look, 1));
  }
  pan.removestart = Burst(base, 1);
  pan.fxbpremove = Burst("effects/shard", 1);
}

/// The pan of `kind` ("NNT" or "NNT2") that `piece` carries, or null: a break passes only between pans of
/// one kind.
Obj_NT* PanOf(const Obj& piece, const std::string& kind) {
  Obj_NT* pan = piece.Carried<Obj_NT>();
  return pan != nullptr && pan->mykey == kind ? pan : nullptr;
}

Sequence BreakPan(LegacyLevel& level, Ref<Obj> piece, std::string kind, float delay);

/// The pan leaves, and passes the break to the pans of its key beside it.
void EndPan(LegacyLevel& level, Obj& piece, const std::string& kind) {
  ObjGeneration* board = level.objGeneration;
  if (Ref<Obj_NT> pan = PanOf(piece, kind)) pan->RemoveOK();
  AudioManage::Play3DME("obj_berrybox");
  // Place and key are copied before KillObj, since the search for neighbours comes after the piece
  // has been killed.
  const int row = piece.data.row();
  const int col = piece.data.col();
  const std::string key = piece.data.key();
  level.removeManager->KillObj(piece);
  std::vector<Obj*> beside;
  board->IsGroundNT(beside, row, col, key);
  int k = 0;
  for (Obj* next : beside) {
    // A neighbour goes even with layers left, as nothing here looks at its `max`. Only pans really
    // started move `k` on: of three neighbours with one already marked, the other two wait 0.1 and
    // 0.2 seconds.
    if (PanOf(*next, kind) == nullptr || next->bremove) continue;
    next->bremove = true;
    board->StartSequence(BreakPan(level, next, kind, kChainStep * static_cast<float>(k + 1)));
    ++k;
  }
  level.dropManager->StartDetectDrop(false);
}

// `kind` is taken by value because the sequence outlives the call that started it.
Sequence BreakPan(LegacyLevel& level, Ref<Obj> piece, std::string kind, float delay) {
  level.gameManager->nttime = Ulti::gethaomiao();
  co_await Seconds(delay);
  // During the wait the piece may have left the board or lost its pan; then there is nothing to
  // end.
  if (!Present(piece.get()) || PanOf(*piece, kind) == nullptr) co_return;
  EndPan(level, *piece, kind);
}

}  // namespace

void BuildPan(Object& made) { BuildPanOf(made, "legacy/pan", "legacy/pan_layer"); }

void BuildPan2(Object& made) {
  BuildPanOf(made, "legacy/pan_copper", "legacy/pan_layer_2");
  made.Get<Obj_NT>()->mykey = "NNT2";
}

void Obj_NT::OnStart() {
  max = kLayers;
  object().SetScale(kStartScale);
}

void Obj_NT::LayerStep() {
  const int i = max - 1;
  if (i < 0 || i >= static_cast<int>(removesprite.size())) {
    // Lowering `max` even without a matching sprite lets the collector's loop in Remove come to
    // its end.
    --max;
    return;
  }
  Ref<Sprite> layer = removesprite[i];
  removesprite.erase(removesprite.begin() + i);
  if (i < static_cast<int>(removeani.size()) && layer)
    ShowEffect(ownLevel(), removeani[i], layer->object().WorldPosition());
  --max;
  if (layer) layer->object().Destroy();
}

void Obj_NT::Remove(bool skillRemove, const std::string& skillid, SkillType type) {
  if (max <= 0) return;
  if (SeenBlast(removeIDstr, skillRemove, skillid)) return;
  if (removesprite.empty()) return;
  LayerStep();
  if (type == SkillType::WJJ_SKILL) {
    while (max > 0) LayerStep();
  }
  // The last layer makes no sound here, as the break brings its own.
  if (max != 0) AudioManage::Play3DME(Ulti::RandomInt(0, 2) == 0 ? "caocrush1" : "caocrush2");
}

bool Obj_NT::Finished() {
  if (max != 0) return false;
  RemoveAni();
  return true;
}

void Obj_NT::RemoveAni() {
  max = 0;
  ShowEffect(ownLevel(), removestart, object().WorldPosition());
}

void Obj_NT::RemoveOK() {
  AudioManage::Play3DME("guizipotion_container_break");
  // Both kinds of pan are credited to "NNT", whatever `mykey` says.
  ownLevel().boardScreen->RefreshTargetNumber_FlyEnd(object().WorldPosition(), "NNT");
  ShowEffect(ownLevel(), fxbpremove, object().WorldPosition());
}

void Obj_NT::SetOrder(int i) {
  for (const Ref<Sprite>& sprite : ntsp) {
    if (sprite) sprite->object().SetSorting(Layer::kNormal, i);
  }
}

void Obj_NT::Count(LegacyLevel& level, Obj& holder) {
  // Every hit on a broken pan answers "finished" again; it breaks once.
  if (holder.bremove || !Finished()) return;
  holder.bremove = true;
  level.objGeneration->StartSequence(BreakPan(level, &holder, mykey, kBreakSeconds));
}

}  // namespace tilva::legacy
