/*
 * Turns a blueprint tree into objects in two passes. Make creates the objects and their components
 * from the top down and puts the fields aside in unread_; Build then reads those fields, with
 * self_ set to the object whose component is being read. Names in the fields are resolved through
 * the Scope interface, which relies on self_, top_ and the map from objects to blueprints.
 */
#include "engine/scene/Builder.h"

#include <algorithm>

#include "engine/graphics/SpriteRenderer.h"

void Builder::Build(const Blueprint& blueprint, Object& object) {
  Builder builder;
  builder.top_ = &object;
  builder.Make(blueprint, object, {});
  // Fields are read once the whole tree stands, since they may refer to any of it.
  for (const auto& [component, fields] : builder.unread_) {
    builder.self_ = &component->object();
    const Description& description = component->type().description;
    // A scene's script is its director's; a part that it was not given would fail it long after the start.
    if (builder.self_->name() == kDirector && builder.self_->parent_ == &object) {
      description.RequireObjects(fields, "the director");
    }
    description.Read(dynamic_cast<void*>(component), fields, builder);
  }
}

// The look is passed by value, so siblings do not affect each other. Orders add up, 10 above and 5
// here giving 15, while a sorting layer or colour replaces the inherited one. Components must be
// attached before Dress, which goes over them.
void Builder::Make(const Blueprint& blueprint, Object& object, Look look) {
  blueprints_[&object] = &blueprint;
  object.SetTag(blueprint.tag);
  object.SetLayer(blueprint.layer);
  object.SetActive(blueprint.active);
  object.SetLocalPosition(blueprint.position);
  object.SetLocalAngles(blueprint.angles + Vec3(0, blueprint.facesLeft ? 180 : 0, 0));
  object.SetLocalScale(blueprint.scale);
  AddComponents(blueprint, object);

  look.order += blueprint.order;
  if (blueprint.sortingLayer) look.sortingLayer = blueprint.sortingLayer;
  if (blueprint.color) look.color = blueprint.color;
  Dress(object, look);
  for (const auto& child : blueprint.children) Make(*child, *object.AddChild(child->name()), look);
}

void Builder::AddComponents(const Blueprint& blueprint, Object& object) {
  for (const auto& [name, fields] : blueprint.components) {
    unread_.push_back({&object.Attach(ComponentName::Find(name)), fields});
  }
  if (!blueprint.sprite) return;
  // A renderer that the blueprint lists itself is used rather than doubled.
  if (!object.Get<SpriteRenderer>()) object.Attach(TypeOf<SpriteRenderer>());
  object.Get<SpriteRenderer>()->sprite = blueprint.sprite;
}

void Builder::Dress(Object& object, const Look& look) {
  const SortingLayer sortingLayer = look.sortingLayer ? ReadAs<SortingLayer>(look.sortingLayer) : SortingLayer::Default;
  const Color color = look.color ? ReadAs<Color>(look.color) : Color::White();
  for (const auto& component : object.components()) {
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
      drawable->order = look.order;
      drawable->sortingLayer = sortingLayer;
      // Without a colour from the blueprints, the drawable keeps the one it was made with.
      if (look.color) drawable->color = color;
    }
  }
}

// Climbs to the nearest object that the file was laid on. With one template on two doors, a name
// written in it is thus looked for beneath the door in question, not in the whole scene.
const Object& Builder::TopOf(const std::string& file) const {
  const Object* above = self_;
  while (above != top_ && std::ranges::count(blueprints_.at(above)->files, file) == 0) above = above->parent_;
  return *above;
}

Object& Builder::Resolve(const Data& reference) const {
  if (reference.text() == ".") return *self_;
  const Object& top = TopOf(reference.file());
  if (reference.text() == "/") return const_cast<Object&>(top);
  return const_cast<Object&>(OnlyMatch(paths_.Find(top, reference.text()), reference));
}
