#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/localization/LangToggle.h"

/// A drawer, such as the one with the languages. It rests at its parent's origin and slides out by its own size.
class SlidingPanel : public Component {
 public:
  static void Describe(Schema<SlidingPanel>& schema);

  virtual void Init();
  /// Opens it, or closes it if it is open.
  void ShowMenu();
  bool isMoving() const { return isMoving_; }

  Vec2 GetSlidingTarget(bool show, const UiRect& t) const { return show ? t.area().size() * slide_direction : Vec2(); }
  float GetScrollPos(int active_item) const;
  /// 0 is the top or the left end.
  void ScrollToActive(float pos) const;

  bool default_hidden = true;
  /// Stands on its head while the drawer is open.
  Handle<Object> Rotator;
  /// The list of languages; by default the first beneath it.
  Handle<ScrollView> scroller;
  Vec2 slide_direction;
  float sliderDeuration = 0.5F;

 private:
  void OnCreate() override;
  void OnStart() override { Init(); }
  void OnStopMove() { isMoving_ = false; }
  void ScrollToCurrentLanguage();

  std::vector<Handle<LangToggle>> children_;
  bool sliderShown_ = false;
  bool isMoving_ = false;
};
