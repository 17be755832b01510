#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/effects/EraseMask.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Action.h"
#include "engine/tween/Tween.h"
#include "framework/audio/PlayingSound.h"

/// Rubs the dust off a picture wherever the finger goes, through the `EraseMask` on the dust. How much is clean is told
/// not by the mask but by small markers spread over the picture: each that the finger meets is switched off, and once
/// the struck share reaches `percent_to_show` the dust fades away.
///
/// While `painting` is on, it also tells when the finger has been away for `time_out` seconds, through `onIdle`, from
/// `Repeat` until the dust is gone. A scene whose pictures rub themselves may have it without dust, for that alone.
class MaskCamera : public Component {
 public:
  static void Describe(Schema<MaskCamera>& schema);
  static Handle<MaskCamera> Instance();

  /// Puts the dust back whole, with all its markers.
  void Init();
  /// One sample of the held finger, at a point of the world.
  void Process(Vec2 tuchPosition);
  void OnTouchUp();
  /// The rubbing surface and the markers, in place of those of the scene data.
  void setColl(Handle<Collider> collider, std::vector<Handle<Collider>> objColiders);
  void Repeat();
  /// Forgets that the dust was ever gone, without bringing it back.
  void Release();
  void SetScale(float sizeScale) { scale = sizeScale; }
  void SetPercentToShow(float value) { percent_to_show = value; }
  /// As if enough had been rubbed.
  void ShowImage();
  bool IsImageShown() const { return image_shown; }
  /// The struck share of the markers; 0 while there are none.
  float CleanShare() const;

  bool painting = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// The tag of its markers.
  virtual std::string_view MarkerTag() const { return "coral"; }

 private:
  void OnHold(const Gesture& gesture) { Process(gesture.point); }
  void OnEnd(const Gesture& /*gesture*/) { OnTouchUp(); }
  /// Whether the finger has moved far enough from where the eraser last was to give it a new goal.
  bool MovedOn(Vec2 pixel) const;
  void StrikeMarker(Handle<Collider> marker, Vec2 point);
  void EraseAt(Vec2 pixel);
  void BeginFading();
  void SoundOn();
  void SoundOff();
  Routine WatchIdle();

  Handle<Object> dust;
  Handle<Collider> col;                         ///< The picture itself.
  std::vector<Handle<Collider>> coralColiders;  ///< Those still to be met.
  std::vector<Handle<Collider>> allMarkers;
  /// The eraser is this many mask pixels, over `scale`.
  Vec2 eraser_size{180, 180};
  float scale = 4.5F;
  std::string soundFx;
  float percent_to_show = 0.9F;
  float showing_time = 1;
  float dsrawSpeed = 7;  ///< Mask pixels a frame.
  float time_out = 8;
  Action onIdle;

  Handle<EraseMask> mask_;
  std::optional<Vec2> newHolePosition, lastTouchPos;
  bool image_shown = false, image_showing = false;
  double time_start_paint = 0;
  PlayingSound soundStream;
  bool soundPlay = false;
  Tween fading_;
};

/// The whale's: its markers are tagged "whale".
class MaskCameraGame2 : public MaskCamera {
 public:
  static Handle<MaskCameraGame2> Instance();

 protected:
  std::string_view MarkerTag() const override { return "whale"; }
};
