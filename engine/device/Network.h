#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct WebQuery {
  std::string address;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Beyond either limit the request ends with a network error.
  float seconds = 20;
  std::size_t maxBytes = 8 << 20;
};

struct WebReply {
  /// No whole answer came.
  bool networkError() const { return status == 0; }
  /// The server answered that it could not help.
  bool httpError() const { return status >= 400; }
  bool failed() const { return networkError() || httpError(); }

  int status = 0;
  std::string body;
  /// Why it failed, if it did.
  std::string error;
};

/// A GET request under way. Destroying it gives it up. Nothing here waits for the network.
class Transfer {
 public:
  virtual ~Transfer() = default;

  /// The reply, once there is one; not asked again after that.
  virtual std::optional<WebReply> Poll() = 0;
  /// From 0 to 1; 0 while the size is unknown.
  virtual float progress() const = 0;
};

/// The machine's way to the web.
class Network {
 public:
  virtual ~Network() = default;

  virtual std::unique_ptr<Transfer> Get(const WebQuery& query) = 0;
};
