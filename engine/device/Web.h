#pragma once

#include "engine/core/Callback.h"
#include "engine/device/Network.h"

/// A GET request. It is done on a later frame at the earliest.
class WebRequest {
 public:
  bool done() const { return done_; }
  /// From 0 to 1.
  float progress() const;
  /// Empty until it is done.
  const WebReply& reply() const { return reply_; }

 private:
  friend class Web;

  bool Poll();

  std::string address_;
  std::unique_ptr<Transfer> transfer_;
  Callback<const WebReply&> onDone_;
  WebReply reply_;
  bool done_ = false;
};

using WebRequestRef = std::shared_ptr<const WebRequest>;

/// Fetches from the web while the game goes on. Every failure is also noted in the log.
///
///   const WebRequestRef request = Web::Get({.address = page});
///   co_await Until([&] { return request->done(); });
class Web {
 public:
  /// `onDone` is called at the start of a frame. A request without it is given up once nobody holds it. When the device
  /// is offline or the address is not a web address, nobody is contacted and the reply is a network error.
  static WebRequestRef Get(const WebQuery& query, Callback<const WebReply&> onDone = {});

 private:
  friend class Engine;

  static void Deliver();
};
