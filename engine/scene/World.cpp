/*
 * Keeps the open scenes and a queue of loads and unloads in one shared state, and takes the oldest
 * job a stage further with each call of AdvanceLoading. A load first builds its scene apart from
 * the open ones, and a later call swaps it in or adds it. The lasting scene sits at index 0 of the
 * list, and ordinary scenes follow in the order in which they were opened. Searches walk that list
 * from the front, passing over the hidden root of each scene.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <deque>

#include "engine/core/Service.h"
#include "engine/graphics/FileTexture.h"
#include "engine/graphics/Picture.h"
#include "engine/resources/Content.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Reaper.h"

namespace {

constexpr float kProgressWhenBuilt = 0.9F;
// Applied before the scene's own file, so whatever the file writes about `Camera` goes on top of
// these values.
constexpr const char* kEverySceneBeginsWith = "objects: {Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {}}}";

// One queued load or unload. `status` is shared with whoever asked for it, who can cancel it or
// hold it back while it waits.
struct Job {
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
  std::string name;
  std::string file;  ///< Empty for an unload.
  LoadMode mode = LoadMode::Replace;
  // Filled by the first stage of a load and moved out by the second; while it is null, the load
  // has yet to be built.
  std::unique_ptr<Scene> built;
};

struct WorldState {
  WorldState() {
    // There is an active scene from the start: the lasting one takes index 0, the blank active one
    // index 1. Scenes are held by pointer, so `active` stays good when the vector grows.
    scenes.push_back(std::make_unique<Scene>("(lasting)"));
    active = scenes.emplace_back(std::make_unique<Scene>("")).get();
  }

  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active;
  std::deque<Job> jobs;
  std::vector<std::string> files;
  Event<const std::string&> activeSceneChanged;
};

WorldState& State() { return Service<WorldState>(); }

void ListSceneFiles() {
  State().files = Content::List("scenes");
  std::erase_if(State().files, [](const std::string& file) { return !file.ends_with(".yaml"); });
}

/// Empty if there is none.
std::string FileOf(std::string_view name) {
  const auto named = [&](const std::string& file) { return EqualIgnoringCase(FileStem(file), name); };
  const std::vector<std::string>& files = State().files;
  // Bundles bring scene files and take them away again.
  const auto present = [&](const std::string& file) { return named(file) && Content::Exists(file); };
  // The content is listed again only when no listed file of that name still exists; a scene that
  // is already known costs no new listing.
  if (std::ranges::none_of(files, present)) ListSceneFiles();
  const auto found = std::ranges::find_if(files, named);
  return found != files.end() ? *found : "";
}

/// `objects: ~` would leave the scene nothing but its camera.
void CheckObjectsWritten(const Data& written) {
  for (const auto& [key, value] : written.entries()) {
    if (key.text() == "objects" && !value) key.Fail("the scene's objects are missing beneath 'objects'");
  }
}

/// Without it the scene is blank, or seen through whichever other camera comes first. It may move beneath another
/// object, to follow it.
void CheckCamera(const Blueprint& camera, const Data& written) {
  const auto isCamera = [](const Data::Entry& component) { return component.key.text() == "Camera"; };
  if (!camera.active || camera.tag != "MainCamera" || std::ranges::none_of(camera.components, isCamera)) {
    written.Fail("the scene's camera, 'Camera', must stay active, tagged MainCamera and with its Camera component");
  }
}

// An empty file and a null `objects` are refused before anything is applied. If the build fails,
// `Job::built` stays null, which Advance reports as a failed load.
std::unique_ptr<Scene> BuildScene(const std::string& file) {
  Blueprint blueprint(FileStem(file));
  // With nothing but its camera, a scene would show a blank screen with no way on.
  const Data written = Content::Yaml(file);
  if (!written) written.Fail("the scene is empty");
  CheckObjectsWritten(written);
  blueprint.Apply(Data::Parse(kEverySceneBeginsWith, file));
  // Taken before the file is applied, while the default camera is the only child; afterwards
  // CheckCamera sees through it what the file made of that camera.
  const Blueprint& camera = *blueprint.children.front();
  blueprint.ApplyFile(file);
  CheckCamera(camera, written);
  if (!blueprint.components.empty()) {
    const Data& name = blueprint.components.front().key;
    name.Fail("'" + name.text() + "' cannot stand at the top of a scene; components belong to its objects");
  }
  auto scene = std::make_unique<Scene>(blueprint.name());
  Builder::Build(blueprint, scene->root());
  return scene;
}

// Empties the scene but leaves it in the list; Forget, or the resize in CloseAllScenes, takes it
// out.
void Close(Scene& scene) {
  // The last notices may leave new objects behind.
  while (scene.root().childCount() > 0) {
    for (const Handle<Object>& root : scene.root().Children()) root->Destroy();
    Service<Reaper>().Reap();
  }
}

// Frees the scene, so the reference passed in must not be used afterwards.
void Forget(const Scene& scene) {
  std::erase_if(State().scenes, [&](const auto& open) { return open.get() == &scene; });
}

void CloseAllScenes() {
  auto& scenes = State().scenes;
  // Starts at 1 to spare the lasting scene. An index stays good if a notice appends a scene during
  // the loop, where an iterator would not.
  for (std::size_t index = 1; index < scenes.size(); ++index) {
    if (scenes[index].get() != State().active) Close(*scenes[index]);
  }
  // The active scene goes last because World::Create puts new objects there: what the notices of
  // the other scenes create is cleared with it.
  Close(*State().active);
  // This frees the scene that `active` points to, so the caller must set a new one before anything
  // reads it. Open does so as soon as it has appended the new scene.
  scenes.resize(1);
  FileTexture::ReleaseAll();
}

// The new scene becomes active before it is brought to life, so objects that its first notices
// create land in it and not in the old one. With `Add`, the active scene stays as it is and no
// event is raised.
void Open(std::unique_ptr<Scene> built, LoadMode mode) {
  if (mode == LoadMode::Replace) CloseAllScenes();
  Scene& scene = *State().scenes.emplace_back(std::move(built));
  if (mode == LoadMode::Replace) State().active = &scene;
  Builder::BringToLife(scene.root());
  if (mode == LoadMode::Replace) State().activeSceneChanged.Raise(scene.name());
}

void UnloadNow(std::string_view name) {
  Scene* scene = World::FindScene(name);
  const auto& scenes = State().scenes;
  // Checked again, although Unload did so, because jobs ahead in the queue may have closed scenes
  // since. Two scenes are the lasting one and a single ordinary one, which has to stay.
  if (scene == nullptr || scenes.size() <= 2) return;
  // Another scene takes over before this one closes, so `active` never points to a freed scene.
  // With the lasting scene, A and B open, unloading an active A picks B at index 2; unloading an
  // active B picks A at index 1.
  if (State().active == scene) World::SetActiveScene(*scenes[scenes[1].get() == scene ? 2 : 1]);
  Close(*scene);
  Forget(*scene);
}

/// Answers whether the job is over.
bool Advance(Job& job) {
  // Asked at the start of each stage. A load cancelled after it was built drops the built scene
  // along with the job.
  if (job.status->cancelled) return true;
  if (job.file.empty()) {
    UnloadNow(job.name);
  } else if (!job.built) {
    Guard([&] { job.built = BuildScene(job.file); });
    Content::ForgetForeseen();  // What the scene did not take, such as the files of another that it names, is no use.
    Content::Forget(job.file);  // Its own file is read ahead again before it is next opened, and not kept meanwhile.
    Content::ForgetUnused();    // The templates that neither this scene nor the one before uses.
    job.status->failed = !job.built;
    job.status->progress = kProgressWhenBuilt;
    // After a good build the job is not over, even if activation is allowed already: opening waits
    // for the next call.
    return job.status->failed;
  } else if (job.status->allowActivation) {
    Open(std::move(job.built), job.mode);
  } else {
    // A load that is held back stays at the front of the queue, and the jobs behind it wait too.
    return false;
  }
  return true;
}

}  // namespace

Scene& World::ActiveScene() { return *State().active; }
Scene& World::LastingScene() { return *State().scenes.front(); }
Event<const std::string&>& World::ActiveSceneChanged() { return State().activeSceneChanged; }
// The span looks straight into the vector, so opening or closing a scene can invalidate it.
std::span<const std::unique_ptr<Scene>> World::Scenes() { return State().scenes; }

Scene* World::FindScene(std::string_view name) {
  // The lasting scene is skipped and so cannot be found by name. Of several scenes with the same
  // name, the one opened first wins.
  for (const auto& scene : Scenes().subspan(1)) {
    if (EqualIgnoringCase(scene->name(), name)) return scene.get();
  }
  return nullptr;
}

void World::SetActiveScene(Scene& scene) {
  // The scene is switched before the event is raised, so listeners already see the new one.
  // Setting the scene that is active already raises nothing.
  if (std::exchange(State().active, &scene) != &scene) State().activeSceneChanged.Raise(scene.name());
}

bool World::HasSceneFile(std::string_view name) { return !FileOf(name).empty(); }
std::string World::SceneFile(std::string_view name) { return FileOf(name); }

std::vector<std::string> World::SceneNames() {
  ListSceneFiles();
  std::vector<std::string> names;
  for (const std::string& file : State().files) names.push_back(FileStem(file));
  std::ranges::sort(names);
  return names;
}

void World::Foresee(std::string_view name) {
  if (std::string file = FileOf(name); !file.empty())
    Content::Foresee(file, {".yaml", std::string(Picture::kExtension)});
}

// Only looks up the file and queues the job; nothing is built or closed before AdvanceLoading
// reaches it.
std::shared_ptr<SceneLoad> World::Load(std::string_view name, LoadMode mode) {
  std::string file = FileOf(name);
  if (file.empty()) return nullptr;
  return State().jobs.emplace_back(Job{.file = std::move(file), .mode = mode}).status;
}

std::shared_ptr<SceneLoad> World::Unload(std::string_view name) {
  if (FindScene(name) == nullptr || Scenes().size() <= 2) return nullptr;
  return State().jobs.emplace_back(Job{.name = std::string(name)}).status;
}

// Opens at once, without a job, and does not become the active scene.
Scene& World::CreateEmptyScene(std::string name) {
  return *State().scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void World::AdvanceLoading() {
  auto& jobs = State().jobs;
  if (jobs.empty()) return;
  // Notices raised in here may queue further jobs. Appending to a deque leaves references to its
  // elements valid, so `job` still holds afterwards.
  if (Job& job = jobs.front(); Advance(job)) {
    job.status->progress = 1;
    job.status->done = true;
    jobs.pop_front();
  }
}

Handle<Object> World::Create(std::string name) { return ActiveScene().root().AddChild(std::move(name)); }

Handle<Object> World::Find(std::string_view path, Inactive inactive) { return FindFirst({&path, 1}, inactive); }

// Each path keeps its own best match during the walk. At the end the earliest path with a match
// wins, even if a later path matched nearer the root.
Handle<Object> World::FindFirst(std::span<const std::string_view> paths, Inactive inactive) {
  struct Search {
    std::string_view first, rest;  ///< The path's first name, and what follows its slash, if it has one.
    Handle<Object> best;           ///< The shallowest match, and of those the first found.
  };
  std::vector<Search> searches;
  for (const std::string_view path : paths) {
    const std::size_t slash = path.find('/');
    // "a/b/c" is split into "a" and "b/c"; a path without a slash has an empty rest.
    searches.push_back({path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1), {}});
  }
  const auto depth = [](const Object& object) { return std::ranges::count(object.Path(), '/'); };
  for (const auto& scene : Scenes()) {
    scene->root().Visit(inactive, [&](Object& object) {
      for (Search& search : searches) {
        // The hidden root bears the scene's name and must not be found by it.
        if (object.name() != search.first || &object == &scene->root()) continue;
        const Handle<Object> match = search.rest.empty() ? object : object.Find(search.rest);
        // The rest of the path may lead from an active object to an inactive one, so the match
        // itself is tested as well.
        const bool wanted = match && (inactive == Inactive::Include || match->active());
        if (wanted && (!search.best || depth(*match) < depth(*search.best))) search.best = match;
      }
    });
  }
  const auto found = std::ranges::find_if(searches, [](const Search& search) { return bool(search.best); });
  return found != searches.end() ? found->best : Handle<Object>();
}

std::vector<Handle<Object>> World::FindTagged(std::string_view tag) {
  std::vector<Handle<Object>> tagged;
  for (const auto& scene : Scenes()) {
    scene->root().Visit(Inactive::Skip, [&](Object& object) {
      if (object.tag() == tag) tagged.emplace_back(object);
    });
  }
  return tagged;
}

int World::CountObjects() {
  int count = 0;
  for (const auto& scene : Scenes()) {
    scene->root().Visit(Inactive::Include, [&](const Object& object) { count += &object != &scene->root() ? 1 : 0; });
  }
  return count;
}

void World::Clear() {
  State().jobs.clear();
  // The content of each scene is replaced, not the scene itself, so `active` and other pointers to
  // scenes stay valid.
  for (const auto& scene : State().scenes) *scene = Scene("");
}
