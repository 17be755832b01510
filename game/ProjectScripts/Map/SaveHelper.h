#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// Lets the map point beside it be listed in a `SaveHelper`.
class SaveableObject : public Component {
 public:
  /// The point as one XML element of the file, or nothing if the object is no map point.
  std::optional<std::string> GetMiniGame() const;
};

/// Reads which points are open, and from what progress, out of the file `Map::Main::Path`.
class SaveHelper : public Component {
 public:
  static void Describe(Schema<SaveHelper>& schema);

  /// The file's elements go to the listed objects in their order. An absent file is created empty.
  void Load();

  std::vector<Handle<SaveableObject>> MiniGames;
};
