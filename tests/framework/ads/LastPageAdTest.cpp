/*
 * Checks the card that advertises another app after the ads: how it is read from store pages, how
 * long it is kept and when the default card takes its place. A loopback server plays both stores
 * and answers with the strings account and app. A test sets these strings, and CardOn then starts
 * a new run that asks for the account page, takes an app's id from it and asks for that app. Saved
 * data and the clock carry over between runs, which the tests on keeping depend on.
 */
#include "engine/ui/Text.h"
#include "platform/common/CurlNetwork.h"
#include "tests/framework/ads/TabletTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

// The clock counts in milliseconds.
constexpr std::int64_t kHour = 3'600'000;
constexpr const char* kDefaultHeadline = "Tolbo Kids Games";

// Counts copies, not bytes: 100'000 times ж is 200,000 bytes. Zero or fewer gives an empty string.
std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

std::string AndroidAccount(const std::string& id) { return "<p><a href=\"/store/apps/details?id=" + id + "\">"; }

// Both texts go in raw, so a test can pass entities or broken bytes through to the reader.
std::string AndroidApp(const std::string& name, const std::string& description = "Soup") {
  return fmt::format(R"(<p><img src="icon.png"><h1 itemprop="name"><span>{}</span><a href="/store/apps/dev?id=T">
      <b data-screenshot-item-index="0"><img srcset="shot.png 2x"><meta itemprop="description" content="{}">
      <i>Current Version</i><b>2.1</b>)",
                     name, description);
}

class LastPageAdTest : public TabletTest {
 protected:
  LastPageAdTest() {
    network.real = &curl;
    // The handlers read the strings when a request comes in, so a test can change a page between
    // runs without setting up the server again.
    server.Get(".*/dev.*", [this](const auto&, auto& reply) { reply.set_content(account, "text/html"); });
    server.Get(".*/(details|lookup)", [this](const auto&, auto& reply) { reply.set_content(app, "text/html"); });
  }

  /// The card of a new run, with the stores on the loopback server.
  LastPageCard CardOn(const std::string& device, Reachability reachability = Reachability::LocalNetwork) {
    // Saved before the restart, so that the new run finds what earlier ones stored.
    Store::Save();
    RestartOn(device);
    // Edited after the restart, which chooses the profile, and before the manager is created,
    // which starts the requests.
    DeviceProfile& profile = Device::EditProfile();
    profile.addresses.androidStore = profile.addresses.iosStore = profile.addresses.iosLookup = server.root();
    profile.reachability = reachability;
    // Cleared so that requests and log lines are counted for this run alone.
    network.asked.clear();
    log.clear();
    AdsManager::CreateManager();
    StepSeconds(10);
    return AdsManager::current()->lastPage();
  }

  std::string IosAccount(const std::string& id) const {
    // The id stands in JSON whose quotes are escaped as HTML, and the link begins with the
    // server's own address, so this helper cannot be static.
    return "<a href=\"" + server.root() + "/us/app/x\" data=\"&quot;targetId&quot;:&quot;" + id + "&quot;\">";
  }

  std::string account = AndroidAccount("com.tolbo.soup");
  std::string app = AndroidApp("Soup");
  CurlNetwork curl{CurlNetwork::Pace::RealTime};
  // Declared last and so destroyed first, while the strings its handlers read still exist.
  LoopbackServer server;
};

TEST_F(LastPageAdTest, IsFilledFromTheMiddleOfTheAndroidStoresPages) {
  options.language = "Swedish";
  // The link to use lies behind a decoy and 200,000 bytes of filler, with more filler after it.
  // The right-hand side still reads the old account.
  account = AndroidAccount("a.decoy") + Repeated("ж", 100'000) + account + Repeated(" ", 30'000);
  app = AndroidApp("Mary&#39;s Soup", Repeated("ж", 101));
  // The entity is dropped, not decoded, so Mary&#39;s becomes Marys. The description is cut by
  // letters, not bytes: 95 of the 101 remain, then three dots.
  EXPECT_EQ(CardOn("android"),
            (LastPageCard{"Marys Soup", Repeated("ж", 95) + "...",
                          server.root() + "/store/apps/details?id=com.tolbo.soup&referrer=utm_source%3DVyxTargetAd"
                                          "%26utm_medium%3Dvyx_lastpage%26utm_campaign%3Dcom.tolbo.tumka",
                          "shot.png", "icon.png"}));
  ASSERT_EQ(network.asked.size(), 2U);
  // The account page is asked for in English whatever the language; just the app's page follows
  // the player's Swedish.
  EXPECT_EQ(network.asked[0].address, server.root() + "/store/apps/dev?id=TolboKidsGames&hl=en");
  EXPECT_EQ(network.asked[1].address, server.root() + "/store/apps/details?id=com.tolbo.soup&hl=sv");
  EXPECT_THAT(network.asked[1].headers.at(0).second, testing::StartsWith("Mozilla/5.0"));
}

TEST_F(LastPageAdTest, IsFilledFromTheIosLookup) {
  options.language = "Swedish";
  account = IosAccount("42");
  app = R"({"results": [{"trackId": 42, "bundleId": "com.tolbo.soup", "trackName": "Soup", "description": "Stir",
                         "artworkUrl100": "icon.png", "ipadScreenshotUrls": ["shot.png", "other.png"]}]})";
  EXPECT_EQ(CardOn("ios"), (LastPageCard{"Soup", "Stir",
                                         "https://tolbo42.links.example/?link=" + server.root() +
                                             "/us/app/id42&ibi=com.tolbo.soup&isi=42&utm_source=VyxTargetAd"
                                             "&utm_medium=vyx_lastpage&utm_campaign=7001002004&efr=1",
                                         "shot.png", "icon.png"}));
  EXPECT_EQ(network.asked.at(1).address, server.root() + "/se/lookup?id=42");

  // 49 hours is past the two days a card is kept, so the store is asked again. Without a bundleId
  // the card links to the plain store page.
  clock.now += 49 * kHour;
  app = R"({"results": [{"trackId": 42}]})";
  EXPECT_EQ(CardOn("ios").destinationURL, server.root() + "/us/app/id42");
}

TEST_F(LastPageAdTest, IsKeptForTwoDaysAndLongerWhileTheStoreIsOutOfReach) {
  CardOn("android");
  app = AndroidApp("Pie");
  // The age is now 47 hours: the new page is ready, but the kept card is used and nobody is asked.
  clock.now += 47 * kHour;
  EXPECT_EQ(CardOn("android").headline, "Soup");
  EXPECT_TRUE(network.asked.empty());

  // Now 49 hours. The card is due for renewal, but with no network, and then with a page that
  // lists no apps, the old one stays.
  clock.now += 2 * kHour;
  EXPECT_EQ(CardOn("android", Reachability::None).headline, "Soup");
  const std::string goodAccount = std::exchange(account, "<p>No apps");
  EXPECT_EQ(CardOn("android").headline, "Soup");
  account = goodAccount;
  EXPECT_EQ(CardOn("android").headline, "Pie");

  // A damaged cache counts as no card, so the store is asked although the last renewal has just
  // taken place.
  data.Write("cache/LastPageAdTargetInfo.json", "{cut");
  app = AndroidApp("Tea");
  EXPECT_EQ(CardOn("android").headline, "Tea");
  EXPECT_EQ(Logged("Read Last Page Ad Content from Cache"), 1);
}

TEST_F(LastPageAdTest, AnyBadPageLeavesTheDefaultCard) {
  struct Case {
    std::string device, account, app, reason;
  };
  const std::string ios = IosAccount("42");
  // The entries copy account and app here, before the loop overwrites both. Ids become part of
  // addresses, so those with & or ../ are refused, as is a trackId that is not a number. The
  // deeply nested JSON must be turned down without exhausting the stack.
  const Case cases[] = {
      {"android", AndroidAccount("a&hl=x"), app, "ID not found"},
      {"android", AndroidAccount("../x"), app, "ID not found"},
      {"android", "<p><a href=\"/store/apps/details?id=cut", app, "ID not found"},
      {"android", account, "<p>Gone", "Info not loaded"},
      {"android", account, "<p><img src=\"icon.png\"><h1 itemprop=\"name\"><span>Cut", "Info not loaded"},
      {"android", account, AndroidApp("Cut \xD0"), "Info not loaded"},
      {"android", account, "", "loaded empty data"},
      {"ios", IosAccount("4.evil.example"), app, "ID not found"},
      {"ios", ios, R"({"results": [{"trackId": "4.evil.example/"}]})", "iTunes ID is empty"},
      {"ios", ios, R"({"results": [{"trackId": 42, "bundleId": "a&link=x"}]})", "iTunes ID is empty"},
      {"ios", ios, R"({"results": [{"trackId": 42)", "Info not loaded"},
      {"ios", ios, R"({"results": [7]})", "Info not loaded"},
      {"ios", ios, R"({"results": []})", "AppiOSLookup is empty"},
      {"ios", ios, "{\"results\":" + Repeated("[", 100'000) + Repeated("]", 100'000) + "}", "Info not loaded"}};
  for (const Case& bad : cases) {
    // Cut to 80 bytes because one of the pages is 200,000 brackets long.
    SCOPED_TRACE(bad.account + bad.app.substr(0, 80));
    account = bad.account;
    app = bad.app;
    EXPECT_EQ(CardOn(bad.device).headline, kDefaultHeadline);
    EXPECT_EQ(Logged(bad.reason), 1);
    EXPECT_EQ(std::ranges::count(log, LogLevel::Exception, &LogLine::level), 0);
    // No update time may be stored for a bad page, or the next run would take the card for a fresh
    // one.
    EXPECT_FALSE(Store::Has("LastPageAdTaregetUpdaeTime"));
  }
}

TEST_F(LastPageAdTest, TheShippedProfilesAskNobodyAndShowTheDefaultCardAfterTheirAds) {
  for (const char* device : {"android", "ios"}) {
    RestartOn(device);
    StartWithAds();
    // Shows the profile's interstitials one after another, waiting out the interval each time. The
    // card comes up with the call after the last of them.
    for (std::size_t seen = 0; seen < Device::Profile().ads.interstitials.size(); ++seen) {
      AdsManager::ShowInterstitial();
      TapOn("FullScreenAd/Close");
      StepSeconds(10);
    }
    AdsManager::ShowInterstitial();
    EXPECT_EQ(Find<Text>("Card/Headline")->text, kDefaultHeadline);
    TapOn("Card/Go");
  }
  // One opened address for each device: the host's list is not reset by RestartOn.
  EXPECT_EQ(host.opened.size(), 2U);
  EXPECT_TRUE(network.asked.empty());
}

}  // namespace
