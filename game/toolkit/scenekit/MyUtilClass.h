#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"

/// Small helpers that story scenes and games share. A body is an object with all beneath it, active or not.
class MyUtilClass {
 public:
  /// In seconds; 0 if there is no such clip.
  static float GetClipTime(Handle<Animator> animator, std::string_view clipName);
  static void SetAnimationState(Handle<Animator> animator, std::string_view triggerName);

  /// Half the visible width, in world units.
  static float GetScreenWidth(Handle<Camera> camera = Camera::Main());
  static float GetTimeMoveBetweenPoints(Handle<Object> aPoint, Handle<Object> bPoint, float speed);

  static void SetSortingLayerToBody(Handle<Object> body, SortingLayer layer);
  static void ChangeSortingOrderToBody(Handle<Object> body, int plusOrder);
  /// A skeleton is a body of sprites like any other.
  static void SetSkeletonSortingLayer(Handle<Object> body, SortingLayer layer) { SetSortingLayerToBody(body, layer); }

  /// In seconds, in the current language. A clip that is missing is reported, and counts as a tenth of a second.
  static float GetSoundLength(const std::string& soundName);
  /// Stops those that are playing a clip of one of these names.
  static void StopAudioSourcePlay(const std::vector<Handle<AudioSource>>& sources,
                                  const std::vector<std::string>& soundNames);
};
