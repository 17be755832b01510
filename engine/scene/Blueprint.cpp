/*
 * Lays descriptions read from YAML over a tree of blueprints. Within one description the templates
 * go down first, then the picture, then the other keys, so the later ones override. Nested objects
 * pass through the same Apply, while a change of parent waits in Work until the file that asks for
 * it has been laid down. The topmost object holds the name index and the object count for the
 * whole tree, so new objects must come from AddChild.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/resources/Content.h"
#include "engine/scene/TreeSearch.h"

namespace {

bool ReadFacesLeft(const Data& facing) {
  if (facing.text() != "left" && facing.text() != "right") facing.Fail("expected left or right");
  return facing.text() == "left";
}

int ReadLayer(const Data& layer) {
  if (layer.integer() < 0 || layer.integer() > 31) layer.Fail("a layer is from 0 to 31");
  return layer.integer();
}

// A single number turns about z: 30 becomes (0, 0, 30). A list is read into a fresh vector, so
// [10, 20] resets z to 0.
Vec3 ReadAngles(const Data& turn) { return turn.isList() ? ReadAs<Vec3>(turn) : Vec3(0, 0, turn.number()); }

auto& ChildrenOf(Blueprint& object) { return object.children; }

/// Where more share a name, searching beneath the object is quicker than going over them all.
constexpr std::size_t kFewNamesakes = 16;

}  // namespace

void Blueprint::ApplyFile(const std::string& file) { ApplyFile(file, {}); }

void Blueprint::Apply(const Data& description) {
  Work work;
  Apply(description, work);
}

void Blueprint::ApplyFile(const std::string& file, std::vector<std::string> openFiles) {
  Work work{.openFiles = std::move(openFiles)};
  work.openFiles.push_back(file);
  files.push_back(file);
  // The moves gathered here hold plain pointers, which stay good because the objects sit in
  // unique_ptrs and do not shift when a list of children grows.
  Apply(Content::Yaml(file), work);
  // Last, so that an object can name a parent that is written below it.
  for (const Move& move : work.moves) move.object->MoveBeneath(Resolve(move.parent), move.parent);
}

void Blueprint::Apply(const Data& description, Work& work) {
  // Whatever their place in the file, these two come first: the other keys change what they bring.
  const Data templates = description["use"];
  for (const Data& name : templates.items()) Use(name, work);
  if (const Data picture = description["picture"]) AddPicture(picture);
  for (const auto& [key, value] : description.entries()) {
    if (key.text() != "use" && key.text() != "picture") ApplyKey(key, value, work);
  }
}

// Position and scale are read into the value already there: after (1, 2, 5) from a template, at:
// [3, 4] gives (3, 4, 5). A key that is none of these words is taken for a component's name.
void Blueprint::ApplyKey(const Data& key, const Data& value, Work& work) {
  const std::string& word = key.text();
  // clang-format off
  if (word == "objects") ApplyObjects(value, work);
  else if (word == "parent") work.moves.push_back({this, value});
  else if (word == "sprite") sprite = ReadAs<SpriteRef>(value);
  else if (word == "at") Codec<Vec3>::Read(position, value, NoScope());
  else if (word == "turn") angles = ReadAngles(value);
  else if (word == "scale") Codec<Vec3>::Read(scale, value, NoScope());
  else if (word == "facing") facesLeft = ReadFacesLeft(value);
  else if (word == "order") order = value.integer();
  else if (word == "sortingLayer") sortingLayer = value;
  else if (word == "color") color = value;
  else if (word == "active") active = value.flag();
  else if (word == "tag") tag = value.text();
  else if (word == "layer") layer = ReadLayer(value);
  else SetComponent(key, value);
  // clang-format on
}

// The open files are the chain that led here, not everything used so far. If a.yaml uses b and b
// uses a, the chain holds a.yaml when it comes up again, and that fails; using b twice side by
// side is allowed.
void Blueprint::Use(const Data& name, const Work& work) {
  const std::string file = name.text() + ".yaml";
  if (!Content::Exists(file)) name.Fail(fmt::format("no template '{}'", name.text()));
  if (std::ranges::find(work.openFiles, file) != work.openFiles.end()) {
    name.Fail(fmt::format("'{}' uses itself", name.text()));
  }
  ApplyFile(file, work.openFiles);
}

// The first piece is this object itself, which keeps its position and active flag. The list made
// runs parallel to the pieces, so a piece's parent must come before it.
void Blueprint::AddPicture(const Data& name) {
  const Picture* picture = Picture::Find(name.text());
  if (picture == nullptr) name.Fail(fmt::format("no picture '{}'", name.text()));
  std::vector<Blueprint*> made;
  for (const Picture::Piece& piece : picture->pieces) {
    Blueprint& object = made.empty() ? *this : made[piece.parent]->AddChild(piece.name, name);
    if (piece.sprite) object.sprite = piece.sprite;
    if (!made.empty()) {
      // A position is relative to the parent, so the pivots are subtracted: (5, 3) under (2, 1)
      // gives (3, 2, 0).
      object.position = {piece.pivot - picture->pieces[piece.parent].pivot, 0};
      object.active = !piece.hidden;
    }
    made.push_back(&object);
  }
}

// Keeps one entry for a name. New fields are merged into an existing entry, which keeps its place
// in the list; a name without fields removes it.
void Blueprint::SetComponent(const Data& name, const Data& fields) {
  const auto same = std::ranges::find(components, name.text(), [](const auto& entry) { return entry.key.text(); });
  if (same == components.end()) {
    if (!fields) name.Fail(fmt::format("there is no '{}' to remove; one without fields is written {{}}", name.text()));
    components.push_back({name, fields});
  } else if (fields) {
    same->value = same->value.Merged(fields);
  } else {
    components.erase(same);
  }
}

void Blueprint::ApplyObjects(const Data& objects, Work& work) {
  // Only this loop adds children here: what the objects themselves say stays beneath them, and moves come last.
  Children byName;
  for (const auto& child : children) byName.try_emplace(child->name_, child.get());
  for (const auto& [path, description] : objects.entries()) {
    if (!description) path.Fail("an object without keys is written {}; to hide one, say active: false");
    FindOrAdd(path, byName).Apply(description, work);
  }
}

// A plain name means a direct child, made if need be. With a slash the object must exist already:
// ./hand finds a hand at any depth, where hand would look among the direct children and add one.
Blueprint& Blueprint::FindOrAdd(const Data& path, Children& byName) {
  if (path.text().find('/') != std::string::npos) return Resolve(path);
  Blueprint*& child = byName[path.text()];
  if (child == nullptr) child = &AddChild(path.text(), path);
  return *child;
}

// For arm/hand this finds the shallowest arms, then the shallowest hands beneath those. Ties are
// carried along, and only the last step must leave a single object.
Blueprint& Blueprint::Resolve(const Data& path) {
  std::string_view text = path.text();
  if (text.starts_with("./")) text.remove_prefix(2);
  const std::vector<std::string_view> names = Split(text, "/");
  std::vector<Blueprint*> found = {this};
  for (std::size_t step = 0; step < names.size(); ++step) {
    found = step == 0 ? Nearest(names[step]) : FindShallowest(found, names[step], ChildrenOf);
  }
  return OnlyMatch(found, path);
}

// Climbs from each namesake to this object and counts the steps, which spares a walk through the
// tree. Depths of 3, 2 and 2 leave the last two.
std::vector<Blueprint*> Blueprint::Nearest(std::string_view name) {
  const auto& named = Top().named_;
  const auto namesakes = named.find(name);
  if (namesakes == named.end()) return {};
  if (namesakes->second.size() > kFewNamesakes) return FindShallowest(std::vector<Blueprint*>{this}, name, ChildrenOf);
  std::vector<Blueprint*> nearest;
  int least = std::numeric_limits<int>::max();
  for (Blueprint* namesake : namesakes->second) {
    int depth = 0;
    const Blueprint* above = namesake;
    for (; above != nullptr && above != this; above = above->parent_) ++depth;
    if (above != this || depth == 0 || depth > least) continue;
    if (depth < least) nearest.clear();
    least = depth;
    nearest.push_back(namesake);
  }
  return nearest;
}

Blueprint& Blueprint::Top() {
  Blueprint* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  return *top;
}

Blueprint& Blueprint::AddChild(std::string name, const Data& blame) {
  Blueprint& top = Top();
  // Templates that use templates many times each multiply.
  if (++top.descendants_ > kMostObjects) {
    blame.Fail(fmt::format("'{}' would have more than {} objects", top.name_, kMostObjects));
  }
  Blueprint& child = *children.emplace_back(std::make_unique<Blueprint>(std::move(name)));
  child.parent_ = this;
  // The key is a view into the child's own name, so that name must not change afterwards.
  top.named_[child.name_].push_back(&child);
  return child;
}

void Blueprint::MoveBeneath(Blueprint& parent, const Data& blame) {
  // The top is above everything in its tree, so an attempt to move it ends here, before its null
  // parent_ is used.
  for (const Blueprint* above = &parent; above != nullptr; above = above->parent_) {
    if (above == this) blame.Fail(fmt::format("'{}' would be beneath itself", name_));
  }
  auto& siblings = parent_->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Blueprint>::get);
  // Ownership is taken out first, since the erase would otherwise destroy this object.
  std::unique_ptr<Blueprint> self = std::move(*place);
  siblings.erase(place);
  parent.children.push_back(std::move(self));
  parent_ = &parent;
}
