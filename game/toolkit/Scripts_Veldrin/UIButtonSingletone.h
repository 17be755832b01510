#pragma once

#include "engine/core/Service.h"
#include "engine/ui/Button.h"
#include "game/toolkit/Scripts_Veldrin/ActionFunkExtender.h"

/// Base of the one button `T`, whose clicks can be listened to before it exists.
template <class T>
class UIButtonSingletone : public Component {
 public:
  static Handle<T> Instance() { return Service<Shared>().instance; }
  static Multicast<void, Button&>& StaticOnClick() { return Service<Shared>().onClick; }

 protected:
  /// Leaves the button with one listener, besides those of its scene data.
  virtual void SetMethod() {
    Button& button = *object().template Get<Button>();
    button.clicked.Clear();
    button.clicked.Add([&button] { ActionFunkExtender::InvokeSafe(StaticOnClick(), button); });
  }

  void OnCreate() override {
    Service<Shared>().instance = static_cast<T*>(this);
    SetMethod();
  }

 private:
  struct Shared {
    Handle<T> instance;
    Multicast<void, Button&> onClick;
  };
};
