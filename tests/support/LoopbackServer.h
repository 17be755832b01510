#pragma once

#include <string>
#include <thread>

#include <httplib.h>

/// A real web server on this machine, for the length of a test. Add the routes before the first request.
class LoopbackServer : public httplib::Server {
 public:
  LoopbackServer() : port_(bind_to_any_port("127.0.0.1")), thread_([this] { listen_after_bind(); }) {
    while (!is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() override {
    stop();
    thread_.join();
  }

  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Serve(const std::string& pattern, const std::string& body) {
    Get(pattern, [body](const httplib::Request&, httplib::Response& reply) { reply.set_content(body, "text/html"); });
  }

 private:
  int port_;
  std::thread thread_;
};
