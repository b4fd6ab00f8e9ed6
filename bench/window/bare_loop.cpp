// The yardstick: a plain SDL loop that draws one background and 500 sprites as large as a board's cell.

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/run_program.h"
#include "bench/window/frame_meter.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 500;
constexpr int kSpriteSide = 54;
// These frames are numbered -30 to -1, so that frame 0 is the first one measured.
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 600;
/// The background once, and the sprites.
constexpr double kScreensPainted = 1 + double(kSprites) * kSpriteSide * kSpriteSide / (kWidth * kHeight);

/// `made`, or an exception that names what could not be made and why.
template <class T>
T* Require(T* made, std::string_view what) {
  // SDL returns null on failure and keeps the reason for SDL_GetError, which is read here before
  // another SDL call can replace it.
  if (made != nullptr) return made;
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void Draw(SDL_Renderer* renderer, SDL_Texture* background, SDL_Texture* sprite, int frame) {
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, background, nullptr, nullptr);
  for (int index = 0; index < kSprites; ++index) {
    // The modulus keeps sprites whole inside the window from frame 0 on: x stays below 486 and y
    // below 906. Sprite 10 in frame 0 lies at 970 % 486 = 484 and 2110 % 906 = 298. In the
    // warm-up, sprite 0 starts at -30, as % keeps the sign.
    const SDL_Rect place{(index * 97 + frame) % (kWidth - kSpriteSide),
                         (index * 211 + frame) % (kHeight - kSpriteSide), kSpriteSide, kSpriteSide};
    SDL_RenderCopy(renderer, sprite, nullptr, &place);
  }
}

int Run(const std::string& background_file, const std::string& sprite_file) {
  // Has to come before the textures are made, since SDL reads this hint when it creates one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = Require(SDL_CreateWindow("Bare loop", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL),
                               "cannot open a window");
  SDL_Renderer* renderer =
      Require(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), "cannot make a renderer");
  SDL_Texture* background = Require(IMG_LoadTexture(renderer, background_file.c_str()), background_file);
  SDL_Texture* sprite = Require(IMG_LoadTexture(renderer, sprite_file.c_str()), sprite_file);

  tilva::FrameMeter meter;
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    // Drops the warm-up's samples but not the time of the first presentation, which still comes
    // from frame -30.
    if (frame == 0) meter.Forget();
    meter.BeginFrame();
    SDL_PumpEvents();
    Draw(renderer, background, sprite, frame);
    // Closes the program's own share before the driver's begins. No rendering span is opened in
    // this loop, so the report gives `rendering` as 0.
    meter.BeginPresenting();
    SDL_RenderPresent(renderer);
    meter.EndPresenting();
    meter.NoteShown();
    // The same for each frame: 1 + 500 * 54 * 54 / (540 * 960) = 3.8125.
    meter.EndFrame(kScreensPainted);
  }
  meter.Report("bare loop");
  SDL_Quit();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("The yardstick of bench/window/run: a plain SDL loop of 500 sprites.", "tilva-bare-loop");
  std::string background, sprite;
  program.add_option("background", background, "A PNG that fills the window")->required();
  program.add_option("sprite", sprite, "A PNG drawn 500 times")->required();
  // Captured by reference, as both strings are still empty here and are filled when the arguments
  // are parsed.
  return tilva::RunProgram(program, argc, argv, [&] { return Run(background, sprite); });
}
