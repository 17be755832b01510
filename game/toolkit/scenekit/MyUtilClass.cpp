/*
 * Stateless helpers for timing, screen width, drawing order and sound. Those for a body visit each
 * sprite beneath it, inactive ones included, so that parts shown later match the rest.
 */
#include "game/toolkit/scenekit/MyUtilClass.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/audio/AudioControllerBase.h"

float MyUtilClass::GetClipTime(Handle<Animator> animator, std::string_view clipName) {
  return animator->ClipLength(clipName);
}

void MyUtilClass::SetAnimationState(Handle<Animator> animator, std::string_view triggerName) {
  animator->SetTrigger(triggerName);
}

// The camera's size is half its height: size 5 at an aspect of 1.6 gives 8.
float MyUtilClass::GetScreenWidth(Handle<Camera> camera) { return Screen::Aspect() * camera->size; }

// Depth is left out of the distance. Points 6 apart at speed 3 take 2 seconds; `speed` must not be
// 0.
float MyUtilClass::GetTimeMoveBetweenPoints(Handle<Object> aPoint, Handle<Object> bPoint, float speed) {
  return glm::distance(Vec2(aPoint->position()), Vec2(bPoint->position())) / speed;
}

void MyUtilClass::SetSortingLayerToBody(Handle<Object> body, SortingLayer layer) {
  for (const auto& sprite : body->AllBeneath<SpriteRenderer>(Inactive::Include)) sprite->sortingLayer = layer;
}

// The change is relative, so repeated calls add up and the negative amount undoes one.
void MyUtilClass::ChangeSortingOrderToBody(Handle<Object> body, int plusOrder) {
  for (const auto& sprite : body->AllBeneath<SpriteRenderer>(Inactive::Include)) sprite->order += plusOrder;
}

float MyUtilClass::GetSoundLength(const std::string& soundName) {
  const ClipRef clip = AudioControllerBase::GetSound(soundName);
  return clip ? clip->length() : 0.1F;
}

void MyUtilClass::StopAudioSourcePlay(const std::vector<Handle<AudioSource>>& sources,
                                      const std::vector<std::string>& soundNames) {
  for (const auto& source : sources) {
    // The clip's name is read only once the source is known to be playing.
    if (source->playing() && std::ranges::count(soundNames, source->clip()->name()) > 0) source->Stop();
  }
}
