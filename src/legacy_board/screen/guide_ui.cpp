/*
 * Runs a level's scripted tutorial from JSON, one step at a time. OnStart loads the script and
 * decides whether to run it; NextData then waits out a step's optional delay, and Next reads the
 * step, lights what it marks and shows its message. The continue button, a tap and the timed
 * sequences all come back through ClickNextStep, which starts the next round. stepNumber counts up
 * from 1, and Close ends the run once it passes GuideCount. GuideObj keeps the current step's
 * marks, which also answer which cells may be touched or swapped.
 */
#include "legacy_board/screen/guide_ui.h"

#include "engine/animation/rig.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/kit.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/my_data.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"

namespace tilva::legacy {
namespace {

constexpr float kPanelSeconds = 0.4f;
constexpr float kPanelYScale = 1.6f;
constexpr Vec2 kContinueAt{134.85f, 0};
constexpr float kContinueRise = -160;
constexpr float kAdvanceDelay = 0.3f;
constexpr float kWaitSeconds = 1.2f;
constexpr int kMaskOrder = 1000;
/// What the tutorial's number of a step shows, and for a booster step, which booster.
struct StepOfNumber {
  int number;
  GuideStep step;
  // An index for GameUI::SetPropsHightLayer; -1 for a step that is not about a booster.
  int booster = -1;
};
// Matched by number, so the order of entries is free, but a number must stay unique. One that is
// not listed shows text alone.
constexpr StepOfNumber kSteps[] = {
    {1, GuideStep::Swap},        {11, GuideStep::TapCells},      {2, GuideStep::Goals},
    {3, GuideStep::Booster, 0},  {4, GuideStep::Booster, 1},     {5, GuideStep::Booster, 2},
    {14, GuideStep::Booster, 3}, {6, GuideStep::BoosterOnBoard},
};

// Turns an id such as "Guide_1" into the member name that the script really uses. "Time" and
// "Step1" are not translated and stand in the script as they are.
std::string Field(std::string_view id) { return DataKey::Instance().GetKeyAndType(id, DataKeyType::OutKey); }

/// A number or a text of a number; `fallback` for anything else.
int IntOf(const nlohmann::json& value, int fallback = 0) {
  // A fraction is cut, so 2.7 gives 2. Text goes through std::stoi, which takes leading digits:
  // "12abc" gives 12, while "abc" or a number too large for int throws and gives the fallback.
  if (value.is_number()) return value.get<int>();
  if (value.is_string()) {
    try {
      return std::stoi(value.get<std::string>());
    } catch (const std::exception&) {
      return fallback;
    }
  }
  return fallback;
}

// Lets the script write a value as text or as a number: 3 becomes "3", but 3.0 becomes "3.0",
// which ReadStep would not match. Anything else, a missing member included, gives empty text.
std::string TextOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return {};
}

// A missing member, or a parent that is not an object, gives a shared null value, so lookups can
// be nested without checks between them. Otherwise the reference points into `object`, which has
// to outlive it.
const nlohmann::json& Member(const nlohmann::json& object, const std::string& name) {
  static const nlohmann::json kNone;
  if (!object.is_object()) return kNone;
  const auto found = object.find(name);
  return found != object.end() ? *found : kNone;
}

// Null both for a cell outside the grid and for a cell without a piece. PresentSwap relies on the
// first when it asks for the row above a marked cell.
Obj* PieceAt(LegacyLevel& level, int row, int col) {
  const Ref<Obj>* cell = level.objGeneration->objArray.Find(row, col);
  return cell ? cell->get() : nullptr;
}

Size BoardSize(LegacyLevel& level) { return level.levelManager->GribVisibleSize; }

}  // namespace

GuideUI::GuideUI() {
  const kit::Box screen(object());
  maskPanel = screen.Picture("ui/solid").Named("mask").Faded(0.6f).Hidden();
  maskPanel->SetSize({1400, 3000});
  // Over the board and under the cells that a step lifts, which keep their own layer.
  maskPanel->SetSorting(Layer::kNormal, kMaskOrder);
  auto* mask = maskPanel->Get<Sprite>();
  mask->SetFit(Sprite::Fit::kStretch);
  mask->SetColor(Color::Hex(0x061a3a));
  const auto panel = screen.Picture("ui/speech", {860, 260}).Hidden().Named("message");
  guiWarnPanel = panel;
  guiWarnText = panel.Paragraph("", {780, 200}, 44);
  // A child of the message panel, so hiding the panel hides the button with it.
  guiWarnBt = panel
                  .Button("continue", Text("Continue"), {this, &GuideUI::ClickNextStep}, kit::Tone::kGreen,
                          {300, 110})
                  .Hidden();
  guiSkipBt = screen.Button("skip", Text("Skip"), {this, &GuideUI::Skip}, kit::Tone::kOrange, {260, 110})
                  .At(anchor::kTopRight, -170, -420)
                  .Hidden();
  const auto pointer = screen.Group("hand", {200, 200}).Hidden();
  handPointAnim = pointer;
  // Two nested objects keep two positions apart: HandClickAnim moves the outer one to the target
  // in world space, and a step shifts the inner one by a local offset such as {20, -70}.
  fishui_hand = pointer.Group("fishui_hand", {200, 200});
  hand = fishui_hand->Add<Rig>("tutorial/legacy_hand");
}

// Counts starts per level in the store: on level 12 the key is "tilvaguidel12", the first start
// stores 1 and goes on, and the second makes it 2 and is refused. The count goes up before the
// text is parsed, so a script that cannot be parsed uses up the first start too.
void GuideUI::OnStart() {
  const int level = UserData::DB_SelectLevel.Get();
  const std::string text = tlivamatchAPI::guideflag ? MyData::LoadGuideData_Text(level) : std::string();
  int starts = 0;
  if (!text.empty()) {
    const std::string key = fmt::format("tilvaguidel{}", level);
    starts = services().store.GetInt(key, 0) + 1;
    services().store.SetInt(key, starts);
  }
  // With exceptions turned off, bad or empty text comes back as a discarded value, which the next
  // check catches.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (starts > 1 || text.empty() || parsed.is_discarded()) {
    isGuideIng = false;
    // Close makes this call when a tutorial ends. With no tutorial to wait for, it is made here.
    ownLevel().gameUI->SendSkill();
    object().Destroy();
    return;
  }
  object().SetActive(true);
  // Reached only when the tutorial really runs; a refused start returns before it registers itself
  // with the level.
  ownLevel().guideUI = *this;
  ownLevel().boardGuide = *this;
  guideJsonData = std::move(parsed);
  stepNumber = 1;
  // A missing count reads as 0, and NextData then closes the tutorial at once, as 0 is below step
  // 1.
  GuideCount = IntOf(Member(guideJsonData, Field("Guide_1")));
  NextData();
}

void GuideUI::OnUpdate() {
  // A TapCells step arms click11, after which the next press anywhere on the screen moves on.
  if (!click11 || !input().WentDown()) return;
  // Cleared before the advance, which may begin another tap step.
  click11 = false;
  ClickNextStep();
}

void GuideUI::ClickNextStep() {
  // A timer or button that comes in after Close finds the flag cleared and does nothing.
  if (isGuideIng) NextData();
}

void GuideUI::ClickNextStepIE() {
  // A second call within the 0.3 seconds replaces the first wait, so repeated calls advance by one
  // step and not by several.
  if (nextCor) nextCor->Stop();
  nextCor = StartSequence(LaterNextStep());
}

Sequence GuideUI::LaterNextStep() {
  co_await Seconds(kAdvanceDelay);
  ClickNextStep();
}

Sequence GuideUI::Wait() {
  handPointAnim->SetActive(false);
  co_await Seconds(kWaitSeconds);
  ClickNextStep();
}

// Walks the whole visible board and not just the marked cells, so it needs no record of what the
// last step lifted. It leaves isGuideIng and stepNumber alone: the tutorial is still running
// afterwards.
void GuideUI::ClearGridHightLayer() {
  guiSkipBt->SetActive(false);
  handPointAnim->SetActive(false);
  maskPanel->SetActive(false);
  guiWarnPanel->SetActive(false);
  const Size size = BoardSize(ownLevel());
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) ownLevel().gridGeneration->ClearGridHightLayer(row, col);
  }
  ownLevel().gameUI->ClearHightLayer();
}

void GuideUI::Skip() {
  ClearGridHightLayer();
  Close();
}

// The common end for a finished script, for a cell list that does not fit the board, and for Skip.
void GuideUI::Close() {
  guiSkipBt->SetActive(false);
  ClearGridHightLayer();
  isGuideIng = false;
  object().Destroy();
  ownLevel().gameUI->SendSkill();
}

// The first half of a step. It clears the old step before the delay, so the board is plain while
// it waits, and leaves stepNumber for Next to raise, so both halves read the same step.
void GuideUI::NextData() {
  ClearGridHightLayer();
  // With GuideCount 3, steps 1 to 3 are shown and the call that finds stepNumber at 4 closes.
  if (GuideCount < stepNumber) {
    Close();
    return;
  }
  isGuideIng = true;
  const nlohmann::json& step =
      Member(Member(guideJsonData, Field("Guide_3")), fmt::format("Step{}", stepNumber));
  const std::string time = TextOf(Member(step, "Time"));
  // Without a time the step shows at once. Text that is not a number still goes through ShowLater,
  // with a delay of 0.
  if (time.empty()) {
    Next();
    return;
  }
  float seconds = 0;
  try {
    seconds = std::stof(time);
  } catch (const std::exception&) {
    seconds = 0;
  }
  StartSequence(ShowLater(seconds));
}

Sequence GuideUI::ShowLater(float seconds) {
  co_await Seconds(seconds);
  Next();
}

void GuideUI::ReadStep(std::string_view number) {
  // Reset first, so that an unlisted number keeps nothing of the step before. As an example, "14"
  // gives Booster with index 3.
  GuideType = GuideStep::Text;
  guideBooster = -1;
  // The number as the tutorial writes it: a step of "06" or " 6" shows text alone.
  for (const StepOfNumber& known : kSteps) {
    if (std::to_string(known.number) != number) continue;
    GuideType = known.step;
    guideBooster = known.booster;
  }
}

// Fills GuideObj only when the list covers the whole board; a short list or line returns false and
// leaves it untouched. Surplus lines and columns are ignored.
bool GuideUI::ReadGrid(const nlohmann::json& cells) {
  const Size size = BoardSize(ownLevel());
  if (static_cast<int>(cells.size()) < size.height) return false;
  Grid<GuideMark> grid(size.height, size.width, GuideMark::None);
  for (int i = 0; i < size.height; ++i) {
    const nlohmann::json& line = cells[i];
    if (!line.is_array() || static_cast<int>(line.size()) < size.width) return false;
    for (int col = 0; col < size.width; ++col)
      grid.at(size.height - 1 - i, col) = static_cast<GuideMark>(IntOf(line[col]));
  }
  GuideObj = std::move(grid);
  return true;
}

GuideMark GuideUI::CellMark(int row, int col) const {
  if (!GuideObj) return GuideMark::None;
  const GuideMark* cell = GuideObj->Find(row, col);
  return cell ? *cell : GuideMark::None;
}

// Without a grid no touch is taken, whereas TakesSwapTo then allows every target. A Tap mark
// counts only while a booster is to be used on the board; in a TapCells step the press is caught
// by OnUpdate instead.
bool GuideUI::TakesTouch(int row, int col) const {
  if (!GuideObj || GuideObj->rows() == 0) return false;
  const GuideMark mark = CellMark(row, col);
  return mark == GuideMark::Swap || (mark == GuideMark::Tap && GuideType == GuideStep::BoosterOnBoard);
}

bool GuideUI::TakesSwapTo(int row, int col) const {
  return !GuideObj || GuideObj->rows() == 0 || CellMark(row, col) == GuideMark::Swap;
}

void GuideUI::Next() {
  ClearGridHightLayer();
  if (GuideCount < stepNumber) {
    Close();
    return;
  }
  game1 = nullptr;
  game2 = nullptr;
  isGuideIng = true;
  // A hint found before the tutorial began would point elsewhere; its restart ends while the tutorial runs.
  ownLevel().gameManager->ClearWarn();
  const nlohmann::json& step =
      Member(Member(guideJsonData, Field("Guide_3")), fmt::format("Step{}", stepNumber));
  ReadStep(TextOf(Member(step, Field("Guide_4"))));
  PanelText = Text(TextOf(Member(step, Field("Guide_6"))));
  PanelPosX = IntOf(Member(step, Field("Guide_7")));
  PanelPosY = IntOf(Member(step, Field("Guide_8")));
  // Dropped before the new list is read, or a step without cells would keep the marks of the one
  // before.
  GuideObj.reset();
  const nlohmann::json& cells = Member(step, Field("Guide_9"));
  // A missing or empty list is allowed and means a step without cells. A list that does not fit
  // the board ends the tutorial.
  if (cells.is_array() && !cells.empty() && !ReadGrid(cells)) {
    Close();
    return;
  }
  // From here on the number names the following step, which the next call to NextData will fetch.
  ++stepNumber;

  propsIndex = -1;
  handPointAnim->SetActive(false);
  // On by default for each step; PresentStep comes later and takes it away where the player has to
  // act on the board.
  guiWarnBt->At(kContinueAt.x, kContinueAt.y).SetActive(true);
  maskPanel->SetActive(true);
  guiWarnPanel->At(0, -1000).SetActive(true);
  // Only y is scaled: a script position of (50, 100) ends at (50, 160).
  tween::MoveLocal(*guiWarnPanel,
                   {static_cast<float>(PanelPosX), static_cast<float>(PanelPosY) * kPanelYScale},
                   kPanelSeconds);
  guiWarnText->SetText(PanelText);
  PresentStep();
  tween::MoveAnchored(*guiWarnBt, {kContinueAt.x, kContinueRise}, kPanelSeconds);
}

// Text and Goals keep the continue button, since it is what moves them on. The other kinds hide it
// once they have something to point at.
void GuideUI::PresentStep() {
  switch (GuideType) {
    case GuideStep::Swap:
      PresentSwap();
      break;
    case GuideStep::TapCells:
      click11 = true;
      if (GuideObj) {
        guiWarnBt->SetActive(false);
        HightLayerShow(false);
      }
      break;
    case GuideStep::Goals:
      fishui_hand->SetLocalPosition({20, -70});
      ownLevel().gameUI->SetTargetHightLayer();
      break;
    case GuideStep::Booster:
      PresentBooster(guideBooster);
      break;
    case GuideStep::BoosterOnBoard:
      fishui_hand->SetLocalPosition({20, -70});
      guiWarnBt->SetActive(false);
      HightLayerShow(true);
      break;
    case GuideStep::Text:
      break;
  }
}

void GuideUI::PresentSwap() {
  // Returning here leaves the continue button on, so a swap step without cells can still be
  // passed.
  if (!GuideObj) return;
  guiWarnBt->SetActive(false);
  HightLayerShow(false);
  std::vector<Vec2i> marked;
  for (int row = 0; row < GuideObj->rows(); ++row) {
    for (int col = 0; col < GuideObj->columns(); ++col) {
      // In these pairs x is the row and y the column, collected from the bottom row up.
      if (GuideObj->at(row, col) == GuideMark::Swap) marked.push_back({row, col});
    }
  }
  if (marked.size() >= 2) {
    game1 = PieceAt(ownLevel(), marked[0].x, marked[0].y);
    game2 = PieceAt(ownLevel(), marked[1].x, marked[1].y);
    if (!game1) return;
    const Vec2 second = game2 ? game2->object().WorldPosition() : game1->object().WorldPosition();
    HandClickAnim((game1->object().WorldPosition().x + second.x) / 2,
                  (game1->object().WorldPosition().y + second.y) / 2);
    // Replaces the click clip that HandClickAnim has just set on the same track. Cells (3, 4) and
    // (4, 4) differ in row and get the up-and-down clip; (3, 4) and (3, 5) get the sideways one.
    PlayHand(marked[0].x != marked[1].x ? "GuideHandPoint_UD" : "GuideHandPoint_LR");
  } else if (marked.size() == 1) {
    game1 = PieceAt(ownLevel(), marked[0].x, marked[0].y);
    // With a single mark, the piece one row up is taken as the partner.
    game2 = PieceAt(ownLevel(), marked[0].x + 1, marked[0].y);
    if (!game1) return;
    // With nothing above, the hand points at the marked piece itself.
    const Vec2 first = game1->object().WorldPosition();
    const Vec2 second = game2 ? game2->object().WorldPosition() : first;
    HandClickAnim((first.x + second.x) / 2, (first.y + second.y) / 2);
    fishui_hand->SetLocalPosition({20, -130});
  }
}

void GuideUI::PresentBooster(int index) {
  fishui_hand->SetLocalPosition({20, -70});
  guiWarnBt->SetActive(false);
  // Next sets this to -1 before presenting, so it holds an index only during a booster step.
  propsIndex = index;
  const Vec2 at = ownLevel().gameUI->SetPropsHightLayer(index);
  HandClickAnim(at.x, at.y);
}

void GuideUI::PlayHand(std::string_view clip) {
  handPointAnim->SetActive(true);
  hand->Set(0, clip, true);
}

void GuideUI::HandClickAnim(float x, float y) {
  handPointAnim->SetActive(true).SetWorldPosition({x, y});
  hand->Set(0, "GuideHandPoint_Click", true);
}

// Lifts each marked cell and, with `click`, points at Tap cells that hold a piece. There is one
// hand, so of several such cells it ends on the last visited: the highest row, then the highest
// column.
void GuideUI::HightLayerShow(bool click) {
  if (!GuideObj) return;
  guiWarnBt->SetActive(false);
  for (int row = 0; row < GuideObj->rows(); ++row) {
    for (int col = 0; col < GuideObj->columns(); ++col) {
      const GuideMark mark = GuideObj->at(row, col);
      if (mark != GuideMark::None) ownLevel().gridGeneration->SetGridHightLayer(row, col);
      if (mark == GuideMark::Tap && click && PieceAt(ownLevel(), row, col)) {
        const Vec2 at = DataManager::GetPositionByRowCol(ownLevel(), row, col);
        const Vec2 world = ownLevel().objGeneration->object().WorldTransform().Point(at);
        HandClickAnim(world.x, world.y);
      }
    }
  }
}

void GuideHandPoint::OnStart() {
  if (!skeletonAnimation) Init();
}

void GuideHandPoint::Init() {
  // The rig is looked up by the object's own name, so the object has to be named after its rig.
  if (skeletonAnimationObj) skeletonAnimation = skeletonAnimationObj->Add<Rig>(skeletonAnimationObj->name());
}

void GuideHandPoint::Play() {
  // Play may come before OnStart, so it makes the rig itself, and gives up quietly if no object
  // was set.
  if (!skeletonAnimation) Init();
  if (!skeletonAnimation) return;
  skeletonAnimation->Set(0, "shouzhi_yidong", false);
  skeletonAnimation->Queue(0, "shouzhi_yidong_xiaoshi", false);
  skeletonAnimation->Queue(0, "shouzhi_dianji", true);
}

}  // namespace tilva::legacy
