#include "level/load_level.h"

#include <fstream>
#include <iterator>

#include "board/records/level_file.h"
#include "engine/core/log.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "level/board_assembly.h"
#include "level/broken_level_panel.h"
#include "level/loader_steps.h"

namespace tilva {
namespace {

constexpr int kReplayedLevels = 500;
/// The remote configuration may change a level's moves, but not to fewer than this.
constexpr int kLeastOverriddenMoves = 16;
/// The level that introduces a booster tops its stock up to this.
constexpr int kGiftedStock = 3;
/// By slot of the booster bar.
constexpr PropsSkillType kBoosters[] = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                        PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3,
                                        PropsSkillType::PropsSkill_4};

/// In debug mode, a level that the maker saved in the editor's folder is played in place of the packaged one.
std::optional<std::string> ReadEditorLevel(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::shared_ptr<const LevelData> ReadLevel(int level) {
  std::string path = fmt::format("{}{}.t", Configuration::dataPath, level);
  std::optional<std::string> bytes;
  if (Configuration::debugmode && Configuration::playsEditorLevels) bytes = ReadEditorLevel(path);
  if (bytes) {
    LogInfo("level {} is the editor's {}", level, path);
  } else {
    path = fmt::format("{}/{}", kLevelFolder, LevelFileName(level));
    bytes = services().files.Read(path);
  }
  if (!bytes) {
    LogWarning("{} is missing", path);
    return nullptr;
  }
  try {
    return std::make_shared<LevelData>(DecodeLevel(*bytes));
  } catch (const nrbf::Error& error) {
    LogWarning("{} is damaged: {}", path, error.what());
    return nullptr;
  }
}

int MovesOf(int level, const LevelData& data) {
  const int overridden = services().store.GetInt(fmt::format("tilvakey_movecount_{}", level));
  return overridden >= kLeastOverriddenMoves ? overridden : data.controls;
}

}  // namespace

int FoldLevel(int selected) {
  if (selected <= kLastLevelFile) return selected;
  return (selected - kLastLevelFile - 1) % kReplayedLevels + (kLastLevelFile - kReplayedLevels + 1);
}

void LoadLevel::OnStart() {
  TheBoard().ScreenScale();
  level = FoldLevel(UserData::DB_SelectLevel.Get());
  if (LoadBoard()) {
    AddArbiter(TheBoard());
  } else {
    MyUiManager::OpenUI<BrokenLevelPanel>();
  }
  // Whatever its file holds: the booster that the level teaches is the player's from then on.
  GiveOpeningGift();
  loaded();
}

bool LoadLevel::LoadBoard() {
  Developer& board = TheBoard();
  board.leveldata = ReadLevel(level);
  if (!board.leveldata) return false;
  const LevelData& data = *board.leveldata;
  board.SetControls(MovesOf(level, data));
  if (!HasPlayableSize(data)) {
    LogWarning("level {} has a board of {} by {}", level, data.x, data.y);
    return false;
  }
  if (HasRunawayWeight(data)) {
    LogWarning("level {} drops next to nothing but one kind", level);
    return false;
  }
  BuildBoard(board, data);
  return true;
}

void LoadLevel::GiveOpeningGift() {
  for (int slot = 0; slot < std::ssize(kBoosters); ++slot) {
    if (UserData::GetPropsOpenLevel_SkillID(slot) != level) continue;
    giftedBooster = slot;
    const int stock = UserData::DB_PropsSkill(kBoosters[slot]);
    if (stock < kGiftedStock) UserData::DB_PropsSkill(kBoosters[slot], true, kGiftedStock - stock);
  }
}

}  // namespace tilva
