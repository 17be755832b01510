/*
 * Checks that a profile file overrides what the machine reports, that mistakes in it are named
 * with file and line, and which addresses are passed on to the host. The profile is set through
 * the options, so each change needs a restart before it is seen.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "tests/support/EngineTest.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, AProfileIsLaidOverTheMachine) {
  EXPECT_FALSE(Device::IsMobile());
  options.deviceProfile = content.Write("phone.yaml",
                                        "{platform: Ios, mobile: true, language: Polish, clockOffsetHours: 48,"
                                        " safeArea: [0.1, 0, 1, 0.5]}");
  Restart();
  EXPECT_TRUE(Device::IsIos() && Device::IsMobile());
  EXPECT_EQ(Device::Profile().hardware.system, "Headless");
  EXPECT_EQ(Device::Profile().language, "Polish");
  // The profile gives shares of a 1280 by 720 screen: 0.1 * 1280 = 128 and 0.5 * 720 = 360.
  EXPECT_EQ(Device::SafeArea(), (Rect{{128, 0}, {1280, 360}}));
  EXPECT_EQ(Time::WallMilliseconds() - clock.now, 48 * 3'600'000);

  // A language in the options wins over the one in the profile.
  options.language = "Russian";
  Restart();
  EXPECT_EQ(Device::Profile().language, "Russian");
}

TEST_F(DeviceTest, AMistakeInAProfileIsNamedWithItsLine) {
  for (const auto& [yaml, message] : {std::pair{"mobile: true\nplatform: Toaster", "bad.yaml:2: 'Toaster'"},
                                      {"addresses:\n  store: x", "bad.yaml:2: unknown field 'store'"},
                                      {"safeArea: [0, 0, 1280, 720]", "bad.yaml:1: expected [left"},
                                      {"qualityLevels: []", "bad.yaml:1: 'qualityLevel' is missing"},
                                      {"codes: {access: 12}", "bad.yaml:1: expected four digits"},
                                      {"just words", "bad.yaml:1: expected a map"},
                                      {"{mobile: [", "bad.yaml:1:"}}) {
    options.deviceProfile = content.Write("bad.yaml", yaml);
    Restart();
    // The restart itself passes; the error comes when the profile is asked for.
    EXPECT_THAT([] { Device::Profile(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

TEST_F(DeviceTest, OpensOnlyWebPagesAndStoreLinks) {
  for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://", "https://a.example/ --flag",
                              "https://a.example/\n", "javascript:alert(1)"}) {
    EXPECT_FALSE(Device::Open(address)) << address;
  }
  // Characters that mean something to a shell must reach the host unchanged. The exact list below
  // also proves that none of the refused addresses got there.
  Device::Open("https://a.example/?q=$(reboot);x");
  Device::Open("market://details?id=a.b");
  EXPECT_THAT(host.opened, testing::ElementsAre("https://a.example/?q=$(reboot);x", "market://details?id=a.b"));
}

}  // namespace
