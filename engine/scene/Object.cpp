/*
 * Keeps the tree of objects with its activity, ownership and placement. A parent owns its
 * children, and Detach and Adopt pass that ownership on. Changes of activity are first spread over
 * the tree and then announced to the components. World placement is worked out on demand and
 * cached: MarkMoved makes it stale downwards, and toWorld renews it from the ancestors down.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/scene/Reaper.h"
#include "engine/scene/TreeSearch.h"
#include "engine/scene/World.h"

Object::~Object() { Expire(); }

// The scene's root is left out, since parent() hides it: a hand beneath a hero at the top is
// "Hero/Hand".
std::string Object::Path() const { return parent() ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

void Object::RefreshActive() {
  // All flags change before any notice goes out, since a notice may look at them or rearrange the tree.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) {
    // Asked anew for each component, since an earlier notice may have changed the activity again.
    if (!component->object().active()) component->StopRoutines();
    component->Refresh();
  }
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (parent_ == nullptr || parent_->active_);
  // If the effective state stays the same, so does everything beneath. Switching on a child of an
  // inactive parent therefore ends here.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Object::Destroy(float delay) {
  if (delay <= 0) destroyed_ = true;
  Service<Reaper>().Add(*this, delay);
}

void Object::Finish() {
  // A last notice may add to the tree; what it adds ends too.
  for (bool more = true; more;) {
    std::vector<Component*> unfinished;
    Visit(Inactive::Include, [&](Object& object) {
      object.destroyed_ = true;
      for (const auto& component : object.components_) {
        // Component::Finish clears both flags, so a finished component is not gathered again and
        // the loop ends once a pass finds nothing new.
        if (component->created_ || component->ranRoutines_) unfinished.push_back(component.get());
      }
    });
    for (Component* component : unfinished) component->Finish();
    more = !unfinished.empty();
  }
}

void Object::Free(const Component& component) {
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

Handle<Object> Object::Clone(Handle<Object> parent) const {
  // The copy is put together in a scene of its own and leaves it before that scene ends. The whole
  // tree is copied before the fields, so that a handle to any copied part can be pointed at its
  // counterpart.
  Scene workshop("");
  Copies copies;
  Object& clone = CopyTreeTo(workshop.root(), copies);
  Visit(Inactive::Include, [&](const Object& original) {
    for (const auto& component : original.components_) {
      if (component->destroyed()) continue;
      auto* copy = static_cast<Component*>(copies.byOriginal.at(component->id()));
      component->type().description.Copy(dynamic_cast<void*>(copy), dynamic_cast<void*>(component.get()), copies);
    }
  });
  // The copied local values are to hold beneath the new parent. Life comes after this, so the
  // first notices already see the object in its place.
  clone.SetParent(parent ? *parent : World::ActiveScene().root(), Keep::Local);
  clone.BringToLife();
  return clone;
}

Object& Object::CopyTreeTo(Object& parent, Copies& copies) const {
  Object& copy = *parent.AddChild(name_);
  copies.byOriginal[id()] = &copy;
  copy.tag_ = tag_;
  copy.layer_ = layer_;
  copy.position_ = position_;
  copy.angles_ = angles_;
  copy.scale_ = scale_;
  copy.SetActive(activeSelf_);
  for (const auto& component : components_) {
    if (!component->destroyed()) copies.byOriginal[component->id()] = &copy.Attach(component->type());
  }
  for (const auto& child : children_) {
    if (!child->destroyed_) child->CopyTreeTo(copy, copies);
  }
  return copy;
}

void Object::SurviveSceneLoads() { SetParent(World::LastingScene().root()); }

Handle<Object> Object::parent() const { return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr; }

Object& Object::SceneRoot() { return parent_ != nullptr ? parent_->SceneRoot() : *this; }

void Object::SetParent(Handle<Object> parent, Keep keep) {
  Object& adopter = parent ? *parent : SceneRoot();
  if (adopter.IsBeneath(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  // The world values must be read before Detach, which cuts the object off from the parent they
  // depend on.
  const Vec3 oldPosition = position();
  const Vec3 oldAngles = angles();
  const Vec3 oldScale = scale();
  adopter.Adopt(Detach());
  if (keep == Keep::World) {
    SetPosition(oldPosition);
    SetAngles(oldAngles);
    const Vec3 inherited = adopter.scale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 4 beneath an adopter of scale 2 needs a local 2. Where the adopter's
      // scale is 0 no local value could restore it, so the old one stays.
      if (inherited[axis] != 0) scale_[axis] = oldScale[axis] / inherited[axis];
    }
  }
  MarkMoved();
  RefreshActive();
}

void Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

std::vector<Handle<Object>> Object::Children() const {
  std::vector<Handle<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Puts the object last, then rotates it into place: for A in A, B, C, D and index 2, the list
// becomes B, C, D, A and then B, C, A, D. An index out of range is clamped to the nearest end.
void Object::SetSiblingIndex(int index) {
  Object& parent = *parent_;
  parent.Adopt(Detach());
  auto& siblings = parent.children_;
  std::rotate(siblings.begin() + std::clamp(index, 0, parent.childCount() - 1), siblings.end() - 1, siblings.end());
}

// An object counts as beneath itself, so SetParent also refuses an object as its own parent.
bool Object::IsBeneath(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsBeneath(ancestor));
}

Handle<Object> Object::AddChild(std::string name) {
  Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  children_.back()->active_ = active_;
  return *children_.back();
}

Handle<Object> Object::Find(std::string_view path) const {
  const auto found = FindByPath(*this, path, [](const Object& object) -> auto& { return object.children_; });
  // Takes the first of several matches, unlike Builder::Resolve, which insists on exactly one.
  return found.empty() ? nullptr : const_cast<Object*>(found.front());
}

// The owner and type are set after construction, so a component's constructor cannot use them. No
// notice goes out until BringToLife.
Component& Object::Attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  component.object_ = this;
  component.type_ = &type;
  return component;
}

void Object::BringToLife(Component& component) {
  component.Create();
  component.Refresh();
}

void Object::BringToLife() {
  std::vector<Handle<Component>> all = AllBeneath<Component>(Inactive::Include);
  // The sort is stable, so components of equal createOrder keep the order in which they were
  // gathered.
  std::ranges::stable_sort(all, {}, [](const auto& component) { return component->type().description.createOrder; });
  for (const auto& component : all) component->Create();
  // A second loop, so that every OnCreate has been sent before the first OnEnable.
  for (const auto& component : all) component->Refresh();
}

void Object::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

// With an unturned, unscaled parent at (10, 0, 0), the position (12, 3, 0) is stored as (2, 3, 0).
// The exact landing below is written to the cached toWorld_ alone and lasts until that is next
// recomputed.
void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent() ? parent_->toWorld().Inverse().Point(position) : position);
  // Beneath a turned or scaled parent the way back is a hair off, and scripts wait for a move to land exactly.
  if (glm::distance(toWorld().origin, position) < 1e-3F) toWorld_.origin = position;
}

void Object::SetLocalAngles(Vec3 angles) {
  angles_ = {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
  MarkMoved();
}

Affine Object::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() * Affine::Rotation(angles_) : Affine::Rotation(angles_);
}

Vec3 Object::angles() const {
  // Beneath an unturned parent the angles are returned as they were set; going through a matrix
  // could give other angles for the same turn.
  return parent_ == nullptr || parent_->angles() == Vec3(0) ? angles_ : Rotation().Angles();
}

void Object::SetAngles(Vec3 angles) {
  const bool upright = parent_ == nullptr || parent_->angles() == Vec3(0);
  SetLocalAngles(upright ? angles : (parent_->Rotation().Inverse() * Affine::Rotation(angles)).Angles());
}

void Object::TurnBy(Vec3 angles) {
  const bool inPlane = angles.x == 0 && angles.y == 0;
  // A turn about z alone is simply added, so (0, 180, 30) turned by 15 becomes (0, 180, 45).
  SetLocalAngles(inPlane ? angles_ + angles : (Affine::Rotation(angles_) * Affine::Rotation(angles)).Angles());
}

void Object::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

// Scales are multiplied axis by axis without regard to turns: 2 above and 3 here make 6.
Vec3 Object::scale() const { return parent_ != nullptr ? parent_->scale() * scale_ : scale_; }

const Affine& Object::toWorld() const {
  if (std::exchange(stale_, false)) {
    const Affine turned = Affine::Rotation(angles_);
    const Affine local{turned.x * scale_.x, turned.y * scale_.y, turned.z * scale_.z, position_};
    // Asking the parent renews its cache as well, so an object that is up to date has ancestors
    // that are too.
    toWorld_ = parent_ != nullptr ? parent_->toWorld() * local : local;
  }
  return toWorld_;
}

// Were this object left stale with moved_ cleared, its next move would stop at MarkMoved's early
// return, and descendants whose flags had been cleared would not be marked.
void Object::ClearMoved() {
  toWorld();  // A move reaches only the descendants that are not stale.
  moved_ = false;
}

void Object::MarkMoved() {
  moved_ = true;
  // Beneath a stale object everything is stale already, so repeated moves between two uses of
  // toWorld cost no further walk.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}
