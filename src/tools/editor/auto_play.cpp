#include "tools/editor/auto_play.h"

#include <algorithm>
#include <filesystem>

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "engine/core/log.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/time/game_time.h"
#include "engine/ui/toggle.h"
#include "foundation/sound/board_sounds.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/game_editor.h"
#include "tools/editor/level_folder.h"

namespace tilva {
namespace {

bool Holds(const std::vector<Ref<Block>>& pieces, const Block* piece) {
  return std::ranges::any_of(pieces, [piece](const Ref<Block>& listed) { return listed.get() == piece; });
}

}  // namespace

Editor_AutoPLay::Capture& Editor_AutoPLay::ScreenCapture() {
  static Capture& capture = GameStatic<Capture>();
  return capture;
}

void Editor_AutoPLay::OnUpdate() {
  GameEditor* editor = GameEditor::gameEditor;
  if (!on || !editor || !editor->play || wait <= 0) return;
  wait -= DeltaTime();
  // Frame times in single precision leave a wait of whole frames a hair above 0 at its end.
  if (wait > kWaitTolerance) return;
  // What this frame ran past the check counts toward the next wait, so that the checks keep their pace.
  const float overshoot = -wait;
  const auto wait_for = [this, overshoot](float seconds) {
    wait = std::max(seconds - overshoot, kLeastWait);
  };
  wait_for(kPassInterval);
  Developer& board = TheBoard();
  const CollectionNode& goals = *board.collectionNode;
  const auto next = [&] {
    wait_for(kFirstWait);
    max = setMax;
    WalkOn(*editor);
  };
  if (goals.completed) return next();
  const auto is_coin = [](const Ref<CollectedTarget>& goal) { return goal && goal->id == BlockType::zero; };
  if (!goals.cts.empty() && std::ranges::any_of(goals.cts, is_coin)) return next();
  if (max > 0) {
    --max;
    board.SubControls();
    Bomb();
    return;
  }
  max = setMax;
  LogInfo("{}关卡警告-20次失败，进行下一关", editor->level);
  for (const Ref<CollectedTarget>& goal : goals.cts) {
    if (goal && goal->count > 0) LogInfo("为收集完成的物品ID: {}", goal->id);
  }
  if (capture) {
    WalkOn(*editor);
    return;
  }
  capture = true;
  StartSequence(SaveCustomCenter01());
}

void Editor_AutoPLay::Hit(Block& piece) {
  if (piece.once) {
    if (Holds(triggereds, &piece)) return;
    triggereds.emplace_back(&piece);
  }
  piece.Triggered();
}

void Editor_AutoPLay::HitUnder(Block* under) {
  if (!under || !under->IsHittable() || Holds(triggereds, under)) return;
  triggereds.emplace_back(under);
  under->Triggered();
}

void Editor_AutoPLay::Bomb() {
  AudioManager::PlayAudio("tnt_explode");
  const CellMatrix* grid = TheBoard().cellMatrix;
  triggereds.clear();
  if (!grid) return;
  for (Cell* square : grid->cells()) {
    if (!square->IsPlayable()) continue;
    if (Block* cover = square->top; cover && cover->IsHittable()) {
      if (!Holds(triggereds, cover)) {
        triggereds.emplace_back(cover);
        cover->Triggered();
      }
      continue;
    }
    Block* piece = square->block;
    if (piece && piece->IsObstacle() && !piece->triggered) {
      Hit(*piece);
      continue;
    }
    if (piece && !piece->IsObstacle()) {
      piece->OffTriggerCell();
      if (piece->IsHittable()) Hit(*piece);
    }
    HitUnder(square->bottom);
  }
}

Sequence Editor_AutoPLay::SaveCustomCenter01() {
  co_await NextFrame();
  const Capture& shoot = ScreenCapture();
  const std::optional<Bitmap> screen = shoot ? shoot() : std::nullopt;
  fileName = fmt::format("{}.jpg", services().clock.UtcMilliseconds());
  filePath = (std::filesystem::path(persistentDataPath) / ("日志" + fileName)).string();
  LogInfo("{}", filePath);
  if (!screen || persistentDataPath.empty()) {
    // The level stays; later failures walk on without a picture.
    LogWarning("no picture of the screen can be taken here");
    co_return;
  }
  try {
    level_folder::WriteFile(filePath, services().images.Encode(*screen, ImageCodec::Format::kJpeg));
  } catch (const std::exception& error) {
    LogWarning("{}", error.what());
    co_return;
  }
  LogInfo("打印完成!!!!!!!!!!!");
  capture = false;
  if (GameEditor::gameEditor) WalkOn(*GameEditor::gameEditor);
}

void Editor_AutoPLay::WalkOn(GameEditor& editor) {
  if (const std::optional<int> next = level_folder::NextAfter(editor.level)) {
    editor.NextLevel(*next - editor.level, true);
    return;
  }
  // Past the last file there is only a board without goals, which a save would write as a level.
  on = false;
  if (toggle) toggle->SetOnSilently(false);
  editor.Stop();
  Editor_Logs::Log(fmt::format("自动测试完成：第 {} 关是最后一关", editor.level), Editor_Logs::successful);
}

}  // namespace tilva
