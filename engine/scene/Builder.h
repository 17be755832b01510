#pragma once

#include <unordered_map>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Object.h"
#include "engine/scene/TreeSearch.h"

/// Makes objects after a blueprint. They get no notice until `BringToLife`, so a mistake in the data, which throws a
/// `DataError`, leaves nothing half alive.
class Builder : private Scope {
 public:
  /// Gives `object` all that the blueprint describes.
  static void Build(const Blueprint& blueprint, Object& object);
  static void BringToLife(Object& object) { object.BringToLife(); }

 private:
  /// What an object passes on to the sprites beneath it.
  struct Look {
    int order = 0;
    Data sortingLayer, color;
  };
  static constexpr std::string_view kDirector = "Director";

  struct Unread {
    Component* component;
    Data fields;
  };

  void Make(const Blueprint& blueprint, Object& object, Look look);
  void AddComponents(const Blueprint& blueprint, Object& object);
  static void Dress(Object& object, const Look& look);
  const Object& TopOf(const std::string& file) const;

  Object& self() const override { return *self_; }
  Object& Resolve(const Data& reference) const override;
  static const std::vector<std::unique_ptr<Object>>& ChildrenOf(const Object& object) { return object.children_; }

  std::unordered_map<const Object*, const Blueprint*> blueprints_;
  /// For the fields, which may name objects anywhere in the tree.
  mutable PathIndex<const Object, decltype(&ChildrenOf)> paths_{&ChildrenOf};
  std::vector<Unread> unread_;
  Object* top_ = nullptr;
  Object* self_ = nullptr;
};
