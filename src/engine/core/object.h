#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sorting.h"

namespace tilva {

/// Shares of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, .5f}, kCentre{.5f, .5f}, kRight{1, .5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// One unit of a drawing, in the world: a picture 100 wide fills a cell.
inline constexpr float kWorldArtUnit = 0.01f;

/// A named node of the scene tree, with a transform, a rectangle and components. Y is up and angles are
/// degrees, counter-clockwise. Setters return the object, so that a template reads as one chain.
class Object final : public Entity {
 public:
  ~Object();

  // The tree.

  /// A new, empty last child.
  Object& AddChild(std::string_view name);

  /// A new child made by the template `build(Object&)`, whose result is passed on. No hook of the child
  /// runs until the template has finished with it.
  template <class Build>
  decltype(auto) Spawn(std::string_view name, Build&& build) {
    Object& child = AddChild(name);
    const UnderConstruction hold(child);
    return build(child);
  }

  const std::string& name() const { return name_; }
  Object& SetName(std::string_view name);
  const std::string& tag() const { return tag_; }
  Object& SetTag(std::string_view tag);
  /// The names from the scene's root down, as "Pages/Page0Main".
  std::string Path() const;

  /// Null only for a root.
  Object* parent() const { return parent_; }
  /// Copy the list to add, reparent or `DestroyNow` children while walking it.
  const std::vector<Object*>& children() const { return children_; }
  /// The descendant at "child/grandchild", active or not; or null.
  Object* Find(std::string_view path) const;
  /// The first descendant of that name at any depth; or null.
  Object* FindDescendant(std::string_view name) const;
  /// Whether it is `ancestor` or lies under it.
  bool IsWithin(const Object& ancestor) const;

  enum class Keep { kLocal, kWorld };
  Object& SetParent(Object& parent, Keep keep = Keep::kWorld);
  int SiblingIndex() const;
  Object& SetSiblingIndex(int index);
  /// Makes it the last child, which is drawn above its siblings.
  Object& MoveToFront();

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    PrepareToReceive();
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }

  /// Its first component of class `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The nearest `T` on it or above it, or null.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own != nullptr || parent_ == nullptr ? own : parent_->GetInParents<T>();
  }

  /// Every `T` on it and under it, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAllInTree() const {
    std::vector<T*> found;
    for (Component* component : ComponentsInTree()) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Whether any of its components draws or masks, running or not.
  bool HasDrawingComponents() const { return drawing_components_ > 0; }

  // Life.

  Object& SetActive(bool active);
  bool IsActive() const { return own_.active; }
  /// It and everything above it are active.
  bool IsActiveInScene() const { return effective_.active; }

  /// Stops its updates and sequences now; it reads as absent from the end of the frame. Harmless twice.
  void Destroy(float delay = 0);
  /// The same, but it reads as absent at once. Its memory stays until the end of the frame.
  void DestroyNow();
  void DestroyChildren();
  bool IsBeingDestroyed() const { return effective_.doomed; }

  // The transform.

  /// From the parent's origin.
  Vec2 LocalPosition() const;
  Object& SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  Object& SetWorldPosition(Vec2 position);
  /// From its anchor: the same as the local position until it, or its parent's pivot, is moved off the
  /// centre.
  Vec2 AnchoredPosition() const { return position_; }
  Object& SetAnchoredPosition(Vec2 position);
  Object& At(float x, float y) { return SetAnchoredPosition({x, y}); }

  Vec2 scale() const { return scale_; }
  Object& SetScale(Vec2 scale);
  Object& SetScale(float scale) { return SetScale({scale, scale}); }
  float rotation() const { return rotation_; }
  Object& SetRotation(float degrees);

  /// From its own space into the world.
  const Transform& WorldTransform() const {
    if (moved_) UpdateWorldTransform();
    return world_;
  }
  /// Moves on when it, or an object above it, is moved after its place was last read; while it stands, the
  /// place is what it was.
  std::uint64_t MoveCount() const { return moves_; }

  // The rectangle. It has no size until it is given one.

  Vec2 Size() const;
  Object& SetSize(Vec2 size);
  /// Pins it to a point of the parent's rectangle.
  Object& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  /// On an axis where the two differ, it spans that share of the parent, plus the size that it had.
  Object& SetAnchors(Vec2 min, Vec2 max);
  /// Covers the parent, less `margin` on every side.
  Object& Stretch(Vec2 margin = {});
  /// The point of the rectangle that lies at the object's origin.
  Vec2 pivot() const { return pivot_; }
  Object& SetPivot(Vec2 pivot);
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  // What its children inherit when they are drawn.

  /// Without a sorting of its own it has its parent's.
  const std::optional<Sorting>& sorting() const { return sorting_; }
  Object& SetSorting(std::optional<Sorting> sorting);
  Object& SetSorting(Layer layer, int order = 0) { return SetSorting(Sorting{layer, order}); }
  Sorting EffectiveSorting() const;
  /// Fades it together with all that is under it.
  float alpha() const { return alpha_; }
  Object& SetAlpha(float alpha);
  /// Whether it and its children are cut off at its rectangle.
  bool clips() const { return clips_; }
  Object& SetClips(bool clips);
  /// The length here of one unit of a drawing or a font: 1 on a canvas, `kWorldArtUnit` elsewhere.
  /// It is taken from the parent at creation.
  float art_unit() const { return art_unit_; }
  Object& SetArtUnit(float unit);

 private:
  friend class Lifecycle;

  struct State {
    bool active = true;
    bool held = false;
    bool doomed = false;

    bool operator==(const State&) const = default;
  };

  /// Holds an object's hooks back while it lives. What an exception leaves half built is destroyed.
  class UnderConstruction {
   public:
    explicit UnderConstruction(Object& object);
    ~UnderConstruction();

   private:
    Object& object_;
    int exceptions_;
  };

  Object(std::string_view name, Object* parent);

  void PrepareToReceive();
  void Attach(Component* component);
  std::vector<Component*> ComponentsInTree() const;
  Vec2 AnchorPoint() const;
  Vec2 StretchedSize() const;
  Object& MarkMoved();
  void UpdateWorldTransform() const;

  // In the order in which the scene drawer reads them in each frame: what it reads of every object, the
  // place of one that draws, and its rectangle. Kept together, they share as few cache lines as can be.
  State own_;
  State effective_;
  bool finishing_ = false;
  bool clips_ = false;
  mutable bool moved_ = true;
  /// Of its components, those that the scene drawer draws or masks with.
  std::uint16_t drawing_components_ = 0;
  float alpha_ = 1;
  std::optional<Sorting> sorting_;
  mutable Transform world_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Object* parent_;
  Vec2 extra_size_{0, 0};
  Vec2 anchor_min_ = anchor::kCentre;
  Vec2 anchor_max_ = anchor::kCentre;
  Vec2 pivot_ = anchor::kCentre;
  float art_unit_;
  Vec2 position_{0, 0};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  /// How often it has been marked moved: a napping component's object has not moved while this stands.
  std::uint64_t moves_ = 0;
  std::string name_;
  std::string tag_;
};

}  // namespace tilva
