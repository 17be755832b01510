#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/core/Roster.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/World.h"

Renderer::Renderer() : device_(Engine::Current().platform().graphics), painter_(device_) {}

void Renderer::DrawFrame(Pixels size, bool offScreen) {
  GatherCameras();
  GatherDrawables();
  device_.BeginFrame(size, cameras_.empty() ? Color::Black() : cameras_.front()->background, offScreen);
  for (const Camera* camera : cameras_) DrawView(*camera, size);
  painter_.Flush();
}

void Renderer::GatherCameras() {
  cameras_.clear();
  Service<Roster<Camera>>().ForEach([&](const Camera& camera) {
    if (camera.live()) cameras_.push_back(&camera);
  });
  std::ranges::sort(cameras_, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->id()); });
}

void Renderer::GatherDrawables() {
  entries_.clear();
  for (const auto& scene : World::Scenes()) {
    scene->root().Visit(Inactive::Skip, [&](const Object& object) {
      for (const auto& component : object.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable == nullptr || !drawable->live()) continue;
        entries_.push_back({drawable, static_cast<int>(drawable->sortingLayer), drawable->order, -object.position().z,
                            static_cast<int>(entries_.size())});
      }
    });
  }
  std::ranges::sort(entries_, {}, [](const Entry& entry) {
    return std::tuple(entry.sortingLayer, entry.order, entry.nearness, entry.placeInTree);
  });
}

void Renderer::DrawView(const Camera& camera, Pixels size) {
  painter_.SetView(camera.ToPixels(size));
  const Rect view = camera.View();
  for (const Entry& entry : entries_) {
    Drawable& drawable = *entry.drawable;
    if (camera.layers.Includes(drawable.object()) && view.Overlaps(drawable.Bounds())) drawable.Draw(painter_);
  }
}
