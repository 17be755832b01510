#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

/// A named tree of objects that are loaded and unloaded together.
class Scene {
 public:
  explicit Scene(std::string name) : root_(new Object(std::move(name))) {}

  const std::string& name() const { return root_->name(); }
  /// The hidden object whose children are the scene's roots.
  Object& root() const { return *root_; }

 private:
  std::unique_ptr<Object> root_;
};

enum class LoadMode { Replace, Add };

/// A load or an unload under way. A load stands at 0.9 for at least one whole frame before the new scene's first
/// notice, and stays there while `allowActivation` is false.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = true;
  /// Set this to give the load up; it is then done without having changed anything.
  bool cancelled = false;
  bool done = false;
  /// The file was broken: that has been logged, the load is done, and the open scenes are as they were.
  bool failed = false;
};

/// All open scenes. Searches go through them in the order in which they were opened, the lasting one first.
class World {
 public:
  /// Where new objects go.
  static Scene& ActiveScene();
  /// Holds the objects that survive scene loads.
  static Scene& LastingScene();
  /// An open scene, or none. Scene names ignore case.
  static Scene* FindScene(std::string_view name);
  static void SetActiveScene(Scene& scene);
  /// Raised with the new active scene's name, after its create and enable notices and before its start notices.
  static Event<const std::string&>& ActiveSceneChanged();

  static bool HasSceneFile(std::string_view name);
  /// The path of a scene's file within the content; empty if there is none.
  static std::string SceneFile(std::string_view name);
  /// The names of all scene files, sorted.
  static std::vector<std::string> SceneNames();
  /// Starts reading the files of a scene that is soon to be loaded.
  static void Foresee(std::string_view name);
  /// Nothing if there is no such scene file. Loading the active scene's name reloads it.
  static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Replace);
  /// Nothing if the scene is not open, or is the only one.
  static std::shared_ptr<SceneLoad> Unload(std::string_view name);
  static Scene& CreateEmptyScene(std::string name);

  /// A new root of the active scene.
  static Handle<Object> Create(std::string name);

  /// By name or path, as `Object::Find`.
  static Handle<Object> Find(std::string_view path, Inactive inactive = Inactive::Skip);
  /// What `Find` gives for the first of the paths that it finds, in one walk of the world.
  static Handle<Object> FindFirst(std::span<const std::string_view> paths, Inactive inactive = Inactive::Skip);
  static std::vector<Handle<Object>> FindTagged(std::string_view tag);

  template <class T>
  static std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> all;
    for (const auto& scene : Scenes()) {
      for (const Handle<T>& found : scene->root().AllBeneath<T>(inactive)) all.push_back(found);
    }
    return all;
  }

  template <class T>
  static Handle<T> Find(Inactive inactive = Inactive::Skip) {
    for (const auto& scene : Scenes()) {
      if (const Handle<T> found = scene->root().GetBeneath<T>(inactive)) return found;
    }
    return {};
  }

  static std::span<const std::unique_ptr<Scene>> Scenes();
  static int CountObjects();

 private:
  friend class Engine;

  /// Takes the oldest load one stage further, at the start of a frame.
  static void AdvanceLoading();
  /// Frees every object without a notice.
  static void Clear();
};
