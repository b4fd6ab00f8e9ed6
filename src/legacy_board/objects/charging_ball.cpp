// The charging ball: three charges, then a colour-bomb volley from where it stands.

#include "legacy_board/objects/charging_ball.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_picks.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/fx/colour_beam.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

// Attach adds this rig to the ball's child once; later calls find currentAnim set and leave it
// alone.
constexpr std::string_view kRig = "legacy/charging_ball";
/// The rig's clips by charge, 1 to 3: the newest light coming on, then the lights breathing.
constexpr std::string_view kUpClips[] = {"s1up", "s2up", "s3up"};
// Indexed by charge - 1, like kUpClips: Add plays the up clip once and queues this loop behind it.
constexpr std::string_view kLoopClips[] = {"s1loop", "s2loop", "s3loop"};
constexpr float kLinePace = 0.1f;
constexpr float kVolleyPause = 1.5f;

}  // namespace

void BuildChargingBall(Object& made) {
  auto& ball = made.Add<Obj_MQ>();
  ball.currentAnimObj = made.AddChild("ball");
}

void Obj_MQ::Attach() {
  if (!currentAnim && currentAnimObj) currentAnim = &currentAnimObj->Add<Rig>(kRig);
}

void Obj_MQ::Init(Vec2 at) {
  pos = at;
  Attach();
  if (currentAnim) currentAnim->Set(0, kLoopClips[0], true);
}

// From number 0, three calls light clips 1 to 3. The fourth reaches kFullCharge, starts the volley
// and sets number back to 1, so the firing charge is also the first of the next round and three
// more set off the next volley. A charge that comes during a volley is dropped.
bool Obj_MQ::Add() {
  if (skillIng) return false;
  ++number;
  bool fired = false;
  if (number >= kFullCharge) {
    number = 1;
    StartSequence(TriggerSkill());
    fired = true;
  }
  Attach();
  if (currentAnim) {
    currentAnim->Set(0, kUpClips[number - 1], false);
    currentAnim->Queue(0, kLoopClips[number - 1], true);
  }
  return fired;
}

Sequence Obj_MQ::TriggerSkill() {
  skillIng = true;
  targets.clear();
  for (Obj* piece : Ulti::GetObj_C_Skill(ownLevel(), -1)) {
    if (piece == nullptr) continue;
    // The mark claims the piece for this volley; targets remembers it so that Release can undo the
    // mark if the ball goes first.
    piece->data.objState = ObjState::WaitRemove;
    targets.emplace_back(piece);
  }
  SteadyPace pace(kLinePace);
  for (const Ref<Obj>& target : targets) {
    if (!target || !target->IsOnBoard()) continue;
    Object& line = object().AddChild("line");
    line.SetWorldPosition(object().WorldPosition());
    line.Add<FX_C_Skill_Line>().Init(target, SkillType::None);
    line_Objs.emplace_back(line);
    co_await pace.Next();
  }
  AudioManage::Play3DME("magic_double");
  // End filters a copy of the list, so targets stays whole for Release until the volley is over.
  StartSequence(End(targets));
}

void Obj_MQ::Release() {
  for (const Ref<Obj>& piece : targets) {
    // Only a piece still in WaitRemove is reset, so a state it was given meanwhile is kept.
    if (Present(piece.get()) && piece->data.objState == ObjState::WaitRemove)
      piece->data.objState = ObjState::None;
  }
  targets.clear();
  for (const Ref<Object>& line : line_Objs) {
    if (line) line->Destroy();
  }
  line_Objs.clear();
  skillIng = false;
}

Sequence Obj_MQ::End(std::vector<Ref<Obj>> objs) {
  co_await Seconds(kVolleyPause);
  // Pieces taken meanwhile, or handed out again elsewhere, are passed over.
  std::erase_if(objs, [](const Ref<Obj>& piece) { return !Present(piece.get()); });
  // Comes before the removals, because it stamps the pieces and reads their cells while they are
  // still present.
  SetDownAffect(objs);
  for (const Ref<Obj>& target : objs) {
    // Checked again for each target, since an earlier removal in this loop may have taken it.
    if (Present(target.get())) {
      ownLevel().specials->RemoveObj(target.get(), nullptr, SkillType::None, "0");
    }
  }
  co_await EndOfFrame();
  ownLevel().fxGeneration->FxEndRemoveObj();
  AudioManage::Play3DME("magic_self_blast");
  for (const Ref<Object>& line : line_Objs) {
    if (line) line->Destroy();
  }
  line_Objs.clear();
  targets.clear();
  skillIng = false;
}

// The pieces share one remove number, read once, which makes them a single wave. The ball's own
// cell goes along as a separate list, with the row in pos.x and the column in pos.y.
void Obj_MQ::SetDownAffect(const std::vector<Ref<Obj>>& objs) {
  if (objs.empty()) return;
  const std::string id = std::to_string(ownLevel().removeManager->GetRemoveNumber());
  std::vector<Vec2i> cells;
  for (const Ref<Obj>& piece : objs) {
    piece->SetRemoveStr(id);
    cells.push_back({piece->data.row(), piece->data.col()});
  }
  ownLevel().removeManager->SetDownAffect(cells, {{static_cast<int>(pos.x), static_cast<int>(pos.y)}});
}

}  // namespace tilva::legacy
