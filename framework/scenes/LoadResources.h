#pragma once

#include <memory>

#include "framework/core/ILoadable.h"

/// Loads the pending loadables one after another, and shows how far they have come.
class LoadResources {
 public:
  /// One that ends without being done is logged and dropped.
  static Routine All();

 private:
  Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
  void UpdateLoadPercent(const ILoadable& loadable);

  float load_percent = 0;
};
