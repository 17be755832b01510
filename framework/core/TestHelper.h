#pragma once

#include "engine/core/Log.h"
#include "engine/ui/DeveloperOverlay.h"
#include "framework/core/FrameRateMeter.h"

/// The testers' overlay: a button that can be dragged out of the way, facts about the scene and the ads, a slider for
/// the time scale, and the errors logged since it was switched on.
class TestHelper : public DeveloperOverlay {
 public:
  /// In pixels from the top left corner.
  const Rect& mainBtnRect() const { return mainBtnRect_; }
  const std::string& totalSystemInfo() const { return totalSystemInfo_; }
  int errorsCount() const { return errorsCount_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnOverlay() override;

  void HandleLog(LogLevel level, const std::string& message);
  void NoteScene(const std::string& /*name*/) { sceneLoadedAt_ = Time::Now(); }
  void CountShow() { ++interShownCount_; }
  void Drag();
  void Sample();

  /// Runs `draw` in a fixed window.
  void Area(const char* name, const Rect& rect, int flags, const Callback<>& draw) const;
  void Label(const char* name, const Rect& rect, const std::string& text) const;
  bool PressedButton(const char* name, const Rect& rect, const std::string& label) const;
  void DrawTimeSlider();
  void DrawErrorsLog();
  void OpenErrorsLog(bool open);
  int fontSize() const { return static_cast<int>(mainBtnRect_.size().y / 2); }

  FrameRateMeter meter_;
  Rect mainBtnRect_;
  std::optional<Vec2> startTouch_;  ///< From the pointer to the button's middle, while it is dragged.
  Vec2 dragOrigin_;
  std::string totalSystemInfo_, errorsList_;
  double sceneLoadedAt_ = 0;
  double nextUpdateTime_ = 0;
  int errorsCount_ = 0;
  int bannerVisibleTime_ = 0;
  int interShownCount_ = 0;
  int lastFPS_ = 0;
  bool open_ = true;
  bool openErrorsLog_ = false;
};
