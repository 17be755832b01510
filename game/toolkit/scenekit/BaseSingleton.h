#pragma once

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"

/// Base of a component that is made on demand and survives scene loads. `T` is the deriving class. A second one removes
/// itself.
template <class T>
class BaseSingleton : public Component {
 public:
  static Handle<T> Instance() {
    if (!instance()) World::Create(TypeName(typeid(T)))->Add<T>();
    return instance();
  }

 protected:
  /// Runs once, on the one that stays.
  virtual void OnInstanceSet() {}

 private:
  struct Registered {
    Handle<T> instance;
  };

  static Handle<T>& instance() { return Service<Registered>().instance; }

  void OnCreate() final {
    if (instance()) return Destroy();
    instance() = static_cast<T*>(this);
    Log::Info("@@@ BaseSingletone :: SetInstance for {}", object().name());
    object().SurviveSceneLoads();
    OnInstanceSet();
  }
};
