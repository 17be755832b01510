// Components that no scene of the story needs yet, so that no play-through would show them broken.

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/tween/Motions.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "framework/audio/FXSoundPlayer.h"
#include "tests/support/GameTest.h"

namespace {

using SmallComponentsTest = GameTest;

// Everything hangs on one clip event: it calls the relay's Action, which calls the three methods
// of Walker in its list.
TEST_F(SmallComponentsTest, AClipsEventsReachTheRelays) {
  StartWith(R"(
objects:
  Hat: {active: false}
  Walker:
    TumkaWalk: {soundFxStep: hop}
    SoundsWhenWalking: {onFx: pop, actionFx: knock}
    AnimationIvent: {objectToActive: Hat}
  Relay: {AnimationEventHelper: {action: [Walker.Step, Walker.On, Walker.SetActiveObject]}}
  Clip: {Animator: {default: go, clips: {go: {length: 2, events: {1.5: Relay.Action}}}}})");
  // Two seconds take the clip past its event at 1.5 exactly once, so a count of 2 would mean that
  // it fired again.
  StepSeconds(2);
  EXPECT_EQ(Heard("hop"), 1);
  EXPECT_EQ(Heard("pop"), 1);
  EXPECT_TRUE(Find("Hat")->active());
}

TEST_F(SmallComponentsTest, APanelHoldsItsSoundsAndGivesTheTimeScaleBack) {
  StartWith(R"(
objects:
  Player: {FXSoundPlayer: {nameOfAudioRes: [sea]}}
  Panel: {active: false, PauseFX: {fxPlayer: Player}, SetStartTimeScaleAfterPause: {}})");
  // The panel starts inactive, so the sound is already playing when the panel opens and there is
  // something to hold.
  Find<FXSoundPlayer>("Player")->PlaySound("sea", true);
  const auto source = Find("Player")->GetBeneath<AudioSource>();
  Find("Panel")->SetActive(true);
  // Zero is set only once the panel is open, so the 1 read at the end must come from closing it.
  Time::SetScale(0);
  EXPECT_FALSE(source->playing());
  Find("Panel")->SetActive(false);
  EXPECT_TRUE(source->playing());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SmallComponentsTest, AnEndSceneLeavesNoSlowTimeAndNoTweenUnlessItsButtonRestarts) {
  StartWith();
  // An object that outlives scene loads is needed here: a tween on an ordinary object would go
  // with its scene and prove nothing.
  const Handle<Object> kept = World::Create("Kept");
  kept->SurviveSceneLoads();
  for (const bool restart : {false, true}) {
    // Half speed is set before each of the two loads, so both entering and leaving the end scene
    // must bring the scale back to 1.
    Time::SetScale(0.5);
    ASSERT_TRUE(
        Stage("objects: {Hud: {UiCanvas: {}, objects: {Again: {use: ui/button}}}, End: {DefaultStateInEndScene: {btn: "
              "Again}}}"));
    EXPECT_EQ(Time::Scale(), 1);
    // The tween lasts 100, far longer than the test runs, so if it is gone, something has stopped
    // it.
    Move(kept, {5, 0}, 100);
    if (restart) {
      Tap(UiEvents::ScreenPoint(*Find("Again")));
      EXPECT_EQ(Tweens::Of(kept).count(), 0);
      // The tap has already stopped the first tween. This second one shows that leaving after a
      // restart stops no more: the count below is then 1, against 0 without the tap.
      Move(kept, {5, 0}, 100);
    }
    Time::SetScale(0.5);
    ASSERT_TRUE(Stage("objects: {}"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Tweens::Of(kept).count(), restart ? 1 : 0) << restart;
  }
}

TEST_F(SmallComponentsTest, ASliderGoesFromOnePlaceToTheOtherByItsStepAndStops) {
  ASSERT_TRUE(
      Stage("objects: {A: {at: [0, 0]}, B: {at: [8, 4]}, C: {}, Slider: {t1234: {a: A, b: B, c: C, step: 0.25}}}"));
  std::vector<float> xs;
  // Each position is read before its step, so the first is the start. A step of 0.25 on the way
  // from 0 to 8 adds 2 a frame; 8 is reached after four steps and the sixth reading shows that it
  // stays there.
  for (int frame = 0; frame < 6; ++frame, Step()) xs.push_back(Find("C")->position().x);
  EXPECT_THAT(xs, testing::ElementsAre(0, 2, 4, 6, 8, 8));
  EXPECT_EQ(Find("C")->position().y, 4);
}

TEST_F(SmallComponentsTest, OnlyTheFirstBackgroundMusicLasts) {
  // The second scene has to be on disk before LoadScene asks for it by name.
  WriteContent("scenes/Other.yaml", "objects: {Second: {AudioSource: {}, BgMusic: {}}}");
  StartWith("objects: {First: {AudioSource: {}, BgMusic: {}}}");
  ASSERT_TRUE(LoadScene("Other"));
  EXPECT_TRUE(World::Find("First"));
  EXPECT_FALSE(World::Find("Second"));
}

TEST_F(SmallComponentsTest, WidgetsFollowTheirRoomTheNetworkAndTheFinger) {
  StartWith(R"(
objects:
  Hud:
    UiCanvas: {}
    AspectHelper: {}
    objects:
      Grid: {UiRect: {size: [300, 100], offset: [0, 200]}, GridLayout: {}, GridLay: {col: 3, row: 2}}
      Word: {Text: {}, LanguageText: {}}
      Watcher: {NoInternetPlug: {plug: Plug}}
      Plug: {}
      Link: {UiRect: {size: 100}, Image: {}, OpenURL: {URL: "https://a.example/"}})");
  // The cell is the grid's size shared out: 300 / 3 columns = 100 and 100 / 2 rows = 50.
  EXPECT_EQ(Find<GridLayout>("Grid")->cell, Vec2(100, 50));
  EXPECT_NE(Find<Text>("Word")->text, "");
  // Losing the network comes first and regaining it second, so the plug has to be both shown and
  // hidden again.
  for (const Reachability reach : {Reachability::None, Reachability::LocalNetwork}) {
    Device::EditProfile().reachability = reach;
    StepSeconds(1.1);
    EXPECT_EQ(Find("Plug")->active(), reach == Reachability::None);
  }
  Tap(UiEvents::ScreenPoint(*Find("Link")));
  // The whole list is compared, so a tap that opened the address twice would fail too.
  EXPECT_THAT(host.opened, testing::ElementsAre("https://a.example/"));
}

}  // namespace
