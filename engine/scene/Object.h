#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Schema.h"

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

/// A thing in a scene: a name, a place in the tree and in the world, and components. Angles are in degrees; a setter
/// that is given a `Vec2` leaves z as it is.
class Object final : public Tracked {
 public:
  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// "Ship/Deck/Tumka", for messages.
  std::string Path() const;
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// From 0 to 31: its bit in the masks of cameras, the pointer and physics queries.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }
  bool InMask(std::uint32_t mask) const { return (mask >> layer_ & 1U) != 0; }

  /// Whether it and all its ancestors are switched on.
  bool active() const { return active_; }
  bool activeSelf() const { return activeSelf_; }
  void SetActive(bool active);

  /// Destroys it with all beneath it, at the end of the frame or that many seconds later.
  void Destroy(float delay = 0);
  bool destroyed() const { return destroyed_; }
  /// A copy of it and all beneath it, in the same local place under `parent`, or among the active scene's roots.
  Handle<Object> Clone(Handle<Object> parent = {}) const;
  /// Makes it a root that no scene load destroys.
  void SurviveSceneLoads();

  // The tree

  /// Nothing for a root of a scene.
  Handle<Object> parent() const;
  /// Becomes the last child of `parent`, or a root of its scene.
  void SetParent(Handle<Object> parent, Keep keep = Keep::World);
  int childCount() const { return static_cast<int>(children_.size()); }
  Handle<Object> child(int index) const { return children_.at(index).get(); }
  std::vector<Handle<Object>> Children() const;
  int SiblingIndex() const;
  /// An index beyond the end means last.
  void SetSiblingIndex(int index);
  /// True for the object itself too.
  bool IsBeneath(const Object& ancestor) const;
  Handle<Object> AddChild(std::string name);
  /// The shallowest object of that name beneath this one, active or not. A path ("Tumka/head") may skip steps.
  Handle<Object> Find(std::string_view path) const;

  /// Visits it and all beneath it, parents first. The visitor must not move objects within the tree.
  template <class Visitor>
  void Visit(Inactive inactive, Visitor&& visit) const {
    if (inactive == Inactive::Skip && !active_) return;
    visit(const_cast<Object&>(*this));
    for (std::size_t index = 0; index < children_.size(); ++index) children_[index]->Visit(inactive, visit);
  }

  // Components. `T` may be a base class or an interface.

  /// `prepare` sets the component's fields before its create notice.
  template <class T, class Prepare>
  Handle<T> Add(Prepare prepare) {
    T& component = static_cast<T&>(Attach(TypeOf<T>()));
    prepare(component);
    BringToLife(component);
    return component;
  }
  template <class T>
  Handle<T> Add() {
    return Add<T>([](T&) {});
  }
  template <class T>
  Handle<T> GetOrAdd() {
    const Handle<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  template <class T>
  Handle<T> Get() const {
    for (const auto& component : components_) {
      if (const Handle<T> found = Cast<T>(*component)) return found;
    }
    return {};
  }
  /// On this object or beneath it, in tree order.
  template <class T>
  std::vector<Handle<T>> AllBeneath(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> all;
    Visit(inactive, [&](const Object& object) {
      for (const auto& component : object.components_) {
        if (const Handle<T> found = Cast<T>(*component)) all.push_back(found);
      }
    });
    return all;
  }
  template <class T>
  Handle<T> GetBeneath(Inactive inactive = Inactive::Skip) const {
    Handle<T> first;
    Visit(inactive, [&](const Object& object) {
      if (!first) first = object.Get<T>();
    });
    return first;
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Handle<T> GetAbove() const {
    const Handle<T> found = Get<T>();
    return found || parent_ == nullptr ? found : parent_->GetAbove<T>();
  }

  // Placement

  Vec3 localPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  Vec3 position() const { return toWorld().origin; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, this->position().z)); }
  void SetX(float x) { SetPosition({x, position().y}); }
  void SetY(float y) { SetPosition({position().x, y}); }
  /// Along the world's axes.
  void MoveBy(Vec2 offset) { SetPosition(Vec2(position()) + offset); }

  /// Applied about Z, then X, then Y; each in [0, 360). 180 about Y mirrors it and its children.
  Vec3 localAngles() const { return angles_; }
  void SetLocalAngles(Vec3 angles);
  Vec3 angles() const;
  void SetAngles(Vec3 angles);
  /// About its own axes.
  void TurnBy(Vec3 angles);

  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, scale_.z)); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Its own scale times its ancestors'.
  Vec3 scale() const;

  const Affine& toWorld() const;
  /// Whether its place in the world may have changed since `ClearMoved`.
  bool moved() const { return moved_; }
  void ClearMoved();

 private:
  friend class Builder;
  friend class Reaper;
  friend class Scene;

  explicit Object(std::string name) : name_(std::move(name)) {}

  /// A dynamic cast compares type names all the way up the classes, so whether a kind of component is a `T` is asked
  /// only once. Objects are touched on the main thread alone.
  template <class T>
  static Handle<T> Cast(Component& component) {
    static std::unordered_map<const std::type_info*, bool> isT;
    const auto [known, added] = isT.try_emplace(&typeid(component));
    if (added) known->second = dynamic_cast<T*>(&component) != nullptr;
    if (component.destroyed() || !known->second) return {nullptr, component.lifetime()};
    if constexpr (std::is_base_of_v<Component, T>) {
      return {static_cast<T*>(&component), component.lifetime()};
    } else {
      return {dynamic_cast<T*>(&component), component.lifetime()};  // An interface beside Component.
    }
  }

  Component& Attach(const ComponentType& type);
  static void BringToLife(Component& component);
  /// Sends the create notices and then the enable notices, to all on and beneath it.
  void BringToLife();
  Object& CopyTreeTo(Object& parent, Copies& copies) const;

  void Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Object& SceneRoot();
  void SpreadActive(std::vector<Component*>& affected);
  void RefreshActive();

  void Finish();
  static void Finish(Component& component) { component.Finish(); }
  void Free() { Detach(); }
  void Free(const Component& component);

  Affine Rotation() const;
  void MarkMoved();

  std::string name_, tag_;
  Object* parent_ = nullptr;  ///< A scene's roots hang from one hidden object.
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_, angles_, scale_{1};
  mutable Affine toWorld_;
  int layer_ = 0;
  mutable bool stale_ = true;  ///< Whether `toWorld_` is; then all its descendants' are too.
  bool moved_ = true;
  bool activeSelf_ = true;
  bool active_ = true;
  bool destroyed_ = false;
};

/// A handle is written as the name of an object, and finds its component there.
template <class T>
struct Codec<Handle<T>> {
  static void Read(Handle<T>& handle, const Data& data, const Scope& scope) {
    if (!data) {
      handle = nullptr;
    } else if constexpr (std::same_as<T, Object>) {
      handle = scope.Resolve(data);
    } else {
      handle = scope.Resolve(data).Get<T>();
      if (!handle) data.Fail("'" + data.text() + "' has no " + TypeName(typeid(T)));
    }
  }

  static void Redirect(Handle<T>& handle, const Copies& copies) {
    const auto copy = copies.byOriginal.find(handle.lifetime().id());
    if (copy == copies.byOriginal.end()) return;
    if constexpr (std::same_as<T, Object>) {
      handle = static_cast<Object*>(copy->second);
    } else {
      handle = Handle<Component>(static_cast<Component*>(copy->second)).As<T>();
    }
  }
};
