#pragma once

#include "engine/resources/Resources.h"

/// Loads resources by their type: `SpriteRef`, `ClipRef` or, singly, `Template`.
class CK_LoadData {
 public:
  /// Empty if there is none of that type.
  template <class T>
  static T f_LoadData(const std::string& path) {
    if constexpr (std::same_as<T, SpriteRef>) {
      return Resources::Sprite(path);
    } else if constexpr (std::same_as<T, ClipRef>) {
      return Resources::Clip(path);
    } else {
      return Resources::FindTemplate(path);
    }
  }

  /// Appends all of that type beneath a folder.
  template <class T>
  static void f_LoadData(std::vector<T>& list, const std::string& path) {
    if constexpr (std::same_as<T, SpriteRef>) {
      std::ranges::copy(Resources::Sprites(path), std::back_inserter(list));
    } else {
      std::ranges::copy(Resources::Clips(path), std::back_inserter(list));
    }
  }
};
