#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/store/store_seams.h"

namespace tilva {

class Animator;
class Label;
class LevelScrollView;
class MainBtn;
class ScrollView;
class Slider;
class Sprite;
class TopUIPanel;
class newmapobj;

inline constexpr int kHubPages = 5;
inline constexpr int kHubMainPage = 2;
inline constexpr int kHubWorldPage = 4;

/// What the hub needs of the chests of the meta game, which `app/` fills.
struct HubChests {
  /// The star chest's widget redraws itself, from the stored count or from the one given.
  Callback<void(std::optional<int>)> refresh_stars;
  Callback<void(std::optional<int>)> refresh_keys;
  /// Whether a chest is full, and so can be opened.
  Callback<bool()> star_chest_full;
  Callback<bool()> level_chest_full;
  /// Lifts a chest above the guide's mask.
  Callback<> light_star_chest;
  Callback<> light_level_chest;
  /// Whether a video for the free reward is ready.
  Callback<bool()> free_video_ready;
};

/// The tab hub: five pages in a pager, a tab bar that follows the page, three icons, the top bar, and the
/// feature buttons of its main page. Its way in is `home`.
class LevelSceneUI final : public HubDisplay {
 public:
  static inline Ref<LevelSceneUI> instance;
  /// Set by `home` before it loads the hub: the hub then offers the day's sign-in once.
  static inline bool& isLoadInThis = GameStatic(false);
  /// Nothing sets it.
  static inline bool& isOpenPlayUI = GameStatic(false);

  // The frame.
  void ChangePage(int index, bool init);
  /// The icons' action; the fish-coin shop uses it too.
  void DownBtClick(int i);
  void SelectBtn(int index);
  void SelectBtn(int index, bool /*init*/) { selectBtnIndex = index; }
  void IconScale(int index);
  /// Lays out the tab bar for the page that the pager has reached.
  void OnScrollViewChangePageCallback(int iPage);
  void OnScrollScrollBarValueChange(float value);
  bool GetFullWindow() const;
  /// Fits the pages to the screen's shape.
  void InitUIScale();
  /// Told of each fish bought for fish coins. Nothing of the hub's own shows that count: the top bar's fish
  /// coins follow by themselves.
  void resweiyubtn() {}

  // The feature buttons.
  void ClcikOpenPlayUI();
  void LastOpenPlayUI();
  void SettingClick();
  void ClickCrownUI();
  void ClickSignUI();
  void ClickFreeUI();
  void clickhuodong100();
  void ClickOpenStarMapPanel();
  void ClickCat();
  void clickzhangyu() { ClickCat(); }
  void ClickFishrenwu();
  void ClickBuyFish();
  void clickdownweiyu();
  void RefreshSignRedPoint();
  void reshd100();
  void fishrenwuhongdianCheck();
  bool checkreturnweiyu() const;
  void RefreshBox() override;
  void OpenKeyActive();
  Sequence HaoPing(int signCount);
  Sequence OpenUnLockUIIE(int item);

  // The return reward.
  void RefreshCoinStar(bool prop, const RewardControl& bundle);
  void FlyProp(const RewardControl& bundle);
  void FlySkillReward(int rewardType, int count);
  void Anim(int coinCount, int starCount, int keyCount, int lastCoin, int lastStar, int lastKey,
            int lastFish);
  void AnimEnd();
  void OpenMask();
  void CloseMask();
  void OpenPlayUI();

  // The map areas.
  void SetMapObj();
  void UnMap();
  void playmapani();
  void playmapaniover();
  void ResTaskTip();
  void shipei();

  // What the store's rewards ask of the hub.
  void Refresh() override;
  void RefreshAnim(float seconds) override;
  Vec2 CoinTarget() const override;
  void FlyCoinEndShakeAnim() override {}
  Object& StarCounter() const override;
  Object& StarIcon() const override;
  Label& StarNumber() const override;
  void RefreshStars() override;
  Object& PanelFlights() const override { return *panelFlights; }
  Object& StarCurve() const override { return *starCurve; }
  Object& ChestNode(int index) const override { return *chestNodes.at(index); }
  Object& ItemTarget() const override { return *levelBtAnim; }

  HubChests chests;
  /// The world leaderboard is shown: it asks for a name, and fills its rows.
  Callback<> open_world_page;

  // Set by the scene.
  Ref<LevelScrollView> levelScrollView;
  Ref<TopUIPanel> toppanelthis;
  Ref<Object> phbUI;
  Ref<Object> vipobj;
  Ref<Label> levelText;
  Ref<Object> content;
  Ref<Object> topTrs;
  Ref<Object> leftBG, rightBG;
  /// Of pages 0 to 4.
  std::array<Ref<Object>, kHubPages> pageBGs;
  std::array<Ref<Object>, kHubPages> pageObjs;
  std::array<Ref<MainBtn>, kHubPages> btnList;
  std::vector<Vec2> btnPosList;
  std::array<Ref<Object>, kHubPages - 1> lineList;
  std::array<Ref<Object>, 3> HomeDownBtImg;
  std::array<Ref<Object>, 3> HomeDownText;
  Ref<Slider> slider;
  Ref<Object> fishtips;
  Ref<Object> redPoint_SignObj;
  Ref<Object> hd100obj;
  Ref<Object> freeObj;
  Ref<Object> tiphongdianrenwufish;
  std::vector<Ref<newmapobj>> ListMapObj;
  Ref<Animator> mapani;
  Ref<Object> TaskTip;
  Ref<Object> coinObj, starObj, keyObj, propObj;
  Ref<Object> levelBtAnim;
  Ref<Object> mask, fingerObj;
  Ref<Object> starTarget, keyTarget, levelChest;
  /// Over the panels, for the flights of a panel's purchases; and the point that spent stars curve round.
  Ref<Object> panelFlights, starCurve;
  std::vector<Ref<Object>> chestNodes;

  int selectBtnIndex = -1;
  int lastIndex = 1;
  bool isAnimIng = false;
  bool isMaskIng = false;
  bool coinAnim = false, starAnim = false, keyAnim = false;
  std::string fishrenwustr = "fishrenwudb";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  Sequence Opening();
  void initbt();
  Sequence Flights(int coinCount, int starCount, int keyCount, int lastCoin, int lastStar, int lastKey);
  Sequence Fly(Ref<Object> coin, int k, bool last);
  Sequence FlyStar(Ref<Object> star, int k, bool last, int lastStar);
  Sequence FlyKey(Ref<Object> key, int k, bool last, int lastKey);
  /// The `k`th star or key, a little aside and then along a curve to `target`, swelling as it arrives.
  Sequence FlyToCounter(Ref<Object> flyer, Ref<Object> target, int k, float spread);
  Sequence SkillRewards(int rewardType, int count);
  void GuideTo(Object& chest, const Callback<>& light, const UserData::Value<bool>& guide_seen);
};

/// A tab of the hub's bar.
class MainBtn final : public Component {
 public:
  MainBtn(std::string name, int iPage) : name(std::move(name)), iPage(iPage) {}

  void OnClickBtn();

  std::string name;
  int iPage;
  /// Its label, which shows on the selected tab only.
  Ref<Object> label;
};

/// The way into the hub: the day's first tap plays the stored level at once, later ones open the hub.
class home final : public Component {
 public:
  void click();
};

}  // namespace tilva
