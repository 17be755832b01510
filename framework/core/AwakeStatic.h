#pragma once

#include <stdexcept>

#include "engine/core/Service.h"

/// The switch by which the project settings, once they are loaded, turn the framework's start-up methods off.
class AwakeStatic {
 public:
  struct SkipAwakeStatic : std::runtime_error {
    SkipAwakeStatic() : runtime_error("by Vyx Settings.") {}
  };

  /// The first step of a start-up method. It ends that method by throwing while the switch is off.
  static void Done() {
    if (!Service<AwakeStatic>().enabled_) throw SkipAwakeStatic();
  }

  static void SetEnabled(bool enabled) { Service<AwakeStatic>().enabled_ = enabled; }

 private:
  bool enabled_ = true;
};
