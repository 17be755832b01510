#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// Carries out destructions at the end of the frame, when no script holds a plain pointer or reference.
class Reaper {
 public:
  void Add(Object& object, float delay);
  void Add(Component& component, float delay);
  void Reap();

 private:
  struct Sentence {
    Handle<Object> object;
    Handle<Component> component;  ///< If only this is to go.
    double due;
  };

  /// Sends the last notices to all that is due, and answers whether anything was.
  bool FinishDue();

  std::vector<Sentence> waiting_, finished_;
};
