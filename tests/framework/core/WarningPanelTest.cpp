/*
 * Drives the panels that lie over the game: warnings, the question whether to quit, short service
 * messages and the wait for the internet. The fixture starts the game with the quit question in
 * its scene, then keys, taps and device changes follow, each mostly given time to settle before
 * the visible words or the number of panels are read. Panels stack, and calls on the class reach
 * the topmost one through its agent.
 */
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/WaitAllowInternet.h"
#include "tests/framework/PanelTest.h"

namespace {

using testing::HasSubstr;

class WarningPanelTest : public PanelTest {
 protected:
  WarningPanelTest() { StartWith("use: ui/quit"); }
};

TEST_F(WarningPanelTest, EachShowMakesAPanelAndOnlyTheLastIsTheAgent) {
  const Handle<WarningPanel> first = WarningPanel::Show("first", true, false);
  const Handle<WarningPanel> second = WarningPanel::Show("second", true, false);
  // This call returns the panel that is already up instead of a third one.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false), second);
  WarningPanel::Hide();
  // The second call finds no agent: the panel below was covered by a newer one and does not take
  // its place here, so "first" stays.
  WarningPanel::Hide();
  Settle();
  EXPECT_EQ(Words(), "first\n");
  // The delay of 2 seconds is followed by the time the panel takes to vanish, so it still exists
  // at 2.4 and is gone at 2.6.
  first->HideMessage(2);
  StepSeconds(2.4);
  EXPECT_TRUE(first);
  StepSeconds(0.2);
  EXPECT_FALSE(first);
}

TEST_F(WarningPanelTest, ACoveredPanelComesBackStillTurning) {
  const Handle<WarningPanel> waiting = WarningPanel::ShowPleaseWait(false, true);
  WarningPanel::ShowNoConnection(false, true)->OnAccept({}, true);
  Settle();
  // The covered panel is inactive but not destroyed. Once the upper one is tapped away it has to
  // become the agent again and its ring has to go on moving.
  EXPECT_FALSE(waiting->object().active());
  Tap(UiEvents::ScreenPoint(*World::Find("Picture")));
  Settle();
  EXPECT_EQ(WarningPanel::agent(), waiting);
  const float fill = Find<Image>("Ring")->fill();
  StepSeconds(0.4);
  EXPECT_NE(Find<Image>("Ring")->fill(), fill);

  // Setting a progress ends the turning, so the ring shows exactly 0.25 even after more frames.
  // The tap on the message leaves the panel up; the one on the backdrop closes it.
  waiting->SetProgress(0.25F);
  TapOn("Message");
  Settle();
  EXPECT_EQ(Find<Image>("Ring")->fill(), 0.25F);
  TapBackdrop();
  Settle();
  EXPECT_EQ(WarningsUp(), 0);
}

TEST_F(WarningPanelTest, TheBackKeyAsksWhetherToQuit) {
  // Three ways to say no, among them the same key that brought up the question. After each the
  // next round must be able to ask again.
  const std::function<void()> refusals[] = {[&] { PressKey("Escape"); }, [&] { TapOn("Cancel"); },
                                            [&] { TapBackdrop(); }};
  for (const auto& refuse : refusals) {
    PressKey("Escape");
    Settle();
    EXPECT_THAT(Words(), HasSubstr("Do you want to quit"));
    refuse();
    Settle();
    EXPECT_EQ(WarningsUp(), 0);
  }
  PressKey("Escape");
  Settle();
  EXPECT_FALSE(engine->quitRequested());
  TapOn("Accept");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(WarningPanelTest, ANewServiceMessageCancelsTheTimedHideOfTheLast) {
  ServiceMessage::Show("one", 1);
  // A time of 0 means no timed hide. The 2 seconds that follow run past the first message's 1
  // second, whose hide would otherwise take the second message away.
  ServiceMessage::Show("two", 0);
  StepSeconds(2);
  EXPECT_EQ(Words(), "two\n");
  ServiceMessage::Hide(0.5F);
  Settle();
  EXPECT_EQ(Words(), "");
}

TEST_F(WarningPanelTest, ASaveThatFailsIsShownOnceOnTheScreen) {
  // The data folder is the path of an ordinary file, so nothing can be written beneath it. The
  // options count from the next start, hence the second StartWith after the one in the
  // constructor.
  options.dataFolder = data.Write("blocked", "a file in the folder's place");
  StartWith("use: ui/quit");
  Store::Set("progress", 2);
  StepSeconds(2);
  EXPECT_THAT(Words(), HasSubstr("The game cannot save its progress: "));
  EXPECT_THAT(Words(), HasSubstr("Not a directory"));
  EXPECT_EQ(Logged("Cannot save the settings"), 1);
  // Long enough for the message to go away by itself; it must not come back with a later attempt
  // to save.
  StepSeconds(40);
  EXPECT_EQ(Words(), "");
}

TEST_F(WarningPanelTest, TheWaitForTheInternetExplainsItselfAndObeysTheWiFiChoice) {
  Device::EditProfile().reachability = Reachability::None;
  NetworkReachabilityHandler::isUseWiFiOnly() = true;
  const RoutineHandle wait = CoroutineHandler::Start(NetworkReachabilityHandler::WaitAllowLoading());
  Settle();
  EXPECT_EQ(Words(), "Waiting for network connection\n");
  Device::EditProfile().reachability = Reachability::Carrier;
  Settle();
  EXPECT_EQ(Words(), "Recommended to use WiFi only\nUsing WiFi only\n");
  // Changing the choice alone does not end the wait; the routine goes on until Accept confirms it.
  TapOn("Choice");
  EXPECT_TRUE(wait.running());
  TapOn("Accept");
  Settle();
  EXPECT_FALSE(wait.running());
  EXPECT_EQ(WarningsUp(), 0);
}

}  // namespace
