#pragma once

#include "engine/graphics/Camera.h"

/// The part of the world that the camera shows. All but `FindCamera` fail if there is no camera.
class GetScreen {
 public:
  /// The one tagged as the main camera, else the one named "Main Camera", else the first.
  static Handle<Camera> FindCamera();

  static Vec3 MinWorld(const Camera& camera) { return {camera.View().min, camera.object().position().z}; }
  static Vec3 MaxWorld(const Camera& camera) { return {camera.View().max, camera.object().position().z}; }

  static float left() { return FindCamera()->View().min.x; }
  static float right() { return FindCamera()->View().max.x; }
  static float bottom() { return FindCamera()->View().min.y; }
  static float top() { return FindCamera()->View().max.y; }
  static float width() { return FindCamera()->View().size().x; }
  static float height() { return FindCamera()->View().size().y; }

  /// The point's z is its distance from the camera.
  static Vec3 ScreenToWorldPoint(Vec3 point) {
    const Handle<Camera> camera = FindCamera();
    return {camera->ScreenToWorld(Vec2(point)), camera->object().position().z + point.z};
  }
  static Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(Vec2(point)); }
};
