/*
 * Docks a panel to an edge of the screen and slides it as a small state machine. Showing and
 * hiding only set the state and, if wanted, the drawing orders; `OnLateUpdate` does the moving and
 * turns `hide` into `hiddenNow` and `show` into `shownNow` on arrival. Places are worked out anew
 * from the main camera in each frame, so a panel keeps to its edge when the camera moves. The
 * static methods find a panel by its object's name and pass the request on.
 */
#include "game/toolkit/scenekit/PanelAlign.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/VisibilitySensor.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(PanelAlign);

namespace {

constexpr float kSpeed = 300;
constexpr float kCloseEnough = 0.05F;
constexpr float kDepth = 10;
constexpr int kShownOrder = 100;

}  // namespace

// `ShowPanel` and `HidePanel` are overloaded, so the casts pick the forms that take no name.
void PanelAlign::Describe(Schema<PanelAlign>& schema) {
  using Own = void (PanelAlign::*)();
  schema.Field("currentPanelType", &PanelAlign::currentPanelType)
      .Field("currentPanelState", &PanelAlign::currentPanelState)
      .Field("deltaStepHide", &PanelAlign::deltaStepHide)
      .Field("deltaStepShow", &PanelAlign::deltaStepShow)
      .Field("needChangeLayers", &PanelAlign::needChangeLayers)
      .Field("isNeverHide", &PanelAlign::isNeverHide)
      .Operation("ShowPanel", static_cast<Own>(&PanelAlign::ShowPanel))
      .Operation("HidePanel", static_cast<Own>(&PanelAlign::HidePanel));
}

void PanelAlign::ShowPanel() {
  currentPanelState = PanelState::show;
  if (needChangeLayers) SetManual__OrderInLayer(kShownOrder);
}

void PanelAlign::HidePanel() {
  currentPanelState = PanelState::hide;
  if (needChangeLayers) ReturnDefault__OrderInLayer();
}

void PanelAlign::SetManual__OrderInLayer(int orderInLayer) {
  // Orders are counted from the stored defaults, so calls do not pile up: a sprite of order 3 goes
  // to 103, however often it is shown. Sprites destroyed since then are skipped.
  for (const auto& [sprite, order] : list_orderParams) {
    if (sprite) sprite->order = order + orderInLayer;
  }
}

void PanelAlign::ShowAllPanels() {
  for (const auto& panel : World::FindAll<PanelAlign>()) panel->ShowPanel();
}

void PanelAlign::HideAllPanels() {
  for (const auto& panel : World::FindAll<PanelAlign>()) {
    if (!panel->isNeverHide) panel->HidePanel();
  }
}

// The first match wins if names repeat. It is silent when there is none, whereas `RequirePanel`
// logs an error.
Handle<PanelAlign> PanelAlign::GetPanel(std::string_view name) {
  for (const auto& panel : World::FindAll<PanelAlign>()) {
    if (panel->object().name() == name) return panel;
  }
  return {};
}

Handle<PanelAlign> PanelAlign::RequirePanel(std::string_view name) {
  const Handle<PanelAlign> panel = GetPanel(name);
  if (!panel) Log::Error("Панель с таким именем не найдена: {}", name);
  return panel;
}

Handle<PanelAlign> PanelAlign::ShowPanel(std::string_view name) {
  const Handle<PanelAlign> panel = RequirePanel(name);
  if (!panel) return {};
  Log::Info("Show");
  panel->ShowPanel();
  return panel;
}

void PanelAlign::HidePanel(std::string_view name) {
  if (const Handle<PanelAlign> panel = RequirePanel(name)) panel->HidePanel();
}

void PanelAlign::TurnColliders(std::string_view name, bool /*on*/) { RequirePanel(name); }

void PanelAlign::OnCreate() {
  // Sprites added beneath the panel later are not in this list, so they get neither the layer nor
  // the changes of order.
  for (const auto& sprite : object().AllBeneath<SpriteRenderer>(Inactive::Include)) {
    sprite->sortingLayer = SortingLayer::UI;
    list_orderParams.push_back({sprite, sprite->order});
  }
}

void PanelAlign::OnStart() {
  // Here `deltaStepHide` counts in world units beyond the edge; in `HiddenPlace` it is a share of
  // the screen. A panel that begins as `show` slides in from this place.
  object().SetPosition(PlaceAt(0) - Vec3(Inwards() * deltaStepHide, 0));
  targetPos = World::Create(object().name() + "_targetPos");
  targetPos->SetParent(object().parent());
  targetPos->SetPosition(object().position());
  // The camera size at which the panel has scale 1.
  defaultCameraOrtoSize = Camera::Main()->size;
  if (currentPanelState == PanelState::hide) object().SetPosition(HiddenPlace());
  if (object().Get<SpriteRenderer>())
    object().GetOrAdd<VisibilitySensor>()->becameVisible.Add([] { Log::Info("1111"); });
}

void PanelAlign::OnLateUpdate() {
  if (!object().parent()) return;
  // Keeps the panel's size on screen: if the camera goes from 5 to 10, the scale becomes 2.
  object().SetLocalScale(Camera::Main()->size / defaultCameraOrtoSize);
  switch (currentPanelState) {
    case PanelState::hide:
      // Hiding takes two steps a frame and showing one, so a panel leaves twice as fast as it
      // comes.
      SlideTo(HiddenPlace(), 2);
      if (IsAt(HiddenPlace())) currentPanelState = PanelState::hiddenNow;
      break;
    case PanelState::show:
    case PanelState::shownNow:
      // A panel that has arrived goes on sliding, which is how it follows a moving camera.
      if (IsAt(PlaceAt(deltaStepShow))) currentPanelState = PanelState::shownNow;
      SlideTo(PlaceAt(deltaStepShow), 1);
      break;
    case PanelState::hiddenNow:
      // Set outright, without a slide, so that a camera on the move cannot uncover it.
      object().SetPosition(HiddenPlace());
      break;
  }
}

Vec2 PanelAlign::Inwards() const {
  // In the order of `PanelType`, which serves as the index; the two must change together.
  constexpr Vec2 kByType[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  return kByType[static_cast<int>(currentPanelType)];
}

Vec3 PanelAlign::PlaceAt(float share) const {
  const Handle<Camera> camera = Camera::Main();
  // For the left edge a share of 0.1 gives 0.5 + (0.1 - 0.5) = 0.1 of the width at mid-height, and
  // for the right edge 0.9. A share below 0 lies off the screen.
  const Vec2 onScreen = (Vec2(0.5F) + Inwards() * (share - 0.5F)) * Vec2(Screen::Size());
  return {camera->ScreenToWorld(onScreen), camera->object().position().z + kDepth};
}

Vec3 PanelAlign::HiddenPlace() const {
  // With 0.1, a top panel hides a tenth of the screen beyond its edge and the others three tenths.
  return PlaceAt(deltaStepHide * (currentPanelType == PanelType::top ? -1.F : -3.F));
}

void PanelAlign::SlideTo(Vec3 place, int steps) {
  targetPos->SetPosition(place);
  // At 60 frames a second one step is 5 units and two are 10; `MoveTowards` stops at the place
  // instead of passing it.
  const float reach = static_cast<float>(steps) * kSpeed * Time::Delta();
  object().SetPosition(Vec3(MoveTowards(Vec2(object().position()), Vec2(place), reach), 0));
}

// Depth is not compared, because `SlideTo` puts the panel at z 0 while `PlaceAt` gives a depth
// counted from the camera.
bool PanelAlign::IsAt(Vec3 place) const { return glm::distance(Vec2(object().position()), Vec2(place)) < kCloseEnough; }
