/*
 * Keeps the tree of objects: each owns its children and components, while its parent link is a
 * plain pointer. Changes that bear on whether components run, such as a new parent, activity or
 * the end of a template, are stored here and then handed to the lifecycle's Refresh, which calls
 * the hooks. Destruction is handed over likewise. Names, tags and drawing settings are simply
 * stored.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <exception>

#include "engine/core/errors.h"
#include "engine/core/lifecycle.h"

namespace tilva {

Object::Object(std::string_view name, Object* parent)
    : effective_(parent ? parent->effective_ : State{}),
      parent_(parent),
      art_unit_(parent ? parent->art_unit_ : kWorldArtUnit),
      name_(name) {}

Object::~Object() {
  // Components go first, while the children still exist.
  components_.clear();
  for (Object* child : children_) delete child;
}

Object::UnderConstruction::UnderConstruction(Object& object)
    : object_(object), exceptions_(std::uncaught_exceptions()) {
  // Both are set directly, without a Refresh: what is added from here on finds the object held and
  // waits for the destructor.
  object_.own_.held = object_.effective_.held = true;
}

Object::UnderConstruction::~UnderConstruction() {
  // Compares counts, so a template run during the unwinding of an earlier exception is not taken
  // for a failed one.
  if (std::uncaught_exceptions() > exceptions_) {
    object_.DestroyNow();
    return;
  }
  object_.own_.held = false;
  lifecycle().Refresh(object_);
}

Object& Object::AddChild(std::string_view name) {
  if (IsGone()) Fail("cannot add {} to the destroyed object {}", name, name_);
  return *children_.emplace_back(new Object(name, this));
}

Object& Object::SetName(std::string_view name) {
  name_ = name;
  return *this;
}

Object& Object::SetTag(std::string_view tag) {
  tag_ = tag;
  return *this;
}

std::string Object::Path() const {
  // Leaves out the root and the object below it: root, scene, Pages, Page0Main gives
  // "Pages/Page0Main".
  const bool nested = parent_ && parent_->parent_ && parent_->parent_->parent_;
  return nested ? parent_->Path() + "/" + name_ : name_;
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // Follows the first child of that name only; a later namesake is not tried if the rest of the
    // path fails.
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::SetParent(Object& parent, Keep keep) {
  // Moving an object under itself or its own descendant would cut the ring off from the tree.
  if (parent_ == nullptr || IsGone() || parent.IsGone() || parent.IsWithin(*this)) {
    Fail("cannot move {} under {}", Path(), parent.Path());
  }
  // Both are read before the parent changes, since they depend on it.
  const Transform world = WorldTransform();
  const Vec2 size = Size();
  std::erase(parent_->children_, this);
  parent_ = &parent;
  parent.children_.push_back(this);
  MarkMoved();
  if (keep == Keep::kWorld) {
    const Transform local = parent.WorldTransform().Inverse() * world;
    // A mirrored object keeps its mirror on the x axis, where it is usually put.
    const bool mirrored = local.x_axis.x * local.y_axis.y < local.x_axis.y * local.y_axis.x;
    const float mirror = mirrored ? -1 : 1;
    SetScale({glm::length(local.x_axis) * mirror, glm::length(local.y_axis)});
    // With no width the axis has no direction, so the old angle stays.
    if (scale_.x != 0) SetRotation(AngleOf(local.x_axis * mirror));
    SetSize(size).SetLocalPosition(local.origin);
  }
  // The new parent may be inactive, held or doomed.
  lifecycle().Refresh(*this);
  return *this;
}

int Object::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

Object& Object::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return *this;
  std::vector<Object*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts without the object itself: A moved to 1 among A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  return *this;
}

Object& Object::MoveToFront() {
  // One past the last index, which the clamp brings back.
  return parent_ ? SetSiblingIndex(static_cast<int>(parent_->children_.size())) : *this;
}

void Object::PrepareToReceive() {
  if (IsGone()) Fail("cannot add a component to the destroyed object {}", name_);
  lifecycle().SetReceiver(*this);
}

void Object::Attach(Component* component) {
  // Owned, counted and marked attached before the refresh, because that ignores unattached
  // components and its hooks may already look this one up or destroy it.
  components_.emplace_back(component);
  if (component->draw_role() != Component::DrawRole::kNone) ++drawing_components_;
  component->attached_ = true;
  lifecycle().Refresh(*component);
}

std::vector<Component*> Object::ComponentsInTree() const {
  std::vector<Component*> all;
  // An object's own components come before those of its children.
  const auto collect = [&all](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) all.push_back(component.get());
    for (const Object* child : object.children_) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

Object& Object::SetActive(bool active) {
  if (own_.active == active) return *this;
  own_.active = active;
  lifecycle().Refresh(*this);
  return *this;
}

void Object::Destroy(float delay) { lifecycle().Destroy(*this, delay); }

void Object::DestroyNow() { lifecycle().DestroyNow(*this); }

void Object::DestroyChildren() {
  // Walks a copy, as the hooks this sets off may change the list.
  for (Object* child : std::vector(children_)) child->Destroy();
}

Object& Object::SetSorting(std::optional<Sorting> sorting) {
  sorting_ = sorting;
  return *this;
}

Sorting Object::EffectiveSorting() const {
  // The nearest sorting upwards wins, and the default applies if there is none up to the root.
  if (sorting_) return *sorting_;
  return parent_ ? parent_->EffectiveSorting() : Sorting{};
}

Object& Object::SetAlpha(float alpha) {
  alpha_ = alpha;
  return *this;
}

Object& Object::SetClips(bool clips) {
  clips_ = clips;
  return *this;
}

Object& Object::SetArtUnit(float unit) {
  art_unit_ = unit;
  return *this;
}

}  // namespace tilva
