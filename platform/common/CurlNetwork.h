#pragma once

#include <future>
#include <vector>

#include "engine/device/Network.h"

/// The web through libcurl, each transfer on a thread of its own.
class CurlNetwork final : public Network {
 public:
  /// A game that runs faster than real time would be over before any answer came. `RealTime` holds it to one frame in
  /// a sixtieth of a second while a transfer is under way.
  enum class Pace { Free, RealTime };

  explicit CurlNetwork(Pace pace = Pace::Free) : pace_(pace) {}

  std::unique_ptr<Transfer> Get(const WebQuery& query) override;

 private:
  Pace pace_;
  /// Kept here, so that giving a transfer up need not wait for its thread.
  std::vector<std::future<void>> threads_;
};
