/*
 * Exercises the small services of the framework: events, posted and delayed calls, smooth values,
 * stored times, buffered values, random choices, settings, links and enabled ads. Callbacks leave
 * one letter each in a shared string, so a single comparison shows which of them ran, how often
 * and in what order. Time moves only through explicit steps or the test clock, and a restart
 * stands for a new run of the game. Failing callbacks are checked through the log, since the
 * services catch their exceptions.
 */
#include <thread>

#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/ui/UiEvents.h"
#include "framework/ads/AdsInterop.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/BufferManager.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/RandomList.h"
#include "framework/core/VyxSettings.h"
#include "framework/core/WeightedRandom.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class ServicesTest : public EngineTest {
 protected:
  // The callback writes into this fixture, so it must not run after the test has ended.
  Callback<> Note(char mark) {
    return [this, mark] { notes += mark; };
  }
  static void Fail() { throw std::runtime_error("broken"); }

  std::string notes;
};

TEST_F(ServicesTest, ASafeEventListsAHandlerOnceAndDropsOneThatFails) {
  SafeEvent<> event;
  const Callback<> first = Note('a');
  // The same callback is added twice and an empty one once; neither gives an extra call. In the
  // first round the failing handler is logged and dropped without stopping the one after it, so
  // both rounds write "ab" and the log has one line.
  for (const Callback<>& handler : {first, Callback<>(&Fail), first, Callback<>(), Note('b')}) event.Add(handler);
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(notes, "abab");
  EXPECT_EQ(Logged("SafeEvent runtime_error - broken"), 1);

  // A handler added while the event is being raised waits for the next raise, and the clearing
  // does not take it away. The old handlers write "ab" a last time, then 'c' runs alone.
  event.Add([&] { event.Add(Note('c')); });
  event.InvokeAndClear();
  event.Invoke();
  EXPECT_EQ(notes, "abababc");
}

TEST_F(ServicesTest, PostedActionsRunInOrderInTheNextFrame) {
  const Callback<> once = Note('o');
  // Posted from within a posted action, so it belongs to the frame after: 'z' is missing after the
  // first step and present after the second.
  NextFrameCall::Add([&] { NextFrameCall::Add(Note('z')); });
  NextFrameCall::AddOneTimeCall(once);
  NextFrameCall::Add(&Fail);
  NextFrameCall::AddOneTimeCall(once);
  // Joining before the step makes sure that the action from the other thread is already queued,
  // behind 'o' and the failing one. The second one-time call of the same callback adds nothing,
  // hence "ot".
  std::thread([&] { NextFrameCall::Add(Note('t')); }).join();
  Step();
  EXPECT_EQ(notes, "ot");
  EXPECT_EQ(Logged("NextFramecall runtime_error - broken"), 1);
  Step();
  EXPECT_EQ(notes, "otz");

  NextFrameCall::Add(Note('x'));
  Restart();
  NextFrameCall::Add(Note('n'));
  Step();
  EXPECT_EQ(notes, "otzn") << "nothing is left over from the last run";
}

TEST_F(ServicesTest, ThereIsOneAgentAndItOutlivesTheScenes) {
  // Added before a new scene is staged, so the later "pr" shows that the agent and its handlers
  // live through the change. The agent that the new scene brings along is not kept.
  ApplicationEventAgent::OnPause().Add([&](bool paused) { notes += paused ? 'p' : 'r'; });
  Stage("objects: {Second: {ApplicationEventAgent: {}}}");
  EXPECT_FALSE(Find<ApplicationEventAgent>("Second"));
  engine->SetPaused(true);
  engine->SetPaused(false);
  EXPECT_EQ(notes, "pr");

  // Destroying the object that carries the services is refused with a log line; the step gives a
  // destruction time to take effect before the agent is looked for.
  ApplicationEventAgent::Destroy(ServiceContainer::gameObject());
  Step();
  EXPECT_EQ(Logged("It is impossible to destroy a service container!"), 1);
  EXPECT_TRUE(ApplicationEventAgent::agent());
}

TEST_F(ServicesTest, DelayedCallsFollowTheirClockAndTheirHost) {
  // The three calls differ in one flag each. The third argument makes a call follow real time, so
  // 'r' comes while the time scale is 0. The fourth lets it outlive its scene, so 'u' comes after
  // the new scene is staged, while 's' is lost with the old one.
  DelayedCallHandler::Invoke(Note('s'), 1);
  DelayedCallHandler::Invoke(Note('u'), 1, false, true);
  DelayedCallHandler::Invoke(Note('r'), 1, true);
  // A delay of 0 runs the callback at once, within the call, so the returned handle has nothing
  // left to run.
  EXPECT_FALSE(DelayedCallHandler::Invoke(Note('0'), 0).running());
  Time::SetScale(0);
  StepSeconds(2);
  EXPECT_EQ(notes, "0r");

  Time::SetScale(1);
  Stage("objects: {}");
  StepSeconds(2);
  EXPECT_EQ(notes, "0ru");

  // An exception does not end the repetition: 3.5 seconds at an interval of 1 give three failures.
  // An interval of 0 is refused by throwing.
  DelayedCallHandler::InvokeRepeating(&Fail, 1);
  StepSeconds(3.5);
  EXPECT_EQ(Logged("CoroutineHandler runtime_error - broken"), 3);
  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note('x'), 0), std::invalid_argument);
}

TEST_F(ServicesTest, ASmoothValueRunsItsPassesAndEnds) {
  float value = 0;
  const auto show = [&](float now) { value = now; };
  // Three passes of two seconds that turn back at each end: 0 to 10, 10 to 0, 0 to 10. Sampled
  // each second this gives 5, 10, 5, 0, 5, with some tolerance because the value moves in whole
  // frames. The completion callback waits for the end of the last pass.
  CoroutineHandler::Start(DoSmoothInstruction(0, 10, 2, show).SetLoop(3, true).OnComplete(Note('a')));
  for (const float expected : {5, 10, 5, 0, 5}) {
    StepSeconds(1);
    EXPECT_NEAR(value, expected, 0.3);
  }
  EXPECT_EQ(notes, "");
  StepSeconds(1.1);
  EXPECT_EQ(value, 10);

  // With a duration of 0 there is no time to divide by; the value still has to reach its end and
  // the completion has to run once, not once for each pass.
  CoroutineHandler::Start(DoSmoothInstruction(0, 7, 0, show).SetLoop(3, false).OnComplete(Note('b')));
  Step(3);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(notes, "ab");
}

TEST_F(ServicesTest, StoredTimesAgeAndUnreadableOnesGiveTheDefault) {
  constexpr std::int64_t kDay = 86'400'000;
  clock.now = 0;
  Utils::SetCurrentTimeToPref("stamp");
  EXPECT_EQ(Store::GetText("stamp"), "-8602016068854775808");
  clock.now = kDay;
  // Exactly one day is not yet past; one millisecond more is. The fallback is the opposite of the
  // expected answer both times, so the stored time must really have been read.
  EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, true));
  ++clock.now;
  EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, false));

  // Empty, not a number, a number with a tail, one too large for 64 bits, and one that fits but is
  // refused all the same. Both fallbacks are tried, because a fixed answer would pass with one of
  // them.
  for (const char* text : {"", "soon", "12x", "99999999999999999999", "4000000000000000000"}) {
    Store::Set("stamp", text);
    for (const bool fallback : {false, true}) EXPECT_EQ(Utils::HasTimePassed("stamp", 1, fallback), fallback) << text;
  }
}

TEST_F(ServicesTest, ABufferedValueIsReadOnlyAsItsOwnType) {
  BufferManager::SetVar("lives", 3);
  EXPECT_EQ(BufferManager::GetVar<int>("lives"), 3);
  // No conversion takes place: the int 3 asked for as a float gives the default, not 3.0.
  EXPECT_EQ(BufferManager::GetVar<float>("lives", 0.5F), 0.5F);
  EXPECT_EQ(BufferManager::GetVar<std::string>("name", "none"), "none");
  BufferManager::RemoveVar("lives");
  EXPECT_EQ(BufferManager::GetVar<int>("lives", -1), -1);
}

TEST_F(ServicesTest, RandomChoicesStayFairAndInRange) {
  RandomList<int> bag{1, 2, 3};
  const std::vector round{bag.Get(), bag.Get(), bag.Get()};
  EXPECT_THAT(round, UnorderedElementsAre(1, 2, 3));
  // The second round repeats the order of the first, so the bag is not shuffled anew between these
  // two rounds.
  EXPECT_EQ((std::vector{bag.Get(), bag.Get(), bag.Get()}), round);

  std::array<int, 3> picks{};
  for (int turn = 0; turn < 1000; ++turn) {
    ++picks.at(WeightedRandom::RandomW({1, 0, 3}));
    // The sums end at 0.2, so most draws lie beyond the last one and must still give a valid
    // index. ASSERT stops at the first bad index instead of reporting up to a thousand.
    ASSERT_LT(WeightedRandom::PrecalculatedRandomW({0.1F, 0.2F}), 2) << "sums that end below 1";
  }
  // Weight 1 out of 4 is a quarter of 1000 turns, 250, with a margin of 50 for chance. A weight of
  // 0 is never picked, and an empty list gives -1.
  EXPECT_NEAR(picks[0], 250, 50);
  EXPECT_EQ(picks[1], 0);
  EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST_F(ServicesTest, SettingsCanSwitchTheStartUpOff) {
  WriteContent("resources/ProjectSettings.yaml", "static_awake_initialization: false");
  // The file sets a single key and the first scene keeps its name. Staying in InitScene below is
  // therefore due to the switch, not to a missing scene to go to.
  EXPECT_EQ(VyxSettings::settings().first_scene_name, "MainMenu");
  ASSERT_TRUE(engine->Start("InitScene"));
  StepSeconds(2);
  EXPECT_EQ(World::ActiveScene().name(), "InitScene");
  EXPECT_GT(Logged("by Vyx Settings."), 0);
}

TEST_F(ServicesTest, PathsFollowTheLanguageThePlatformAndTheVersion) {
  WriteContent("resources/ProjectSettings.yaml", R"(
    global_bundle_storage_path: https://host.example/Texts/
    localized_local_storage: [English]
    custom_global_assets_version: 0)");
  Device::EditProfile().platform = PlatformKind::Android;
  Device::EditProfile().applicationVersion = "1.3";
  const PathInfo path{"main", "_ui"};
  // The language decides where to look: English is listed as stored locally and gets a relative
  // path, while Polish goes to the global address.
  EXPECT_EQ(path.PathResource(Language::Polish, true, false), "https://host.example/Texts/polish_ui");
  EXPECT_EQ(path.PathResource(Language::English, true, false), "Texts/english_ui");
  // The global bundle path holds a folder for the version: with the custom version at 0 it is
  // "1.3" without its dot, 13. The local path has no such folder.
  EXPECT_EQ(path.Path(Language::Polish), "https://host.example/Texts/AndroidBundles/13/polish_ui");
  EXPECT_EQ(path.Path(Language::English), "bundles/AndroidBundles/english_ui");

  // The digits are joined and the rest is dropped: 2, 0 and 14 give 2014. Text without digits, or
  // a number past 32 bits, gives 1.
  EXPECT_EQ(ConstSettings::GetVersionNumber("2.0.14b"), 2014);
  for (const char* unreadable : {"", "beta", "4294967296"}) EXPECT_EQ(ConstSettings::GetVersionNumber(unreadable), 1);
}

TEST_F(ServicesTest, StoreLinksFollowThePlatform) {
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");

  DeviceProfile& device = Device::EditProfile();
  device.platform = PlatformKind::Android;
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
            "market://details?id=com.tolbo.tumka&referrer=utm_source%3DOpenSelf%26utm_medium%3Dvyx_referral");

  device.platform = PlatformKind::Ios;
  device.addresses = {.iosStore = "https://store", .dynamicLinkPrefix = "https://v", .dynamicLinkSuffix = ".link"};
  // The id 42 goes into the host, the store path and the isi field. The empty third argument
  // leaves its field out of the link altogether.
  EXPECT_EQ(ConstSettings::GetUTMLink("42", "a", "", "c", "b"),
            "https://v42.link/?link=https://store/us/app/id42&ibi=b&isi=42&utm_source=a&utm_campaign=c&efr=1");
  EXPECT_EQ(ConstSettings::GetMarketURL("4"), "");
  EXPECT_EQ(Logged("GetMarketURL( app_alias ) is empty"), 1);
}

TEST_F(ServicesTest, PolicyLinksFollowThePlatformAndHideWithoutAnAddress) {
  WriteContent("resources/ProjectSettings.yaml", "android_terms_url: ''");
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Ios}) {
    Device::EditProfile().platform = platform;
    Stage(R"(
objects:
  Canvas:
    UiCanvas: {}
    objects:
      Policy: {UiRect: {size: 100, offset: [-200, 0]}, Image: {}, OpenPolicyURL: {}}
      Terms: {UiRect: {size: 100, offset: [200, 0]}, Image: {}, OpenPolicyURL: {openTermsOfUse: true}})");
    EXPECT_EQ(Find("Terms")->active(), platform == PlatformKind::Ios);
    // Both places are tapped even where Terms is hidden. Three addresses from four taps show that
    // the hidden link does not answer; the offsets keep the two from covering each other.
    for (const char* link : {"Policy", "Terms"}) Tap(UiEvents::ScreenPoint(*Find(link)));
  }
  EXPECT_THAT(host.opened, ElementsAre("https://policy.vyx.example/privacy_policy_app.html",
                                       "https://policy.vyx.example/privacy_policy_app_ios.html",
                                       "https://policy.vyx.example/terms_of_use_app_ios.html"));
}

TEST_F(ServicesTest, OnlyAChangeOfTheEnabledAdsIsStoredAndRaised) {
  using enum AdTypeFlags;
  std::vector<AdTypeFlags> raised;
  AdsInterop::OnEnabledAdsChanged().Add([&](AdTypeFlags kinds) { raised.push_back(kinds); });
  // Equal to the state at the start, so nothing is stored and no handler is called.
  AdsInterop::SetEnabledAds(Everything);
  EXPECT_FALSE(Store::Has("typesadsavailable"));

  AdsInterop::InitAndGetAd(Small | Rewarded, Small);
  AdsInterop::SetEnabledAds(Interstitial);
  // The two calls above raise two changes in all, and Interstitial is in neither. The last value
  // raised is also the one found again after the restart.
  EXPECT_THAT(raised, ElementsAre(Small | Rewarded, Small));
  Step();
  Restart();
  EXPECT_EQ(AdsInterop::enabledAds(), Small);
}

}  // namespace
