#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace tilva {

class Label;
class NetGameScrollView;
class ScrollView;
class Slider;

/// The castle prototype's scene controller: its page buttons, its pager, the star counter and the tip line.
/// Nothing is stored; the stars live as long as the scene.
class NetGameScene final : public Component {
 public:
  static inline Ref<NetGameScene> Instance;

  static constexpr float kSliderLeast = .16f;
  static constexpr float kSliderMost = .84f;

  void ChangeButton(int id, bool init);
  void selectButton(int id, bool init);
  void NetGameSliderValueChange(int num, float time);
  void OnNetGameScrollViewChangePageCallback(int id);
  /// Shows `txt` for `time` × 0.5 seconds, unless a newer tip comes meanwhile.
  void SetTipTextAsync(std::string txt, float time);

  int selectButtonId = 0;
  Ref<NetGameScrollView> netGameScrollView;
  Ref<Slider> slider;
  bool isPlayMusic = true;
  bool isPlaySound = true;
  int StarCount = 0;
  Ref<Label> StarText;
  Ref<Label> TipText;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  Sequence ShowTip(std::string txt, float time, int tip);

  int tips_ = 0;
};

/// The prototype's pager of five pages, which goes to the page of a button id from -2 to 2.
class NetGameScrollView final : public Component {
 public:
  static constexpr float kSmoothTime = .12f;

  void changeButton(int id, bool isShowAnimation, bool init);
  void ChangeId2(int id);
  void InitNetGameScrollView(int pageCount, float pageItemSize, int pageId);
  void RegistEvent() { isRegistEvent = true; }

  bool onMove = true;
  int m_nowId = 0;
  Callback<void(int)> functionChangeId;
  Ref<ScrollView> scrollRect;
  int m_pageCount = 5;
  float m_pageAreaSize = .25f;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetPosition(float position);

  bool scrollNeedMove = false;
  float scrollTargetValue = 0;
  float scrollMoveSpeed = 0;
  bool isRegistEvent = false;
};

/// A page button of the prototype's bottom row.
class MyButton final : public Component {
 public:
  void OnClick();

  int id = 0;
};

/// Plays the prototype's own clips, which lie under "audio/".
class AudioPlayManager final : public Component {
 public:
  static inline Ref<AudioPlayManager> Instance;

  void Play2DAudio(std::string_view name);

 private:
  void OnCreate() override { Instance = this; }
};

/// Shows one tab's list of the leaderboard page.
class LeaderboardManager final : public Component {
 public:
  static inline Ref<LeaderboardManager> Instance;

  void select(int index);

  std::vector<Ref<Object>> contents;
  std::vector<Ref<Object>> leaderboardButtons;

 private:
  void OnCreate() override { Instance = this; }
};

/// A tab of the leaderboard page.
class LeaderboardButton final : public Component {
 public:
  void click() { LeaderboardManager::Instance->select(index); }

  int index = 0;
};

/// A switch of the settings page. Nothing reads the flags that it writes.
class SettingButton final : public Component {
 public:
  void OnSoundButtonClick();
  void OnMusicButtonClick();

  bool isPlay = true;
};

// `CastleHook`, which nothing in the prototype adds, is the star map's (home/star_map/star_map_item.h).

/// A diagnostic sink that keeps nothing.
struct mt {
  static void l(std::string_view /*txt*/) {}
};

/// Components of the prototype with no behaviour of their own.
class EffectsManager final : public Component {};
class Continue_Button final : public Component {};
class Castle_part_button final : public Component {};

}  // namespace tilva
