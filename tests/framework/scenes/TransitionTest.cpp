/*
 * Checks how the scene loader gets from one scene to another: the screen darkens, offers are
 * asked, loadable work is awaited, the target is loaded and the screen clears again. SwitchTo and
 * Arrive play a transition to its end and answer where it ended, while the visited scenes and the
 * log show the way it took. Tests that look into the middle of a transition hold its scene back
 * with AllowSceneActivation(false) and step the time themselves. Others cover refused requests,
 * broken scenes, offers that put their own scene in between, and simulations that keep the running
 * scene.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsInterop.h"
#include "framework/audio/AudioController.h"
#include "framework/core/LoadableObject.h"
#include "framework/core/WarningPanel.h"
#include "framework/scenes/LoadComicScene.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneOfferBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tar.h"

using testing::ElementsAre;

namespace {

// Tests begin in the scene Stage, with Home as the first scene, which is where a failed switch
// ends up.
class TransitionTest : public GameTest {
 protected:
  TransitionTest() {
    for (const std::string name : {"Home", "Next", "Offer"}) WriteContent("scenes/" + name + ".yaml", "objects: {}");
    WriteContent("resources/ProjectSettings.yaml",
                 "{first_scene_name: Home, scene_loader_debug: true, locale_text_format: JsonSingleRoot}");
    StartWith();
    // The start itself enters a scene. Once that is forgotten, an empty list means that the test
    // has entered nothing.
    visited.clear();
  }

  /// Plays the running transition to its end.
  std::string Arrive() {
    // A transition that hangs fails here after 20 seconds, and the name returned still tells where
    // it stuck.
    EXPECT_TRUE(StepUntil([] { return !SceneLoader::IsLoadingLevel(); }, 20));
    WaitForClearScreen();
    return SceneLoader::GetCurrentSceneName();
  }
  std::string SwitchTo(const std::string& scene) {
    SceneLoader::SwitchToScene(scene);
    return Arrive();
  }
};

TEST_F(TransitionTest, TheStartUpGoesThroughItsStepsInOrder) {
  std::vector<std::string> steps;
  for (const LogLine& line : log) {
    const bool ofOffers = line.text.find("Scene Offers") != std::string::npos;
    // The arrow takes three bytes in UTF-8 and the space after it one, so adding 4 leaves just the
    // words of the step.
    if (line.text.starts_with(SceneLoader::logTag) && !ofOffers)
      steps.push_back(line.text.substr(line.text.find("► ") + 4));
  }
  // Offers are settled behind the dark screen and before anything loads, since an offer may put
  // another scene in place of the target.
  EXPECT_THAT(steps, ElementsAre("Apply TransitionHandlerMain: Stage", "Prepare default transition",
                                 "Call Screen Obscured event", "All Offers are checked and skipped",
                                 "Start coroutine of Load scene resources", "Load resources for scene count: 1",
                                 "Load resources for scene: LanguageText/Textenglish", "Load resources for scene done!",
                                 "Load target scene: Stage", "Complete TransitionHandlerMain: Stage"));
  EXPECT_EQ(Device::SleepTimeout(), Host::kNeverSleep);
}

TEST_F(TransitionTest, BadRequestsAreRefused) {
  EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
  EXPECT_EQ(Logged("Switch to Null scene is impossible!"), 1);

  // The lower-case name finds the scene Next. While that transition runs, a second request is not
  // queued: it gets the running transition back, and Home is never entered.
  const auto first = SceneLoader::SwitchToScene("next");
  EXPECT_EQ(SceneLoader::SwitchToScene("Home"), first);
  EXPECT_EQ(Logged("There is still a transition"), 1);
  EXPECT_EQ(Arrive(), "Next");
  EXPECT_EQ(SceneLoader::GetPreviousSceneName(), "Stage");

  // A transition serves once. After its arrival the same object is refused, although the test
  // still holds it.
  EXPECT_FALSE(SceneLoader::ApplyTransition(first));
  EXPECT_EQ(Logged("cannot be reused"), 1);
}

TEST_F(TransitionTest, AMissingOrBrokenSceneLeadsToTheFirstOne) {
  EXPECT_EQ(SwitchTo("Nowhere"), "Home");
  EXPECT_EQ(Logged("scene Nowhere"), 1);

  // Moves away from Home, so that the next fall back to it is a real change of scene.
  SwitchTo("Next");
  WriteContent("scenes/Broken.yaml", "objects: {A: {NoSuchThing: {}}}");
  EXPECT_EQ(SwitchTo("Broken"), "Home");
  EXPECT_EQ(Logged("NoSuchThing"), 1);

  // Now the fallback is broken too. The loader tries Home once, not in a loop, and stays in its
  // loading state behind the warning panel, which is why the test steps the time instead of
  // calling Arrive.
  WriteContent("scenes/Home.yaml", "objects: {A: {NoSuchThing: {}}}");
  StartWith();
  SceneLoader::SwitchToScene("Home");
  StepSeconds(3);
  EXPECT_EQ(Logged("NoSuchThing"), 1);
  EXPECT_EQ(Logged("First scene Home are not found."), 1);
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  EXPECT_TRUE(WarningPanel::IsShown());
}

TEST_F(TransitionTest, AHeldSceneWaitsBehindTheIndicator) {
  const auto transition = SceneLoader::SwitchToScene("Next");
  transition->AllowSceneActivation(false);
  StepSeconds(3);
  EXPECT_THAT(visited, ElementsAre());
  EXPECT_TRUE(Find("FadeScreen/Progress")->active());
  // Progress stops at 0.95 for as long as the scene may not be activated, so a full bar is never
  // shown while the player still waits.
  EXPECT_FLOAT_EQ(Find<Image>("FadeScreen/Progress")->fill(), 0.95F);
  EXPECT_EQ(Find("FadeScreen/Badge")->localScale().x, 1);
  transition->AllowSceneActivation();
  EXPECT_EQ(Arrive(), "Next");

  SceneLoader::SwitchToScene("Home");
  const auto indicatorShows = [] {
    const Handle<Object> badge = World::Find("FadeScreen/Badge");
    // The fade screen may not exist at some of the moments polled, so the handle is tested before
    // it is followed.
    return badge && badge->localScale().x > 0;
  };
  EXPECT_FALSE(StepUntil(indicatorShows, 2)) << "it would flicker in a quick load";
}

TEST_F(TransitionTest, LoadingWidgetsShowTheProgressOnlyWhileEnabled) {
  StartWith(R"(
objects:
  Canvas:
    UiCanvas: {}
    objects:
      Percent: {Text: {}, LoadingPercent: {}}
      Bar: {UiRect: {}, LoadingProgressRect: {}}
)");
  const auto transition = SceneLoader::SwitchToScene("Next");
  transition->AllowSceneActivation(false);
  // The bar is switched off before any progress is made, so it misses the whole load while the
  // percentage follows it.
  Find("Bar")->SetActive(false);
  StepSeconds(3);
  EXPECT_EQ(Find<Text>("Percent")->text, "95.0%");
  EXPECT_EQ(Find<UiRect>("Bar")->anchor.max.x, 1) << "as the last load left it";

  // Switching a widget on again resets it to empty, which removes the full bar left by the
  // previous load.
  for (const char* widget : {"Percent", "Bar"}) {
    Find(widget)->SetActive(false);
    Find(widget)->SetActive(true);
  }
  EXPECT_EQ(Find<Text>("Percent")->text, "");
  EXPECT_EQ(Find<UiRect>("Bar")->anchor.max, Vec2(0, 1));
  Step();
  // One step is enough to catch up: the bar takes over the current progress and does not grow from
  // zero.
  EXPECT_FLOAT_EQ(Find<UiRect>("Bar")->anchor.max.x, 0.95F);
  transition->AllowSceneActivation();
  EXPECT_EQ(Arrive(), "Next");
}

TEST_F(TransitionTest, AStoppedTransitionChangesNothingLater) {
  for (const int frames : {0, 10, 120}) {  // Posted, darkening, and with its scene held back.
    // Only the round of 120 frames holds its scene back, so that its transition is still under way
    // when it is stopped.
    SceneLoader::SwitchToScene("Next")->AllowSceneActivation(frames < 120);
    Step(frames);
    TransitionHandler::Stop();
    EXPECT_FALSE(World::Find("FadeScreen"));
    // Gives anything that outlived the stop the time to show itself as a visited scene.
    StepSeconds(2);
    EXPECT_THAT(visited, ElementsAre()) << frames;
  }
  EXPECT_EQ(SwitchTo("Home"), "Home");
}

TEST_F(TransitionTest, CanGoThroughAnEmptyScene) {
  SceneLoader::SwitchViaEmpty("Next");
  Arrive();
  // The empty scene counts as a visit of its own, under the name None.
  EXPECT_THAT(visited, ElementsAre("None", "Next"));
}

TEST_F(TransitionTest, ASimulationWaitsForItsAdAndThenAllowsSounds) {
  AudioController::PlaySound("pop");
  bool changed = false;
  const auto moveOn = [&] {
    changed = true;
    SceneLoader::SwitchToScene("Next");
    // Sounds must be allowed again by the time the callback runs, even though it has just asked
    // for a transition.
    EXPECT_TRUE(AudioController::PlaySound("pop"));
  };
  SceneLoaderBase::SimulateTransition(moveOn, [] { AdsInterop::SetFullscreenAdVisible(true); });
  StepSeconds(3);
  EXPECT_FALSE(changed);
  EXPECT_FALSE(AudioController::PlaySound("pop"));
  AdsInterop::SetFullscreenAdVisible(false);
  // The callback runs as soon as the ad is reported gone, without another step of time.
  EXPECT_TRUE(changed);
}

// An offer whose answer a test can change between two transitions. Its set names Stage and Next,
// yet the switch from Next to Home meets it too, so it is enough that the scene being left is
// listed.
struct Offer : SceneOfferBase {
  int priority() const override { return 1000; }
  const SceneSet& ScenesList() const override { return scenes; }
  std::string OfferScene() const override { return "Offer"; }
  OfferReply OnShow(const std::string&) override { return reply; }

  SceneSet scenes{"Stage", "Next"};
  OfferReply reply = OfferReply::ShownNoAds;
};

class OfferTest : public TransitionTest {
 protected:
  // Members are initialised before the body of the constructor runs, so the offer exists here
  // although it is declared below.
  OfferTest() { SceneLoader::AddOffer(offer); }

  const std::shared_ptr<Offer> offer = std::make_shared<Offer>();
};

TEST_F(OfferTest, LeadsThroughItsSceneAndThenKeepsItsInterval) {
  EXPECT_EQ(SwitchTo("Next"), "Offer");
  offer->OnComplete();
  EXPECT_EQ(Arrive(), "Next");
  // The scene of the offer is only a stop on the way and does not become the previous scene.
  EXPECT_EQ(SceneLoader::GetPreviousSceneName(), "Stage");

  // A minute is still too short for the offer's interval, and about five seconds more are enough.
  // The reload is therefore refused for being a reload, as the switch right after it proves that
  // the offer was ready.
  StepSeconds(60);
  EXPECT_EQ(SwitchTo("Stage"), "Stage");
  StepSeconds(5);
  EXPECT_EQ(SwitchTo("Stage"), "Stage") << "not on a reload";
  EXPECT_EQ(SwitchTo("Next"), "Offer");
}

TEST_F(OfferTest, OtherAnswersLeaveTheTargetAlone) {
  offer->reply = OfferReply::Skipped;
  EXPECT_EQ(SwitchTo("Next"), "Next");

  offer->reply = OfferReply::ShowWithAds;
  SceneLoader::SwitchToScene("Home");
  // This answer holds the transition in the old scene until the ad is reported gone.
  StepSeconds(3);
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Next");
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_EQ(Arrive(), "Home");
}

TEST_F(OfferTest, LiesOnTopOfTheSceneInASimulation) {
  const Handle<Object> kept = World::Create("Kept");
  bool changed = false;
  SceneLoaderBase::SimulateTransition("Next", [&] { changed = true; });
  ASSERT_TRUE(PlayUntilScene("Offer"));
  WaitForClearScreen();
  EXPECT_TRUE(AudioController::PlaySound("pop"));
  EXPECT_FALSE(changed);
  offer->OnComplete();
  EXPECT_EQ(Arrive(), "Stage");
  // The object made before the simulation is still alive, so the offer's scene came and went
  // without unloading the one beneath it.
  EXPECT_TRUE(changed && kept);
}

// Counts a start when the body begins to run, not when the routine is made. The counter is held by
// pointer and must outlive the routine.
Routine Work(float seconds, bool fails, int* starts) {
  ++*starts;
  co_await Seconds(seconds);
  if (fails) throw std::runtime_error("broken");
}

TEST_F(TransitionTest, WaitsForLoadablesAndDropsOneThatFails) {
  int starts = 0;
  const auto make = [&](float seconds, bool fails) {
    return std::make_shared<LoadableEnumerator>(Work(seconds, fails, &starts), "work");
  };
  const auto background = make(3, false), forHome = make(1, false);
  background->LoadOnZeroScene();
  forHome->SetNecessaryFor({"Home"});
  // The test keeps no pointer to this one, so the loader has to keep it alive until it has failed.
  make(0, true)->LoadForNextScene();
  EXPECT_EQ(SwitchTo("Next"), "Next");
  EXPECT_TRUE(background->isDone());
  // Three routines were made, but the one for Home has not begun, because Next does not need it.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(Logged("Loadable runtime_error - broken"), 1);
  EXPECT_EQ(Logged("is dropped"), 1);

  SwitchTo("Home");
  EXPECT_TRUE(forHome->isDone());
}

TEST_F(TransitionTest, TellsTheSizeOfADownloadWhileItLasts) {
  struct Download : LoadableObject {
    Download() : LoadableObject("download") { content_length = 2048; }
    float progress() const override { return 0.5F; }
    Routine GetInstruction() override {
      // Does nothing but let frames pass, so that the message can be read while the download is
      // running.
      for (int frame = 0; frame < 120; ++frame) co_await NextFrame();
    }
  };
  std::make_shared<Download>()->LoadForNextScene();
  SceneLoader::SwitchToScene("Next");
  StepSeconds(2);
  // Half of 2048 bytes is 1024, which reads as 1 of 2 Kb.
  EXPECT_EQ(Find("ServiceMessage")->GetBeneath<Text>()->text, "1/2 Kb Please wait, the update is downloading.");
  Arrive();
  EXPECT_FALSE(Find("ServiceMessage")->active());
}

TEST_F(TransitionTest, AButtonAndTheBackKeyLeadAway) {
  // Both a target and a scene name are given, and the arrival at Home shows that the name wins.
  WriteContent("scenes/Scene1.yaml", "objects: {Back: {SwitchBackToScene: {target_scene: Scene2, sceneName: Home}}}");
  StartWith(R"(
    objects:
      Canvas:
        UiCanvas: {}
        objects: {Go: {UiRect: {anchor: fill}, Image: {}, GoToSceneButton: {target: Scene1}}})");
  Tap({100, 100});
  // The second tap, like the second Escape below, falls into a running transition and must not
  // disturb it.
  Tap({100, 100});
  EXPECT_EQ(Arrive(), "Scene1");
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Scene1);
  PressKey("Escape");
  PressKey("Escape");
  EXPECT_EQ(Arrive(), "Home");
}

TEST_F(TransitionTest, AFailedComicDownloadKeepsTheLastComic) {
  // A scene that the game itself does not ship, so that only a bundle can bring it.
  const std::string address = "https://comics.example/test/";
  Device::EditProfile().addresses.comicBundles = "https://comics.example/";
  network.Serve(address + "good", Tar({{"scenes/Vyx_Splash.yaml", "objects: {}"}}));
  network.Serve(address + "garbled", "no archive");
  const auto fetch = [&](const std::string& bundle) {
    Stage("objects: {Comic: {use: resources/LoadComicBundle, LoadComicScene: {comicScene: Vyx_Splash, bundleName: " +
          bundle + "}}}");
    Find<LoadComicScene>("Comic")->StartLoad();
    StepSeconds(2);
    return SceneLoader::GetCurrentScene();
  };
  EXPECT_EQ(fetch("good"), Scenes::Vyx_Splash);
  for (const char* bundle : {"garbled", "absent"}) {
    // After a failed load the player is still in the staged scene, which has no value of its own
    // among Scenes. The file from the good bundle must survive both an archive that cannot be read
    // and a bundle that is not there.
    EXPECT_EQ(fetch(bundle), Scenes::None);
    EXPECT_TRUE(World::HasSceneFile("Vyx_Splash"));
  }
}

TEST(LoadableObject, NamesSizes) {
  EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
  EXPECT_EQ(LoadableObject::BytesToString(512, 1023), "512/1023 b");
  // The total picks the unit for both numbers: 1023 stays in bytes, while 1024 turns 1000 bytes
  // into 1000 / 1024, or 0.98 Kb.
  EXPECT_EQ(LoadableObject::BytesToString(1000, 1024), "0.98/1 Kb");
  EXPECT_EQ(LoadableObject::BytesToString(3LL << 39, 3LL << 40), "1.5/3 Tb");
}

}  // namespace
