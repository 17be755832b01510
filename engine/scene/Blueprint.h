#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/resources/Data.h"

/// An object as its files describe it, with all templates and overrides laid over each other.
class Blueprint {
 public:
  explicit Blueprint(std::string name) : name_(std::move(name)) {}

  /// Lays a whole file over what is there. The names written in it are looked for beneath this object.
  void ApplyFile(const std::string& file);
  void Apply(const Data& description);

  const std::string& name() const { return name_; }

  Vec3 position, angles, scale{1};
  bool active = true;
  bool facesLeft = false;
  int layer = 0;
  int order = 0;
  std::string tag;
  Data sortingLayer, color;
  SpriteRef sprite;
  std::vector<Data::Entry> components;
  std::vector<std::unique_ptr<Blueprint>> children;
  /// The files that were laid down from this object.
  std::vector<std::string> files;

 private:
  struct Move {
    Blueprint* object;
    Data parent;
  };
  struct Work {
    std::vector<std::string> openFiles;
    std::vector<Move> moves;
  };
  /// The first child of each name.
  using Children = std::unordered_map<std::string_view, Blueprint*>;

  void ApplyFile(const std::string& file, std::vector<std::string> openFiles);
  void Apply(const Data& description, Work& work);
  void ApplyKey(const Data& key, const Data& value, Work& work);
  void Use(const Data& name, const Work& work);
  void AddPicture(const Data& name);
  void SetComponent(const Data& name, const Data& fields);
  void ApplyObjects(const Data& objects, Work& work);
  Blueprint& FindOrAdd(const Data& path, Children& byName);
  Blueprint& Resolve(const Data& path);
  /// The shallowest of that name beneath this one.
  std::vector<Blueprint*> Nearest(std::string_view name);
  Blueprint& Top();
  Blueprint& AddChild(std::string name, const Data& blame);
  void MoveBeneath(Blueprint& parent, const Data& blame);

  /// Far more than any scene of the game has.
  static constexpr int kMostObjects = 200'000;

  std::string name_;
  Blueprint* parent_ = nullptr;
  int descendants_ = 0;
  /// At the top: all objects beneath, by name.
  std::unordered_map<std::string_view, std::vector<Blueprint*>> named_;
};

/// The one of `found`, which are the matches of `reference`.
template <class Node>
Node& OnlyMatch(const std::vector<Node*>& found, const Data& reference) {
  if (found.empty()) reference.Fail("no object is named '" + reference.text() + "'");
  if (found.size() > 1) reference.Fail("'" + reference.text() + "' names several objects; give more of its path");
  return *found.front();
}
