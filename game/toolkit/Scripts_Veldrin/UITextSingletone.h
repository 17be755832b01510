#pragma once

#include "engine/core/Service.h"
#include "game/toolkit/Scripts_Veldrin/ActionFunkExtender.h"

/// Base of the one element `T` that shows a value of type `U`, which can be set before the element exists.
template <class T, class U>
class UITextSingletone : public Component {
 public:
  static const U& StaticValue() { return shared().value; }
  static void SetStaticValue(const U& value) {
    shared().value = value;
    if (const auto instance = shared().instance; instance && instance->Value() != value) instance->SetValue(value);
    ActionFunkExtender::InvokeSafe(shared().onValueChanged, value);
  }
  /// Raised by `SetStaticValue` alone.
  static Multicast<void, U>& OnValueChanged() { return shared().onValueChanged; }

  const U& Value() const { return _value; }
  void SetValue(const U& value) { SetMethod(value); }

 protected:
  /// An override shows the value, and calls this.
  virtual void SetMethod(const U& newValue) { shared().value = _value = newValue; }

  void OnCreate() override {
    shared().instance = this;
    SetValue(StaticValue());
  }

 private:
  struct Shared {
    Handle<UITextSingletone> instance;
    U value{};
    Multicast<void, U> onValueChanged;
  };

  static Shared& shared() { return Service<Shared>(); }

  U _value{};
};
