#pragma once

#include <memory>

#include "framework/core/ILoadable.h"

class ServiceMessage;

/// Loads the pending loadables one after another, and shows how far they have come.
class LoadResources {
 public:
  /// One that ends without being done is logged and dropped.
  static Routine All();

 private:
  ~LoadResources();

  Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
  void UpdateLoadPercent(const ILoadable& loadable);
  /// Shows the size of a download, or hides the message if that is empty.
  void HandleMessage(const std::string& progressBytes);

  float load_percent = 0;
  Handle<ServiceMessage> service_mes;
};
