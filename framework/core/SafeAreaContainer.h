/*
 * Offers the safe area in two ways: as a component that checks it on each update, and as static
 * functions that give its corners, centre and edges in world space. The latter convert afresh on
 * each call, so they need no component.
 */
#pragma once

#include "engine/device/Device.h"
#include "engine/ui/UiRect.h"
#include "framework/core/GetScreen.h"

/// Keeps its rectangle, whose parent fills the screen, on the part that no notch covers.
class SafeAreaContainer : public Component {
 public:
  static void Describe(Schema<SafeAreaContainer>& schema);

  static void Refresh(UiRect& rect, bool IgnoreX, bool IgnoreY);
  void Refresh();

  static Rect SafeArea() { return Device::SafeArea(); }
  static Vec3 MinSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().min, 0}); }
  static Vec3 MaxSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().max, 0}); }
  static Vec3 CenterSafeAreaWorld() { return GetScreen::ScreenToWorldPoint({SafeArea().centre(), 0}); }
  // The edges are read from the two corners: the lower one gives left and bottom, the upper one
  // right and top.
  static float left() { return MinSafeAreaWorld().x; }
  static float right() { return MaxSafeAreaWorld().x; }
  static float bottom() { return MinSafeAreaWorld().y; }
  static float top() { return MaxSafeAreaWorld().y; }

  // Applied only when the safe area changes; setting one later does not by itself move the
  // rectangle.
  bool ignoreX = false, ignoreY = false;

 private:
  void OnCreate() override;
  void OnUpdate() override { Refresh(); }

  Handle<UiRect> container_;
  Rect lastSafeArea_;
};
