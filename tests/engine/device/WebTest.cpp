/*
 * Sends real requests through curl to a server on this machine and checks how replies and failures
 * come back. A request is started, then frames are stepped until it is done, so replies arrive
 * while the engine runs. Failures fall into two kinds: the server answered with an error status,
 * or there was no usable answer at all.
 */
#include <future>

#include "engine/device/Device.h"
#include "engine/device/Web.h"
#include "platform/common/CurlNetwork.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

using testing::HasSubstr;

namespace {

class WebTest : public EngineTest {
 protected:
  // Passes requests on to curl, where other tests get prepared answers.
  WebTest() { network.real = &curl; }

  WebReply Fetch(const WebQuery& query) {
    const WebRequestRef request = Web::Get(query);
    // Even a request that is refused at once must not be done before a frame has passed.
    EXPECT_FALSE(request->done());
    EXPECT_TRUE(StepUntil([&] { return request->done(); }));
    return request->reply();
  }

  CurlNetwork curl{CurlNetwork::Pace::RealTime};
  LoopbackServer server;
};

TEST_F(WebTest, SendsHeadersAndAnswersOnTheMainThread) {
  server.Get("/echo", [](const auto& request, auto& reply) {
    reply.set_content(request.get_header_value("User-Agent"), "text/plain");
  });
  std::string body;
  Web::Get({.address = server.root() + "/echo", .headers = {{"User-Agent", "Tumka"}}},
           [&, main = std::this_thread::get_id()](const WebReply& reply) {
             EXPECT_EQ(std::this_thread::get_id(), main);
             body = reply.body;
           });
  EXPECT_TRUE(StepUntil([&] { return body == "Tumka"; }));
}

TEST_F(WebTest, TellsAServersRefusalFromABrokenNetwork) {
  // The server did answer, so this is an HTTP error and not a network error.
  const WebReply absent = Fetch({.address = server.root() + "/absent"});
  EXPECT_TRUE(absent.httpError());
  EXPECT_FALSE(absent.networkError());
  EXPECT_EQ(Logged("/absent': HTTP status 404"), 1);

  const WebReply unreachable = Fetch({.address = "http://127.0.0.1:1/"});
  EXPECT_TRUE(unreachable.networkError());
  EXPECT_FALSE(unreachable.httpError());
}

TEST_F(WebTest, FramesGoOnWhileAServerHangs) {
  std::promise<void> release;
  // The future is shared because both requests wait for it and the server's handler has to be
  // copyable.
  server.Get("/hang", [held = release.get_future().share()](const auto&, auto&) { held.wait(); });
  // Must still be pending after the short request has timed out, so a time limit concerns its own
  // request only.
  const WebRequestRef patient = Web::Get({.address = server.root() + "/hang", .seconds = 600});
  EXPECT_THAT(Fetch({.address = server.root() + "/hang", .seconds = 0.2F}).error, HasSubstr("timed out"));
  EXPECT_FALSE(patient->done());
  EXPECT_EQ(Logged("Could not fetch"), 1);
  // Lets the waiting handlers return, so that the server can shut down.
  release.set_value();
}

TEST_F(WebTest, GarbageEndlessAnswersAndRedirectsToFilesAreNetworkErrors) {
  server.Get("/garbage", [](const auto&, auto& reply) {
    reply.set_header("Content-Encoding", "gzip");
    reply.set_content("\x01\x02 not gzip at all", "application/octet-stream");
  });
  server.Get("/endless", [](const auto&, auto& reply) {
    reply.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
      // Goes on until the client hangs up. The 25th block brings the total to 102,400 bytes, past
      // the limit of 100,000.
      const std::string block(4096, 'x');
      return sink.write(block.data(), block.size());
    });
  });
  server.Get("/file", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/hostname"); });
  for (const auto& [path, reason] :
       {std::pair{"/garbage", "encoding"}, {"/endless", "longer than 100000 bytes"}, {"/file", "Protocol"}}) {
    const WebReply reply = Fetch({.address = server.root() + path, .maxBytes = 100'000});
    EXPECT_TRUE(reply.networkError()) << path;
    // What had arrived before the failure is not handed over.
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(Logged(reason), 1) << reply.error;
  }
}

TEST_F(WebTest, NobodyIsContactedOfflineOrForOtherSchemes) {
  EXPECT_TRUE(Fetch({.address = "file:///etc/hostname"}).networkError());
  EXPECT_TRUE(Fetch({.address = "/store/apps"}).networkError());
  // Set after the two addresses with a wrong scheme, so that those are refused for their scheme
  // and this one for being offline.
  Device::EditProfile().reachability = Reachability::None;
  EXPECT_TRUE(Fetch({.address = server.root()}).networkError());
  EXPECT_TRUE(network.asked.empty());
}

}  // namespace
