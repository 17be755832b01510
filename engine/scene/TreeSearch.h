#pragma once

#include <string_view>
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
