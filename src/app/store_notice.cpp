#include "app/store_notice.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/text/text.h"
#include "platform/store/sqlite_store.h"

namespace tilva {
namespace {

constexpr double kDamageNoticeSeconds = 12;
constexpr float kStripHeight = 52;
constexpr Color kStripColor = Color::Hex(0xb3261e, .92f);
/// Unicode's marks round a run that is laid out left to right whatever the direction of the text round it.
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kIsolateEnd = "\u2069";

class StoreNotice final : public Component {
 public:
  explicit StoreNotice(const SqliteStore& store) : store_(store) {
    object().Add<Canvas>(Layer::kSystem);
    strip_ = object().AddChild("strip").SetSize({0, kStripHeight}).SetPivot(anchor::kTop);
    strip_->SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetActive(false).Add<Sprite>(kStripColor);
    label_ = AddLabel(*strip_, "text", "", {.size = 34});
    label_->object().Stretch({20, 2});
  }

 private:
  void OnUpdate() override {
    const std::string notice = Notice();
    strip_->SetActive(!notice.empty());
    label_->SetText(notice);
  }

  std::string Notice() {
    // Told once, for as long as damage is, from the first scene change that could keep no copy.
    if (store_.CopiesHaveFailed() && !copies_failed_at_) copies_failed_at_ = UnscaledTime();
    if (copies_failed_at_ && UnscaledTime() < *copies_failed_at_ + kDamageNoticeSeconds && store_.IsSaving())
      return Text("No copy of your saved game can be kept. Check your disk.");
    if (UnscaledTime() < kDamageNoticeSeconds) {
      switch (store_.damage()) {
        case SqliteStore::Damage::kNone:
          break;
        case SqliteStore::Damage::kStartedAfresh:
          return Text("Your saved game was damaged. A new one has begun.");
        case SqliteStore::Damage::kRestored:
          // The time keeps its own left-to-right order inside a right-to-left sentence.
          return Text(
              "Your saved game was damaged. The copy saved at * is restored.",
              std::string(kLeftToRightIsolate) + store_.restored_copy_time() + std::string(kIsolateEnd));
        case SqliteStore::Damage::kLogCut:
          return Text("Your saved game was damaged. It goes on from the last whole save.");
      }
    }
    return store_.IsSaving() ? "" : Text("Progress is not being saved. Check your disk.");
  }

  const SqliteStore& store_;
  std::optional<double> copies_failed_at_;
  Ref<Object> strip_;
  Ref<Label> label_;
};

}  // namespace

void ShowStoreNotices(const SqliteStore& store) {
  KeptRoot().AddChild("store notice").Add<StoreNotice>(store);
}

}  // namespace tilva
