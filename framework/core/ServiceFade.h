#pragma once

#include <list>

#include "framework/core/AgentObject.h"

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;

  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

class UiGraphic;
class UiGroup;

/// Darkens and clears the whole screen. It is made from the template "FadeScreen", whose children are the loading
/// indicators; without that, a fade is over at once.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  /// Takes `duration` also in a pause. A fade that is under way is interrupted, and its callback is called. The clear
  /// colour stands for the template's own.
  static RoutineHandle FadeScreen(float target_alpha, float duration, Callback<> callback = {},
                                  Color background_color = Color::Clear());
  static RoutineHandle SceneTransition(bool open, Callback<> callback, float fade_time) {
    return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
  }
  /// At once, and without telling the receivers.
  static void SetAlpha(float target_alpha);
  static void ShowLoadingUI() { SetLoadingUI(true); }
  static void HideLoadingUI() { SetLoadingUI(false); }

  /// A receiver removes itself before it ends.
  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver) { receivers().remove(receiver); }
  template <class T>
  static void RemoveReceiver() {
    receivers().remove_if([](IFadeCallbackReceiver* receiver) { return dynamic_cast<T*>(receiver) != nullptr; });
  }
  template <class T>
  static T* FindReceiver() {
    for (IFadeCallbackReceiver* receiver : receivers()) {
      if (T* found = dynamic_cast<T*>(receiver)) return found;
    }
    return nullptr;
  }

  static void CallEventBeganToGetDark() { Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
  static void CallEventBecameFullyVisible() { Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }

 private:
  static std::list<IFadeCallbackReceiver*>& receivers();
  static void Notify(void (IFadeCallbackReceiver::*notice)());
  static void SetLoadingUI(bool visible);

  void OnCreate() override;

  RoutineHandle FadeAction(float target_alpha, float duration, Callback<> callback, Color background_color);
  Routine FadeJob(float alpha, float duration);
  void Arrive();
  void FinishJob();

  Handle<UiGroup> fade_group;
  Handle<UiGraphic> background;
  Color default_color;
  std::vector<Handle<Object>> children;
  RoutineHandle fadeJob;
  Callback<> onArrival;
};
