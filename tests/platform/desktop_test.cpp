/*
 * Checks the parts that join the game to a desktop: frame pacing, the choice of which frames to
 * draw, input events, the system language, the settings file and the lengths of clips. The pacing
 * classes are handed the time as an argument, so the tests move a clock by hand and need no
 * waiting. FramePacer tells how many frames are due, while DrawCap and Resting are asked frame by
 * frame whether to draw.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <ranges>
#include <vector>

#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "platform/audio/silent_audio.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/input_events.h"
#include "platform/desktop/settings_file.h"
#include "platform/desktop/system_language.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FramePacerTest, KeepsSixtyFramesASecondAndForgetsAStall) {
  FramePacer::Clock::time_point now;
  FramePacer pacer(now);
  int frames = 0;
  // The steps are uneven on purpose: 7 ms is less than a frame and 41 ms more than two, so a call
  // may owe none or several. Ten seconds still have to come to about 600.
  for (const auto end = now + 10s; now < end; now += frames % 3 == 0 ? 7ms : 41ms)
    frames += pacer.TakeFramesDue(now);
  EXPECT_NEAR(frames, 600, 2);

  // A minute holds 3600 frames. Only kMostFramesAtOnce are handed out and the rest are dropped, so
  // a second call at the same time gives 0.
  now += 1min;
  EXPECT_EQ(pacer.TakeFramesDue(now), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(pacer.TakeFramesDue(now), 0);
  EXPECT_LE(pacer.next_frame_due(), now + FramePacer::kFrame);
}

TEST(DrawCapTest, DrawsAsManyFramesASecondAsAskedOfTheSixtyThatAreMade) {
  // A cap of 0 or less is no cap, and one above 60 cannot draw more than the 60 frames made.
  for (const auto& [cap, drawn] : {std::pair{30, 30}, {60, 60}, {120, 60}, {0, 60}, {-1, 60}, {20, 20}}) {
    SCOPED_TRACE(cap);
    DrawCap draws;
    FramePacer::Clock::time_point now{1h};
    int frames = 0;
    for (int frame = 0; frame < 600; ++frame, now += FramePacer::kFrame) frames += draws.TakeDraw(now, cap);
    EXPECT_NEAR(frames, drawn * 10, 1);
  }
}

TEST(RestingTest, DrawsHalfTheFramesOfAGameLeftAloneAndAllOfThemFromTheFirstTouch) {
  FramePacer::Clock::time_point now{1h};
  Resting resting(now);
  const auto frames_drawn = [&](int frames, float motion, int asked = 0) {
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame, now += FramePacer::kFrame) {
      // Drawn is called only for a frame that TakeDraw granted, and carries the motion seen in it.
      if (!resting.TakeDraw(now, asked)) continue;
      ++drawn;
      resting.Drawn(now, motion);
    }
    return drawn;
  };
  constexpr float kSlow = Resting::kDrift / 2;
  EXPECT_EQ(frames_drawn(60, kSlow), 60) << "the first second after the start";
  EXPECT_NEAR(frames_drawn(600, kSlow), 300, 1);
  // The frame that answers a touch is drawn, however soon after the one drawn before.
  resting.Touched(now);
  EXPECT_EQ(frames_drawn(60, kSlow), 60);
  // The margin lets rest begin up to 62 frames late: 62 drawn in full and half of the other 538
  // make 331.
  EXPECT_NEAR(frames_drawn(600, kSlow), 300, 31);
  // All but the first, which came between two frames drawn at rest.
  EXPECT_EQ(frames_drawn(600, Resting::kDrift), 599) << "something moved fast";
  EXPECT_NEAR(frames_drawn(600, kSlow, 20), 200, 21) << "fewer than it would draw at rest";
  // Asking for 60 does not lift the resting rate; the lower of the two holds.
  EXPECT_NEAR(frames_drawn(600, kSlow, 60), 300, 1);
}

TEST(RestingTest, AWindowWithoutFocusDrawsFifteenFramesASecondUntilTheFirstInput) {
  FramePacer::Clock::time_point now{1h};
  Resting resting(now);
  // Which of the next `frames` are drawn, with something racing across the screen.
  const auto drawn_frames = [&](int frames, int asked = 0) {
    std::vector<int> drawn;
    for (int frame = 0; frame < frames; ++frame, now += FramePacer::kFrame) {
      if (!resting.TakeDraw(now, asked)) continue;
      drawn.push_back(frame);
      // Motion of kDrift would have every frame drawn in a focused window, so any drop in the
      // counts comes from the lost focus.
      resting.Drawn(now, Resting::kDrift);
    }
    return drawn;
  };
  EXPECT_EQ(drawn_frames(60).size(), 60u);
  resting.SetFocused(false);
  EXPECT_NEAR(drawn_frames(600).size(), 150, 1);
  EXPECT_NEAR(drawn_frames(600, 10).size(), 100, 1) << "a lower rate that the game asks for holds";
  resting.Touched(now);
  // Comparing the frame numbers, not just their count, shows that drawing resumes with the very
  // first frame after the input.
  EXPECT_THAT(drawn_frames(60), testing::ElementsAreArray(std::views::iota(0, 60)));
  // The input above ended the slow rate, so the focus has to be lost again before its return can
  // be tested.
  resting.SetFocused(false);
  drawn_frames(60);
  resting.SetFocused(true);
  EXPECT_EQ(drawn_frames(60).size(), 60u) << "the focus is back";
}

TEST(RestingTest, DrawsTheFewerFramesTheSlowerTheFastestMotionOnTheScreen) {
  // Of 600 frames, a motion of 1 draws every fourth, 2.5 every third, just under kDrift every
  // second, and kDrift all of them.
  for (const auto& [motion, drawn_in_ten_seconds] :
       {std::pair{1.f, 150}, {2.5f, 200}, {Resting::kDrift - 1, 300}, {Resting::kDrift, 600}}) {
    FramePacer::Clock::time_point now{1h};
    Resting resting(now);
    const auto frames_drawn = [&](int frames, float moved) {
      int drawn = 0;
      for (int frame = 0; frame < frames; ++frame, now += FramePacer::kFrame) {
        if (!resting.TakeDraw(now, 0)) continue;
        ++drawn;
        resting.Drawn(now, moved);
      }
      return drawn;
    };
    // Two seconds go by uncounted, to get past the full rate of the first second.
    frames_drawn(120, motion);
    EXPECT_NEAR(frames_drawn(600, motion), drawn_in_ten_seconds, 1) << motion;
  }
  // The frame drawn after something begins to go faster sets the pace at once.
  FramePacer::Clock::time_point now{1h};
  Resting resting(now);
  int last_drawn = 0;
  for (int frame = 0; frame < 300; ++frame, now += FramePacer::kFrame) {
    if (!resting.TakeDraw(now, 0)) continue;
    resting.Drawn(now, frame < 200 ? 1.f : 5.f);
    if (frame >= 200) {
      // A wait begun at the slow pace may still last four frames, later ones two: after frame 198
      // the next may come at 202, and then 204 at the latest.
      EXPECT_LE(frame - last_drawn, 2 + (last_drawn < 200 ? 2 : 0)) << frame;
    }
    last_drawn = frame;
  }
}

TEST(InputEventsTest, AClickLandsInTheVirtualScreenOnADenseDisplayWithBars) {
  TestEngine game;
  // The scale of 2 turns the click at (125, 30) into pixel (250, 60). Height counts from the
  // bottom at two units a pixel, so (960 - 60) * 2 = 1800. Across, 40 units are 20 pixels, so the
  // picture starts at pixel 230, beside a bar.
  SetWindowSize({1000, 960});
  QueueInput(
      {.button =
           {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 125, .y = 30}},
      {2, 2});
  QueueInput({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_q}}}, {2, 2});
  // A repeat from a key held down is not a new press, so Escape must not count as gone down.
  QueueInput(
      {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
      {2, 2});
  game.Step();
  EXPECT_TRUE(input().WentDown());
  EXPECT_EQ(input().pointer(), Vec2(40, 1800));
  EXPECT_TRUE(input().WentDown(KeyOf('Q')));
  EXPECT_FALSE(input().WentDown(Key::kEscape));
}

TEST(SystemLanguageTest, NamesTheLanguageOfALocale) {
  // The encoding after the dot is ignored, the first of a list such as "de:en" counts, the region
  // tells the two kinds of Chinese apart, and a language without a match becomes English.
  for (const auto& [locale, name] : {std::pair{"pt_BR.UTF-8", "Portuguese"},
                                     {"de:en", "German"},
                                     {"zh_CN", "ChineseSimplified"},
                                     {"zh_TW.UTF-8", "ChineseTraditional"},
                                     {"fil_PH", "English"},
                                     {"C.UTF-8", "English"}}) {
    EXPECT_EQ(LanguageOfLocale(locale), name);
  }
}

TEST(SettingsFileTest, GivesItsAddressesAndRefusesMistakes) {
  const TemporaryFolder folder;
  // A missing file is no mistake: it gives empty addresses.
  EXPECT_EQ(ReadSettingsFile(folder / "settings.json").progress_server, "");
  folder.Write("settings.json", R"({"terms_page": "https://example.org/terms"})");
  EXPECT_EQ(ReadSettingsFile(folder / "settings.json").terms_page, "https://example.org/terms");
  // In turn: broken JSON, something other than an object, a misspelt key, and a number in place of
  // text.
  for (const char* mistake : {"{", "[]", R"({"term_page": ""})", R"({"terms_page": 1})"}) {
    folder.Write("settings.json", mistake);
    EXPECT_THROW(ReadSettingsFile(folder / "settings.json"), GameError) << mistake;
  }
}

TEST(SilentAudioTest, KnowsTheLengthsOfThePackagedClips) {
  const TestFiles files;
  SilentAudio audio(files);
  EXPECT_THAT(audio.ClipSeconds("tilvasound3/button"),
              testing::Optional(testing::AllOf(testing::Gt(0), testing::Lt(1))));
  EXPECT_EQ(audio.ClipSeconds("tilvasound3/no_such_clip"), std::nullopt);
}

TEST(SilentAudioTest, RefusesAListOfSoundsWithABadLine) {
  // A line is a length of at least zero and a file name with its extension, with nothing after
  // them. Clips are known without the extension, so a/b.wav and a/b.ogg are the same clip twice.
  const std::pair<const char*, const char*> cases[] = {
      {"0.5 a/b.wav\nlong a/c.wav\n", "sounds.txt, line 2:"},
      {"0.5 a/b.wav\n\n0.5 a/c.wav\n", "sounds.txt, line 2:"},
      {"0.5 a/b.wav 7\n", "sounds.txt, line 1:"},
      {"-1 a/b.wav\n", "sounds.txt, line 1:"},
      {"0.5 a/b\n", "sounds.txt, line 1:"},
      {"0.5 a/b.wav\n0.5 a/b.ogg\n", "sounds.txt, line 2: the clip is repeated"}};
  for (const auto& [list, complaint] : cases) {
    TestFiles files;
    files.extra["sounds.txt"] = list;
    // The list is read in the constructor, so making the object is enough to throw.
    EXPECT_THAT([&] { SilentAudio{files}; }, ThrowsMessage<GameError>(HasSubstr(complaint))) << list;
  }
  TestFiles files;
  files.extra["sounds.txt"] = "0.5 a/b.wav\n0.25 a/c.wav\n";
  EXPECT_EQ(SilentAudio(files).ClipSeconds("a/c"), 0.25f);
}

}  // namespace
}  // namespace tilva
