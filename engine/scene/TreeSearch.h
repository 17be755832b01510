#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Names.h"

/// The shallowest nodes of that name beneath `top`. `children(node)` lists a node's children as pointers of any kind.
template <class Node, class Children>
std::vector<Node*> FindShallowest(const std::vector<Node*>& tops, std::string_view name, Children children) {
  std::vector<Node*> found;
  for (std::vector<Node*> level = tops; found.empty() && !level.empty();) {
    std::vector<Node*> below;
    for (Node* node : level) {
      for (const auto& child : children(*node)) (child->name() == name ? found : below).push_back(&*child);
    }
    level = std::move(below);
  }
  return found;
}

/// The same for a path of names, any of whose steps may be skipped.
template <class Node, class Children>
std::vector<Node*> FindByPath(Node& top, std::string_view path, Children children) {
  std::vector<Node*> found = {&top};
  for (const std::string_view name : Split(path, "/")) found = FindShallowest(found, name, children);
  return found;
}

/// `FindByPath` for many searches of a tree that stays as it is meanwhile. Each node that a search starts or passes
/// through is swept once, so a search costs only the length of its path and the number of its matches.
template <class Node, class Children>
class PathIndex {
 public:
  explicit PathIndex(Children children) : children_(children) {}

  std::vector<Node*> Find(Node& top, std::string_view path) {
    std::vector<Node*> found = {&top};
    for (const std::string_view name : Split(path, "/")) {
      std::vector<Node*> below;
      int depth = -1;
      // The tops of each step are equally deep, so the matches beneath them can be compared by depth.
      for (Node* node : found) {
        const Shallowest& beneath = Sweep(*node);
        const auto match = beneath.find(name);
        if (match == beneath.end()) continue;
        const Match& shallowest = match->second;
        if (below.empty() || shallowest.depth < depth) {
          below.clear();
          depth = shallowest.depth;
        }
        if (shallowest.depth == depth) below.insert(below.end(), shallowest.nodes.begin(), shallowest.nodes.end());
      }
      found = std::move(below);
    }
    return found;
  }

 private:
  struct Match {
    int depth = -1;
    std::vector<Node*> nodes;
  };
  using Shallowest = std::unordered_map<std::string_view, Match>;

  const Shallowest& Sweep(Node& top) {
    auto [known, fresh] = swept_.try_emplace(&top);
    if (!fresh) return known->second;
    std::vector<Node*> level = {&top};
    for (int depth = 0; !level.empty(); ++depth) {
      std::vector<Node*> below;
      for (Node* node : level) {
        for (const auto& child : children_(*node)) {
          Match& match = known->second[child->name()];
          if (match.depth < 0) match.depth = depth;
          if (match.depth == depth) match.nodes.push_back(&*child);
          below.push_back(&*child);
        }
      }
      level = std::move(below);
    }
    return known->second;
  }

  Children children_;
  std::unordered_map<const Node*, Shallowest> swept_;
};
