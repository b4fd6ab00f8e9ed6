#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tilva {

struct Bitmap;
class PackagedFiles;
struct Texture;

/// A picture, or none; cheap to copy. A name such as "pieces/rocket" converts to the packaged picture of
/// that name, and throws if there is none. Its pixels are loaded only when it is drawn.
class Picture {
 public:
  /// The rims of a nine-slice, which keep their size when it stretches.
  struct Rims {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  Picture() = default;
  /// An empty name gives none.
  Picture(std::string_view name);
  Picture(const char* name) : Picture(std::string_view(name)) {}
  Picture(const std::string& name) : Picture(std::string_view(name)) {}
  explicit Picture(Bitmap bitmap);
  /// A packaged picture that the index does not list, such as those that the content build rasterises from
  /// texts and lists beside them. `size` is in art units, `pixels` that of its file.
  static Picture Unlisted(std::string_view name, Vec2 size, Vec2i pixels);

  static bool Exists(std::string_view name);
  /// Reads the index of packaged pictures in full; throws with the line of its first fault.
  static void CheckIndex(const PackagedFiles& files);
  /// The engine's step as a scene loads: frees all pixels. Those still in use come back when drawn.
  static void UnloadAll();

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  /// Empty for none, and for one made from a bitmap.
  std::string_view name() const;
  /// In art units.
  Vec2 size() const;
  Rims rims() const;
  const Texture* texture() const;

  /// Starts decoding the full-size pixels on another thread, so that a large picture's first drawing does not
  /// hold up its frame. Its file is read at once.
  void Prepare() const;
  /// Whether its first drawing would wait for no decoding begun by `Prepare`.
  bool IsPrepared() const;

  struct Data;

 private:
  std::shared_ptr<const Data> data_;
};

}  // namespace tilva
