/*
 * Loads each blueprint file once and shares it between templates, and builds instances in a
 * temporary scene. `Instantiate` moves the object out of that scene, lets `prepare` change it, and
 * only then brings it to life.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/resources/Content.h"
#include "engine/scene/Builder.h"
#include "engine/scene/World.h"

namespace {

struct KnownTemplates {
  std::map<std::string, std::shared_ptr<const Blueprint>> byPath;
};

}  // namespace

Template Template::Find(const std::string& path) {
  auto& known = Service<KnownTemplates>().byPath[path];
  // A missing file leaves an empty entry, so the next call looks for it again.
  if (!known && Content::Exists(path + ".yaml")) {
    const auto blueprint = std::make_shared<Blueprint>(FileStem(path + ".yaml"));
    blueprint->ApplyFile(path + ".yaml");
    // Stored only after the file has been applied, so one that throws leaves no half-filled
    // blueprint behind.
    known = blueprint;
  }
  Template found;
  found.blueprint_ = known;
  return found;
}

const Blueprint& Template::blueprint() const {
  if (!blueprint_) throw std::logic_error("used a template that was never set");
  return *blueprint_;
}

const std::string& Template::name() const { return blueprint().name(); }

Handle<Object> Template::Instantiate(Handle<Object> parent, const Callback<Object&>& prepare) const {
  Handle<Object> instance;
  Inspect([&](Object& built) {
    built.SetParent(parent ? *parent : World::ActiveScene().root(), Keep::Local);
    instance = built;
  });
  prepare(*instance);
  Builder::BringToLife(*instance);
  return instance;
}

void Template::Inspect(const Callback<Object&>& look) const {
  // Ends with this call, along with whatever is still in it; `look` must give the object another
  // parent to keep it.
  const Scene workshop("");
  Object& built = *workshop.root().AddChild(name());
  Builder::Build(blueprint(), built);
  look(built);
}

void Codec<Template>::Read(Template& value, const Data& data, const Scope&) {
  value = data ? Template::Find(data.text()) : Template();
  if (data && !value) data.Fail("no template '" + data.text() + "'");
}
