/*
 * Checks when reminders are built, for what time and in which language, by reading the file in
 * which the notification plug-in keeps them. Builders in a staged scene act after a few seconds of
 * game time; others are called directly. The clock and the time zone are set by hand, so target
 * times can be worked out exactly, and restarts show what is remembered between runs.
 */
#include <nlohmann/json.hpp>

#include "framework/outreach/NotificationBuilder.h"
#include "tests/framework/ads/TabletTest.h"

namespace {

constexpr std::int64_t kHour = 3'600'000;
// A whole number of days in milliseconds, so it is midnight in UTC and hours can simply be added
// to it.
constexpr std::int64_t kMidnight = kHour * 24 * 20'000;

class NotificationTest : public TabletTest {
 protected:
  void StageBuilder(const std::string& info) {
    Stage("objects: {Reminder: {NotificationBuilder: {info: " + info +
          ", localizedText: [{lang: Polish, title: Hej}, {lang: English, title: Ahoy, message: Come back}]}}}");
  }

  // A missing file reads as an empty list, the same as a file from which all entries were
  // cancelled.
  nlohmann::json Saved() { return nlohmann::json::parse(files.Read(path).value_or("[]")); }

  const std::string path = data.path() + "/notifications.json";
};

TEST_F(NotificationTest, IsBuiltForTomorrowsLocalTimeEvenIfTheSceneHasEnded) {
  clock.zoneOffset = 3 * kHour;
  clock.now = kMidnight - kHour;  // Here it is two in the morning already.
  Device::EditProfile().language = "French";
  StageBuilder("{id: 7, targetTime: 600}");
  // Replaces the scene before the builder has acted; the reminder still has to appear, between 2.5
  // and 3.5 seconds after the start.
  Stage("objects: {}");
  StepSeconds(2.5);
  EXPECT_TRUE(Saved().empty());
  StepSeconds(1);
  EXPECT_EQ(NativeNotifications::GetAllNotifications(),
            fmt::format("7: Ahoy | Come back at {}", kMidnight + (24 + 10 - 3) * kHour));
}

TEST_F(NotificationTest, BuildingAgainReplacesItAtTheSameTime) {
  Device::EditProfile().language = "Polish";
  StageBuilder("{targetTime: 600}");
  StepSeconds(4);
  const nlohmann::json first = Saved();
  Find<NotificationBuilder>("Reminder")->Build();
  // Four seconds on, the result is identical, so the time hangs on the day and not on the moment
  // of building, and the old entry is replaced, not joined by a second.
  EXPECT_EQ(Saved(), first);
  EXPECT_EQ(first.at(0)["title"], "Hej");
}

TEST_F(NotificationTest, ARepeatingOneCountsAsBuiltOnlyOnceThePluginHasIt) {
  const auto run = [&] {
    // Saved before the restart, so that the next run finds what this one has stored.
    Store::Save();
    Restart();
    StageBuilder("{id: 77, targetTime: 600, repeatRate: 86400000}");
    StepSeconds(4);
  };
  Store::Set("ObsoleteNotifications", 1);
  // Writing a file beneath this name makes a folder of it, so the plug-in cannot use it as its
  // file.
  data.Write("notifications.json/in the way", "");
  run();
  EXPECT_EQ(Logged("Exeption in method initNotification with 2 args"), 1);
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), "");
  EXPECT_EQ(Logged("notifications.json"), 1) << "a broken plug-in is not called again";
  // The mark for a built reminder is left out after the failure, or the next run would believe it
  // done.
  EXPECT_FALSE(Store::Has("BuildNotify_77"));

  files.Remove(path);
  run();
  EXPECT_EQ(Saved().size(), 1U);
  files.Remove(path);
  // The mark from the run before is now there, so nothing is built although the file is gone.
  run();
  EXPECT_TRUE(Saved().empty());
}

TEST_F(NotificationTest, ObsoleteOnesAreCancelledOnceAndOneWithoutATimeIsRefused) {
  data.Write("notifications.json", R"([{"id": 1, "targetTime": 5, "repeatRate": 0}])");
  EXPECT_FALSE(NativeNotifications::Builder("No", "time").Build());
  EXPECT_EQ(Logged("without target time"), 1);
  // The refused notification adds nothing, and the entry from before the start of this test is
  // cancelled all the same.
  EXPECT_TRUE(Saved().empty());

  NativeNotifications::Builder("Soon", "").DelaySeconds(10).Build();
  EXPECT_EQ(Saved().at(0)["targetTime"], clock.now + 10'000);
  clock.now += kHour;
  NativeNotifications::Builder("Later", "").DelaySeconds(10).Build();
  // The first one is still listed an hour later, past its time: the cancelling of old entries does
  // not happen a second time.
  EXPECT_EQ(Saved().size(), 2U);
}

TEST_F(NotificationTest, OnlyAndroidHasThem) {
  RestartOn("ios");
  StageBuilder("{targetTime: 600}");
  StepSeconds(4);
  // A target time is given, so the refusal comes from the platform and not from a missing time.
  EXPECT_FALSE(NativeNotifications::Builder("Soon", "").DelaySeconds(10).Build());
  EXPECT_FALSE(files.Exists(path));
}

}  // namespace
