/*
 * Checks how the game learns from its store page that a newer version exists and how firmly it
 * then asks for the update. A launch ends the running game, moves the clock, serves a page and
 * starts version 1.0.5 again. What was stored and the count of page requests carry over between
 * launches, so the tests can follow a requirement over days.
 */
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "tests/framework/PanelTest.h"

namespace {

using testing::HasSubstr;

constexpr const char* kRequired = "requereVersionUpdateStr";

// The version stands in nested tags behind the words that the check looks for. The trailing spaces
// make the page long enough to count as complete.
std::string Page(const std::string& version) {
  return "<div>Current Version</div><span><span>" + version + "</span>" + std::string(120, ' ');
}

class VersionCheckTest : public PanelTest {
 protected:
  /// Starts version 1.0.5 of the game, that many hours after the last start.
  void Launch(int hours, const WebReply& reply) {
    // The game quits before the clock moves, so the hours pass between two runs. The page must be
    // in place before the start, when the check asks for it, and its address must match the store
    // address set in the callback.
    engine->Quit();
    clock.now += hours * 3'600'000LL;
    RestartOn("android");
    network.pages["https://store.example/store/apps/details?id=com.tolbo.tumka&hl=en"] = reply;
    StartWith("objects: {Update: {UpdateAppButton: {}}}", [] {
      Device::EditProfile().applicationVersion = "1.0.5";
      Device::EditProfile().addresses.androidStore = "https://store.example";
    });
  }
};

TEST_F(VersionCheckTest, AsksOnceADayAndInsistsAfterFourteenDays) {
  const WebReply newer{200, Page("1.0.6")};
  Launch(0, newer);
  EXPECT_THAT(Words(), HasSubstr("Update is available!"));
  EXPECT_TRUE(Find("Update")->active());
  TapOn("Accept");
  EXPECT_THAT(host.opened, testing::ElementsAre(HasSubstr("com.tolbo.tumka")));

  Launch(23, newer);
  // Only 23 hours have passed since the first request, so the page is not asked for again.
  EXPECT_EQ(network.asked.size(), 1);
  TapBackdrop();
  // Now 23 + 312 = 335 hours have passed, one short of fourteen days, so Cancel still just closes
  // the panel.
  Launch(13 * 24, newer);
  EXPECT_EQ(network.asked.size(), 2);
  TapOn("Cancel");
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_FALSE(engine->quitRequested());

  // At 360 hours the fourteen days are over: the backdrop no longer closes the panel, and Cancel
  // quits the game.
  Launch(25, newer);
  TapBackdrop();
  EXPECT_TRUE(WarningPanel::IsShown());
  TapOn("Cancel");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(VersionCheckTest, WhatThePageSaysDecidesOverAKnownRequirement) {
  const struct {
    WebReply reply;
    // What the store holds after the launch; it was "1.0.6" before, so an empty text means that
    // the requirement was lifted.
    const char* required;
    const char* logged;
  } cases[] = {
      {{200, Page("1.12")}, "1.12", "'1.12' need update."},
      {{200, Page("1.0.5")}, "", "no update required."},
      {{200, Page("Varies")}, "", "not found version"},
      {{503, "", "busy"}, "", "Check version on market failed! Error:"},
      {{200, Page("1.0.10")}, "1.0.6", "wrong version size 6 chars."},
      {{200, Page("1.0.7").substr(0, 60)}, "1.0.6", "cut short"},
      {{200, Page("9.-1")}, "1.0.6", "is no version"},
      {{200, Page("9{}%n")}, "1.0.6", "is no version"},
      {{200, "<b>Current Version<" + std::string(200, '>')}, "1.0.6", "out of reach"},
  };
  for (const auto& [reply, required, logged] : cases) {
    SCOPED_TRACE(logged);
    Store::Set(kRequired, "1.0.6");
    // More than a day after the launch before, or the page would not be asked for and the case
    // would test nothing.
    Launch(25, reply);
    EXPECT_EQ(Store::GetText(kRequired), required);
    EXPECT_EQ(WarningPanel::IsShown(), std::string(required) == "1.12");
    EXPECT_EQ(Logged(logged), 1);
  }
}

}  // namespace
