#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/minigames/kitchen/water/WaterStation.h"

/// The water tap: it runs while a finger is held on it, until the bar is full.
class WaterDispenser : public WaterStation {
 public:
  static void Describe(Schema<WaterDispenser>& schema);

  void Activated();

 private:
  void OnCreate() override;
  void Glow(bool on) override { BlinkGlow(glow, on); }
  void OnHold(const Gesture& touch);
  void OnTouchUp(const Gesture& touch);
  void StartWater();
  void StopWater();
  void OnFull();
  void Finish();
  void setTriger() { WaterInBucket->SetBool("start", true); }
  void ActivateDoughInForm();

  Handle<Image> sliderWater;
  Handle<Animator> WaterBar1;
  Handle<Animator> WaterInBucket;
  Handle<Drawable> basket;
  int finishOrderLayer = 0;
  Handle<Object> dough;
  float fillingSpeed = 0.3F;  ///< Shares of the bar a second.
  std::string soundFx;
  bool disableWaterBar = false;

  /// At the sink, the water then rises to `waterPoint`, where `waterOnn` takes its place.
  bool miniGame4 = false;
  Handle<Object> waterToMove, waterOnn, waterPoint;

  Handle<Collider> col;
  bool on = false;
  double timeDontSay = 0;
};
