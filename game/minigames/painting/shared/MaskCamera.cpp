/*
 * Turns samples of the held finger into a goal in mask pixels, which the eraser follows at late
 * update. `Process` sets `newHolePosition` and strikes markers; `OnLateUpdate` brings
 * `lastTouchPos` nearer to it, and `EraseAt` rubs there and checks the struck share. Enough of it
 * starts the fade, during which `image_showing` holds off further rubbing, until `image_shown`
 * takes over. `Init` makes all of this ready again for another round.
 */
#include "game/minigames/painting/shared/MaskCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "framework/audio/AudioControllerBase.h"

namespace {

/// No more are looked at in one sample.
constexpr std::size_t kCollidersASample = 5;
/// The fade begins at this opacity, so that the moment of completion shows.
constexpr float kFadeFrom = 0.5F;
/// In mask pixels, squared: a finger that has moved less gives the eraser no new goal.
constexpr float kLeastMove = 0.1F;

}  // namespace

void MaskCamera::Describe(Schema<MaskCamera>& schema) {
  schema.Field("painting", &MaskCamera::painting)
      .Field("dust", &MaskCamera::dust)
      .Field("col", &MaskCamera::col)
      .Field("coralColiders", &MaskCamera::coralColiders)
      .Field("eraser_size", &MaskCamera::eraser_size)
      .Field("scale", &MaskCamera::scale)
      .Field("soundFx", &MaskCamera::soundFx)
      .Field("percent_to_show", &MaskCamera::percent_to_show)
      .Field("showing_time", &MaskCamera::showing_time)
      .Field("dsrawSpeed", &MaskCamera::dsrawSpeed)
      .Field("time_out", &MaskCamera::time_out)
      .Field("onIdle", &MaskCamera::onIdle)
      .Operation("Init", &MaskCamera::Init)
      .Operation("Release", &MaskCamera::Release)
      .Operation("ShowImage", &MaskCamera::ShowImage);
}

Handle<MaskCamera> MaskCamera::Instance() { return World::Find<MaskCamera>(); }

Handle<MaskCameraGame2> MaskCameraGame2::Instance() { return World::Find<MaskCameraGame2>(); }

// The scene data fills `coralColiders`, which shrinks as markers are struck, so the full list is
// kept apart for `Init` to refill it from.
void MaskCamera::OnCreate() {
  allMarkers = coralColiders;
  Init();
}

void MaskCamera::OnEnable() {
  Gestures::Listen(GestureKind::Hold, this, &MaskCamera::OnHold);
  Gestures::Listen(GestureKind::End, this, &MaskCamera::OnEnd);
}

void MaskCamera::OnDisable() { SoundOff(); }

// Neither the mask nor the state of the fade changes here; `Init` does that, and switches the new
// markers on.
void MaskCamera::setColl(Handle<Collider> collider, std::vector<Handle<Collider>> objColiders) {
  col = collider;
  allMarkers = std::move(objColiders);
  coralColiders = allMarkers;
}

void MaskCamera::Init() {
  // A fade still running would otherwise end later and switch the fresh dust off.
  fading_.Kill();
  image_shown = image_showing = false;
  newHolePosition = lastTouchPos = std::nullopt;
  coralColiders = allMarkers;
  for (const Handle<Collider>& marker : allMarkers) marker->object().SetActive(true);
  if (!dust) return;
  dust->SetActive(true);
  mask_ = dust->Get<EraseMask>();
  if (!mask_) {
    Log::Error("the dust {} of {} has no EraseMask", dust->Path(), object().Path());
    return;
  }
  mask_->Restore();
  // The last fade left the opacity at 0.
  dust->Get<SpriteRenderer>()->color.a = 1;
  if (allMarkers.empty()) Log::Error("{} has no markers, so its dust goes only through ShowImage", object().Path());
}

void MaskCamera::Release() { image_shown = image_showing = false; }

void MaskCamera::ShowImage() {
  image_shown = false;
  image_showing = true;
  BeginFading();
}

// With 10 markers of which 4 are still to be met, this is 1 - 4/10 = 0.6.
float MaskCamera::CleanShare() const {
  if (allMarkers.empty()) return 0;
  return 1 - static_cast<float>(coralColiders.size()) / static_cast<float>(allMarkers.size());
}

void MaskCamera::Process(Vec2 tuchPosition) {
  if (image_shown || image_showing || !painting) return;
  // Noted before the mask is asked for, so that the idle watch also works in a scene without dust.
  time_start_paint = Time::Now();
  if (!mask_) return;

  std::vector<Handle<Collider>> found = Physics::AllAt(tuchPosition);
  if (found.size() > kCollidersASample) found.resize(kCollidersASample);
  if (found.empty()) {
    SoundOff();
    return;
  }
  for (const Handle<Collider>& collider : found) {
    if (found.size() == 1 && collider->tag() == "miniGame1/pencil") SoundOff();
    if (collider->tag() == MarkerTag()) {
      // A marker ends the sample, whether or not it counts.
      StrikeMarker(collider, tuchPosition);
      return;
    }
    if (collider == col) {
      SoundOn();
      const Vec2 pixel = mask_->PixelAt(tuchPosition);
      // The loop goes on after this, since a marker may come later among the colliders found.
      if (MovedOn(pixel)) newHolePosition = pixel;
    }
  }
}

// Measured from the eraser, not from the last sample: a step of 0.3 pixels gives 0.09 and is
// ignored, one of 0.4 gives 0.16 and counts. A new stroke has no earlier place, so its first
// sample passes.
bool MaskCamera::MovedOn(Vec2 pixel) const {
  if (!lastTouchPos) return true;
  const Vec2 step = pixel - *lastTouchPos;
  return glm::dot(step, step) > kLeastMove;
}

void MaskCamera::StrikeMarker(Handle<Collider> marker, Vec2 point) {
  SoundOn();
  const Vec2 pixel = mask_->PixelAt(point);
  const Vec2 size(mask_->width, mask_->height);
  // A marker touched outside the mask, or without enough movement, stays on and can still be
  // struck later.
  if (pixel.x < 0 || pixel.y < 0 || pixel.x > size.x || pixel.y > size.y || !MovedOn(pixel)) return;
  std::erase(coralColiders, marker);
  newHolePosition = pixel;
  marker->object().SetActive(false);
}

void MaskCamera::OnTouchUp() {
  lastTouchPos = newHolePosition = std::nullopt;
  SoundOff();
}

// A stroke begins right at the finger; after that the eraser covers at most `dsrawSpeed` pixels a
// frame. With a speed of 7 and a goal 20 pixels away it stands at 7, 14 and 20. In the frame after
// that both places are forgotten, so the next sample begins a new stroke.
void MaskCamera::OnLateUpdate() {
  if (image_shown || image_showing || !newHolePosition || !mask_) return;
  if (!lastTouchPos) {
    lastTouchPos = newHolePosition;
    newHolePosition = std::nullopt;
  } else if (*lastTouchPos == *newHolePosition) {
    lastTouchPos = newHolePosition = std::nullopt;
    return;
  } else {
    const Vec2 way = *newHolePosition - *lastTouchPos;
    const float length = glm::length(way);
    lastTouchPos = length <= dsrawSpeed ? *newHolePosition : *lastTouchPos + way / length * dsrawSpeed;
  }
  EraseAt(*lastTouchPos);
}

// The defaults give an eraser of 180 / 4.5 = 40 mask pixels. At a threshold of 0.9 and 20 markers,
// 3 left (0.85) is too few struck, while 1 left (0.95) starts the fade. Without markers the share
// proves nothing, so even a threshold of 0 starts no fade.
void MaskCamera::EraseAt(Vec2 pixel) {
  mask_->Erase(pixel, eraser_size / scale);
  if (CleanShare() < percent_to_show || allMarkers.empty()) return;
  image_showing = true;
  BeginFading();
}

void MaskCamera::BeginFading() {
  SoundOff();
  soundStream.Stop();
  // An empty stream makes the next `SoundOn` start the loop afresh instead of resuming it.
  soundStream = {};
  StopRoutine("idle");
  if (!dust) return;
  const Handle<SpriteRenderer> renderer = dust->Get<SpriteRenderer>();
  renderer->color.a = kFadeFrom;
  // The tween is kept so that `Init` can stop it halfway.
  fading_ = Fade(renderer, 0, showing_time).OnComplete({this, [this] {
                                                          image_shown = true;
                                                          image_showing = false;
                                                          dust->SetActive(false);
                                                        }});
}

// `soundPlay` makes repeated calls harmless: while it is set, further samples neither restart nor
// resume the loop.
void MaskCamera::SoundOn() {
  if (std::exchange(soundPlay, true) || soundFx.empty()) return;
  if (soundStream.IsPlaying()) {
    soundStream.Pause(false);
  } else {
    soundStream = AudioControllerBase::Play(soundFx).Loop(true).Start();
  }
}

void MaskCamera::SoundOff() {
  if (std::exchange(soundPlay, false)) soundStream.Pause(true);
}

void MaskCamera::Repeat() {
  time_start_paint = Time::Now();
  Run(WatchIdle(), "idle");
}

// The time is set back before `onIdle` is raised, so a finger that stays away raises it again
// after each further `time_out`.
Routine MaskCamera::WatchIdle() {
  for (;;) {
    co_await NextFrame();
    // Time away counts only while there is something to rub.
    if (!painting) time_start_paint = Time::Now();
    if (Time::Now() - time_start_paint <= time_out) continue;
    time_start_paint = Time::Now();
    onIdle();
  }
}

REGISTER_COMPONENT(MaskCamera);
REGISTER_COMPONENT(MaskCameraGame2);
