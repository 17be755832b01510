/*
 * Lets the finger scratch the dust off a picture, fades the remainder, and in Cleaning goes round
 * the pictures without end. MaskCamera chooses the hole in OnUpdate and cuts it in OnLateUpdate;
 * once enough is gone, ShowImage starts the fade, whose end sets `image_shown`. Cleaning polls
 * that state, celebrates, and after two timers and a transition comes back through Release to
 * ShowLevel, which resets the mask. ScratchSettingsController sets up the MaskCamera with a
 * scratch object from its own list.
 */
#include "game/minigames/painting/scratch/ScratchCard.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioController.h"
#include "framework/scenes/SceneLoader.h"
#include "game/story/steps/Steps.h"

namespace ScrachGame {
namespace {

constexpr float kThreshold = 0.75F;
constexpr float kMusicVolume = 0.5F;
constexpr float kCelebrationSeconds = 4;
constexpr float kNextPictureSeconds = 2;
const Vec3 kEffectPlace{0, -4, -9};

/// Scales the picture to fill the frame as far as it can, and centres it there.
void Fit(const Handle<SpriteRenderer>& picture, const Rect& frame) {
  Object& object = picture->object();
  // Back to full size first, so that the bounds are the natural ones and not those of an earlier
  // fit. The smaller ratio wins: a 4 by 2 picture in an 8 by 6 frame has room for 2 and 3, is
  // scaled by 2 and ends up 8 by 4.
  object.SetLocalScale(Vec3(1));
  const Rect natural = picture->Bounds();
  const Vec2 room = frame.size() / natural.size();
  object.SetLocalScale(Vec3(Vec2(std::min(room.x, room.y)), 1));
  // The bounds are measured again after scaling and the object is shifted by the gap between the
  // two centres, so its origin needn't be the middle of the picture. Its depth stays.
  object.SetPosition(Vec3(Vec2(object.position()) + frame.centre() - picture->Bounds().centre(), object.position().z));
}

}  // namespace

void MaskCamera::Describe(Schema<MaskCamera>& schema) {
  schema.Extends<InputBase>()
      .Field("dust", &MaskCamera::dust)
      .Field("eraser_size", &MaskCamera::eraser_size)
      .Field("_onCleanEnd", &MaskCamera::_onCleanEnd)
      .Field("percent_to_show", &MaskCamera::percent_to_show)
      .Field("showing_time", &MaskCamera::showing_time)
      .Operation("ShowImage", &MaskCamera::ShowImage);
}

Handle<MaskCamera> MaskCamera::Instance() { return World::Find<MaskCamera>(); }

void MaskCamera::Init() {
  // The same handler is never added twice, and it goes with the scene.
  Gestures::Listen(GestureKind::Start, this, &MaskCamera::CheckTouch);
  // Taken afresh from `dust`, so a change of dust takes effect only with another Init.
  mask_ = dust->Get<EraseMask>();
  mask_->Restore();
  dust->Get<SpriteRenderer>()->color.a = 1;
  image_shown = image_showing = false;
  newHolePosition = std::nullopt;
}

void MaskCamera::CheckTouch(const Gesture& gesture) {
  // Decided once, as the gesture starts: a touch that begins elsewhere scratches nothing, even
  // when it slides onto the picture. The picked object must bear exactly this name.
  touchStart = gesture.picked && gesture.picked->name() == "background";
}

void MaskCamera::ShowImage() {
  image_shown = false;
  image_showing = true;
  // Called as the fade begins; `image_shown` follows only at its end.
  _onCleanEnd();
  cur_time = 0;
}

void MaskCamera::OnUpdate() {
  // A hole is good for one frame, so a finger that lifts or leaves the mask cuts no more of them.
  newHolePosition = std::nullopt;
  if (image_showing) return Fade();
  if (image_shown || !mask_ || !touchStart || !Input::PointerHeld()) return;
  const Vec2 pixel = mask_->PixelAt(InputManager::Instance()->touchPosition);
  if (Rect{{0, 0}, Vec2(mask_->width, mask_->height)}.Contains(pixel)) newHolePosition = pixel;
}

void MaskCamera::Fade() {
  cur_time += Time::Delta();
  // With a `showing_time` of 2 the dust is at alpha 0.75 after half a second. The limit of 1 keeps
  // a late last frame from taking it below 0.
  dust->Get<SpriteRenderer>()->color.a = glm::mix(1.F, 0.F, std::min(cur_time / showing_time, 1.F));
  if (cur_time < showing_time) return;
  image_shown = true;
  image_showing = false;
}

void MaskCamera::OnLateUpdate() {
  if (image_shown || image_showing || !newHolePosition) return;
  mask_->Erase(*newHolePosition, eraser_size);
  if (mask_->ErasedShare() >= percent_to_show) ShowImage();
}

void BaseController::TransitionRelease() {
  // Release waits for the callback, so the picture changes as part of the transition and not when
  // the timer runs out.
  SceneLoader::SimulateTransition({this, [this] { Release(); }});
}

void Cleaning::Describe(Schema<Cleaning>& schema) {
  schema.Field("levelSprite", &Cleaning::levelSprite)
      .Field("backgraund", &Cleaning::backgraund)
      .Field("room", &Cleaning::room)
      .Field("finishEffect", &Cleaning::finishEffect)
      .Field("finishSound2Clip", &Cleaning::finishSound2Clip)
      .Field("musicClip", &Cleaning::musicClip)
      .Field("tumkaAnimator", &Cleaning::tumkaAnimator)
      .Field("introduction", &Cleaning::introduction)
      .Operation("NextLevel", &Cleaning::NextLevel);
}

Handle<Cleaning> Cleaning::Instance() { return World::Find<Cleaning>(); }

void Cleaning::OnCreate() { level = Random::Int(0, static_cast<int>(levelSprite.size())); }

void Cleaning::OnStart() {
  ShowLevel();
  if (tumkaAnimator && !introduction.empty()) Run(TriggerTalk(tumkaAnimator, Voice(introduction)));
}

void Cleaning::ShowLevel() {
  MaskCamera::Instance()->Init();
  backgraund->sprite = levelSprite.at(static_cast<std::size_t>(level));
  const Vec2 middle(backgraund->object().parent()->position());
  Fit(backgraund, Rect::Around(middle, room));
  MaskCamera::Instance()->SetPercentToShow(kThreshold);
  // Goes together with the Init above: if `image_shown` were still set, the next update would
  // celebrate the old picture again.
  animating = false;
  AudioControllerBase::PlayMusic(musicClip, kMusicVolume, true);
  finish = false;
}

void Cleaning::OnUpdate() {
  if (MaskCamera::Instance()->IsImageShown() && !animating) Animating();
}

void Cleaning::Animating() {
  // `image_shown` stays set until the next Init, some 6 seconds and a transition later. Without
  // this mark the celebration would start anew in each of those frames.
  animating = true;
  ++revealed;
  AudioControllerBase::Release(true);
  AudioController::PlaySound(finishSound2Clip, StreamGroup::FX, 1, false);
  if (finishEffect) {
    obEfects2 = finishEffect.Instantiate();
    obEfects2->SetPosition(kEffectPlace);
  }
  CallAfter(kCelebrationSeconds, {this, &Cleaning::NextLevelFinish});
}

void Cleaning::NextLevelFinish() {
  finish = true;
  NextLevel();
}

void Cleaning::NextLevel() {
  // NextLevel is also a registered operation, and does nothing until the celebration has run its
  // time.
  if (!finish) return;
  // After the last picture comes the first: with five of them, level 4 becomes 5 and then 0.
  if (++level >= static_cast<int>(levelSprite.size())) level = 0;
  CallAfter(kNextPictureSeconds, {this, &Cleaning::TransitionRelease});
}

void Cleaning::Release() {
  MaskCamera::Instance()->Release();
  if (obEfects2) obEfects2->Destroy();
  ShowLevel();
}

}  // namespace ScrachGame

void ScratchSettingsController::Describe(Schema<ScratchSettingsController>& schema) {
  schema.Field("_listScratchSprite", &ScratchSettingsController::_listScratchSprite)
      .Field("_background", &ScratchSettingsController::_background)
      .Field("_percentToShow", &ScratchSettingsController::_percentToShow)
      .Operation("SetScratchSprite", &ScratchSettingsController::SetScratchSprite);
}

void ScratchSettingsController::SetScratchSprite() {
  _background->SetActive(true);
  const Handle<Object> scratch = _listScratchSprite.at(static_cast<std::size_t>(_currentIndex));
  scratch->SetActive(true);
  const auto camera = ScrachGame::MaskCamera::Instance();
  // Has to come before Init, which takes the mask and the sprite from the dust it finds.
  camera->SetDust(scratch);
  camera->Init();
  camera->SetPercentToShow(_percentToShow);
}

// The registered name keeps this component apart from the other MaskCamera, which MiniGame1 uses.
REGISTER_COMPONENT_AS(ScrachGame::MaskCamera, "ScratchMaskCamera");
REGISTER_COMPONENT_AS(ScrachGame::Cleaning, "ScratchCleaning");
REGISTER_COMPONENT(ScratchSettingsController);
