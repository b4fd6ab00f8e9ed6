/*
 * Steps through a list of pictures by adding up frame time, and builds the spinning coin from
 * that.
 */
#include "home/widgets/flipbook.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

constexpr int kCoinPictures = 9;

}  // namespace

MyAnimating::MyAnimating(Sprite& image, std::vector<Picture> sprites)
    : image(image), sprites(std::move(sprites)) {}

// Flipbooks that start together are out of step.
void MyAnimating::OnStart() { t = LooksRandom().Float(.01f, .99f); }

void MyAnimating::OnUpdate() {
  t += DeltaTime();
  // At speed 30 a picture lasts 1/30 of a second. The remainder carries over, and a frame advances
  // by one picture at most.
  if (t >= 1 / speed) {
    t -= 1 / speed;
    ++index;
  }
  // Wraps before drawing: with nine pictures the index shows 0 to 7. The list must not be empty.
  if (index >= std::ssize(sprites) - 1) index = 0;
  image->SetPicture(sprites[index]);
}

MyAnimating& AddSpinningCoin(Object& object, float side) {
  std::vector<Picture> pictures;
  for (int index = 0; index < kCoinPictures; ++index)
    pictures.emplace_back("home/coin_" + std::to_string(index));
  Sprite& image = object.SetSize({side, side}).Add<Sprite>(pictures.front());
  return object.Add<MyAnimating>(image, std::move(pictures));
}

}  // namespace tilva
