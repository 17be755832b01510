#pragma once

#include <string>

#include "engine/routine/Routine.h"

/// A resource that must be ready before a scene shows.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual const std::string& identifier() const = 0;
  virtual bool isDone() const = 0;
  /// From 0 to 1.
  virtual float progress() const = 0;
  /// The loaded and the total size; empty when they are not known.
  virtual std::string GetProgressBytesString() const = 0;
  /// Whoever runs this keeps the loadable alive meanwhile.
  virtual Routine Load() = 0;
  virtual void Dispose() = 0;
};
