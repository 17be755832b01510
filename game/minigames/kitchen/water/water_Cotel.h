#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/ui/Image.h"
#include "game/minigames/kitchen/water/WaterStation.h"

/// The full bucket: a tap sends it over the pot to pour. Its pouring animation has to end by calling
/// `ActivateDoughInForm2`, which brings it back.
class water_Cotel : public WaterStation {
 public:
  static void Describe(Schema<water_Cotel>& schema);

  void Activated(bool complexityGame);

 private:
  void OnCreate() override { startPosition = object().position(); }
  void Glow(bool on) override;
  void OnTabVersion2(const Gesture& tap);
  Tween CarryToPot();
  Routine Pour();
  Routine Finish();

  // For its animations.
  void ActivateDoughInForm2();
  void ActivateDoughInForm() { dough->SetActive(false); }
  void StartEnd() { waterInBowlerAnimator->SetBool("first", true); }
  void nextLvl();

  // A scene may bind these to the pointer, to pour by dragging and holding instead.
  void OnTouchStartSimple();
  void OnTouchStart();
  void TouchDown();
  void OnTouchUp();
  bool Touched() const { return Gestures::UnderFinger() == Handle<Object>(object()); }

  Vec3 bucketToBowler{0};
  Vec3 rotateBucket{0};  ///< When it is empty.
  float timeMove = 1;
  Handle<Animator> waterInBowlerAnimator;
  Handle<Drawable> bowler;
  std::vector<Handle<Graphic>> glows;
  Handle<Object> dough, dough2;
  std::string soundFX;
  Handle<Image> sliderWater;
  bool about_bowler = false;

  Vec3 startPosition{0};
  Vec2 offset{0};
};
