/*
 * Runs whole play sessions with a device profile given as an option, then reads their outcome,
 * errors and stored keys. A local server stands in for the store, its address passed in through
 * the profile.
 */
#include <gmock/gmock.h>

#include "tests/playtest/Session.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace playtest {
namespace {

TEST(DeviceOption, AMalformedProfileIsABadOption) {
  const TempFolder folder;
  const Session session({"--device", folder.Write("bad.yaml", "mobile: true\nplatform: Toaster")});
  EXPECT_EQ(session.outcome, Outcome::BadOptions);
  EXPECT_THAT(session.errors, testing::HasSubstr("bad.yaml:2: 'Toaster'"));
}

TEST(DeviceOption, ASlowStoreIsHeardBeforeAFastRunIsOver) {
  LoopbackServer server;
  server.Get("/store/apps/dev", [](const auto&, auto& reply) {
    // The answer comes 300 ms late in real time, while the ten seconds asked for may pass much
    // faster. The key is stored only if the run waits for the reply.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    reply.set_content("<p><a href=\"/store/apps/details?id=com.tolbo.soup\">", "text/html");
  });
  server.Serve("/store/apps/details", "<p><img src=\"icon.png\">");
  const TempFolder folder;
  const std::string profile = "{platform: Android, mobile: true, addresses: {androidStore: '" + server.root() + "'}}";
  const Session session({"--device", folder.Write("tablet.yaml", profile), "--seconds", "10"});
  EXPECT_THAT(session.Values("stored", "key"), testing::Contains("LastPageAdTaregetUpdaeTime"));
}

TEST(DeviceOption, ANewerVersionInTheStoreIsAskedForOnceADay) {
  LoopbackServer server;
  server.Serve("/store/apps/details", "<div>Current Version</div><span><span>9.0.0</span>" + std::string(120, ' '));
  const TempFolder folder;
  // Both calls use the same data folder, so the second session finds what the first one stored
  // and, on the same day, does not store the date of the check again.
  const auto storedKeys = [&] {
    const std::string profile = "{platform: Android, mobile: true, addresses: {androidStore: '" + server.root() + "'}}";
    return Session({"--device", folder.Write("tablet.yaml", profile), "--data-dir", folder.path(), "--seconds", "3"})
        .Values("stored", "key");
  };
  EXPECT_THAT(storedKeys(), testing::IsSupersetOf({"requereVersionUpdateStr", "dateVersLastCheck"}));
  EXPECT_THAT(storedKeys(), testing::Not(testing::Contains("dateVersLastCheck")));
}

}  // namespace
}  // namespace playtest
