/*
 * Drives the developer tools of the game as a user would, by taps, keys and drags, and reads the
 * results from the texts, the log, the settings and the stored files. The fixture opens a small
 * scene on Android with one object to knock on; six quick taps lead from there to the code entry,
 * and the right code to the window. Tests of the overlay, screenshots, labels, cipher and carousel
 * build on the same fixture but need no code.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/ScrollView.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/EncryptionTool.h"
#include "framework/core/ScreenShootTaker.h"
#include "framework/core/TestHelper.h"
#include "framework/core/VyxSettings.h"
#include "tests/framework/PanelTest.h"

namespace {

using testing::HasSubstr;

class DeveloperToolsTest : public PanelTest {
 protected:
  DeveloperToolsTest() {
    WriteContent("scenes/Door.yaml", "objects: {Knocker: {Collider: {box: 2}, HiddenInformation: {}}}");
    RestartOn("android");
    LoadScene("Door");
  }

  // Taps without a pause, so they count as quick, and then settles, so that a change of scene is
  // over before the name is checked.
  void Knock(int times) {
    for (int knock = 0; knock < times; ++knock) TapOn("Knocker");
    Settle();
  }

  void Type(std::string_view code) {
    for (const char digit : code) PressKey({digit});
  }

  void TapLabel(std::string_view label) {
    for (const Handle<Text>& text : World::FindAll<Text>()) {
      // Returns right after the tap, which may replace the scene and with it the texts being
      // walked through.
      if (text->text == label) return Tap(UiEvents::ScreenPoint(text->object()));
    }
    FAIL() << "no " << label;
  }

  /// The overlay counts from the top.
  static Vec2 OnOverlay(Vec2 point) { return {point.x, static_cast<float>(Screen::Size().y) - point.y}; }
  static std::string SceneName() { return World::ActiveScene().name(); }
};

TEST_F(DeveloperToolsTest, OnlySixQuickTapsWithACodeSetLeaveTheScene) {
  Knock(5);
  StepSeconds(8);
  // Five and five make no ten: the first taps have lapsed after 8 s. The single knock that follows
  // is the sixth of the second group and leaves the scene.
  Knock(5);
  EXPECT_EQ(SceneName(), "Door");
  Knock(1);
  EXPECT_EQ(SceneName(), "HiddenInfo");
  TapLabel("Cancel");
  Settle();
  Device::EditProfile().codes.access = "";
  Knock(6);
  EXPECT_EQ(SceneName(), "Door");
}

TEST_F(DeveloperToolsTest, TheCodeOpensTheWindowAndClosingRestoresTheAdInterval) {
  AdsManager::CreateManager();
  // A reference to the live setting, so the checks below see the window set it to 0 and closing it
  // bring back 90.
  int& interval = Device::plugins().ads().settings().interstitialInterval = 90;
  Knock(6);
  Type("4712");
  // Takes the last digit off, so Return submits an incomplete code and the window stays shut. One
  // more digit in the field completes it.
  PressKey("Backspace");
  PressKey("Return");
  EXPECT_THAT(Words(), HasSubstr("Cancel"));
  TapOn("InputField");
  Type("1");
  TapLabel("Enter");
  Settle();
  EXPECT_THAT(Words(), testing::AllOf(HasSubstr("com.tolbo.tumka: <b>1.0.0</b>"), HasSubstr("Inter delay:<b>90</b>"),
                                      HasSubstr("Rate Me ")));
  EXPECT_EQ(interval, 0);
  TapLabel("Unlock progress");
  EXPECT_TRUE(VyxSettings::isUnlockedProgress());
  AdsManager::SetBannerPosition(BannerPosition::BottomLeft);
  // Swaps just the vertical half of the position: BottomLeft becomes TopLeft.
  TapLabel("Ad Bot|Top");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopLeft);
  TapLabel("Test Helper");
  TapLabel("Close");
  Settle();
  EXPECT_EQ(SceneName(), "Door");
  EXPECT_EQ(interval, 90);
  EXPECT_TRUE(World::Find<TestHelper>());
}

TEST_F(DeveloperToolsTest, TheOverlaySetsTheTimeScaleListsErrorsAndIsDragged) {
  const Handle<TestHelper> helper = ServiceContainer::AddComponent<TestHelper>();
  for (int frame = 0; frame < 45; ++frame) {
    Step(2);
    engine->Draw();
  }
  EXPECT_THAT(helper->totalSystemInfo(), testing::ContainsRegex("Scene: <b>Door</b>.*<color=orange> FPS: (29|30)<"));

  const Rect button = helper->mainBtnRect();
  // The point lies 1.1 + 3 × 0.25 = 1.85 button widths from the button's left edge and half way
  // down it, where a tap sets the scale to 0.5.
  Tap(OnOverlay(button.min + button.size() * Vec2(1.1F + 3 * 0.25F, 0.5F)));
  EXPECT_EQ(Time::Scale(), 0.5);

  Log::Warning("harmless");
  Log::Error("broken");
  EXPECT_EQ(helper->errorsCount(), Logged("broken"));
  Step(2);
  // One button height further down, as the overlay's y grows downwards. The list that opens there
  // switches the scene's UI events off, and the tap outside switches them on again.
  Tap(OnOverlay(button.centre() + Vec2(0, button.size().y)));
  Step(2);
  EXPECT_FALSE(UiEvents::Enabled());
  Tap({600, 300});
  EXPECT_TRUE(UiEvents::Enabled());

  Press(OnOverlay(button.centre()));
  DragTo(OnOverlay({600, 200}));
  Release();
  EXPECT_LT(glm::distance(helper->mainBtnRect().centre(), Vec2(600, 200)), 0.1);
}

TEST_F(DeveloperToolsTest, ScreenshotsSkipOtherAspectsAndRestoreTheScreen) {
  Screen::Resize({320, 180});
  const auto tool = ScreenShootTaker::Create("F12", "F11", true);
  // Each entry is width, height and scale: 160x90 doubled gives 320x180, and 64x36 has the same
  // 16:9 shape. 160x120 is 4:3, so it is logged and skipped.
  tool->resolutions = {{160, 90, 2}, {160, 120, 1}, {64, 36, 1}};
  PressKey("F12");
  Step(10);
  std::vector<std::string> shots = files.List(Device::DataFolder());
  std::erase_if(shots, [](const std::string& name) { return !name.starts_with("Sccreenshot_"); });
  ASSERT_THAT(shots,
              testing::UnorderedElementsAre(testing::EndsWith("(320x180).png"), testing::EndsWith("(64x36).png")));
  EXPECT_THAT(*files.Read(Device::DataFolder() + "/" + shots[0]), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(Logged("too different from the required (160x120)"), 1);
  EXPECT_EQ(Screen::Size(), Pixels(320, 180));
}

TEST_F(DeveloperToolsTest, TheSceneLabelStaysAndNamesEverySceneButTheExcludedOnes) {
  WriteContent("scenes/testScene.yaml", R"(
objects:
  Label:
    CurrentSceneViewer: {TextContainer: Label/Box, CurrentSceneText: Label/Box/Name, ExcludedSceneList: [HomeADSBox]}
    objects: {Box: {objects: {Name: {Text: {}}}}})");
  for (const char* other : {"HomeADSBox", "NewAdsDemo"})
    WriteContent(fmt::format("scenes/{}.yaml", other), "objects: {}");
  std::string shown;
  for (const char* scene : {"testScene", "HomeADSBox", "NewAdsDemo"}) {
    ASSERT_TRUE(LoadScene(scene));
    // A dash stands for a hidden box. The name after it shows that the label outlives the excluded
    // scene and comes back.
    shown += Find("Label/Box")->active() ? Find<Text>("Label/Box/Name")->text + " " : "- ";
  }
  EXPECT_EQ(shown, "testScene - NewAdsDemo ");
}

TEST_F(DeveloperToolsTest, TheFrameRateLabelCountsTheFramesDrawnInTheLastSecond) {
  Stage("objects: {Rate: {Text: {}, ShowFPS: {}}}");
  // Two steps for each drawn frame make 30 frames a second at 60 steps. The later two seconds of
  // steps without a draw bring the label to 0, so it counts drawing and not stepping.
  for (int frame = 0; frame < 105; ++frame) {
    Step(2);
    engine->Draw();
  }
  EXPECT_EQ(Find<Text>("Rate")->text, "30fps");
  StepSeconds(2);
  EXPECT_EQ(Find<Text>("Rate")->text, "0fps");
}

TEST_F(DeveloperToolsTest, AnObsoleteObjectSaysWhyAndHides) {
  Stage("objects: {Old: {ObsoletedPrefabComponent: {comment: the map has its own}}}");
  ASSERT_FALSE(log.empty());
  EXPECT_THAT(log.back().text, testing::AllOf(HasSubstr("Old"), HasSubstr("the map has its own")));
  EXPECT_EQ(Logged("obsoleted"), 1);
  EXPECT_FALSE(Find("Old")->active());
}

TEST_F(DeveloperToolsTest, TheCipherIsPlainAesAndRefusesWhatItDidNotMake) {
  Device::EditProfile().codes.encryptionKey = "0123456789abcdef0123456789abcdef";
  const EncryptionTool tool;
  EXPECT_EQ(tool.EncryptString("Тумка"), "9MIN3YlleYxhivgnPjIMHw==");
  EXPECT_EQ(tool.DecryptString(tool.EncryptString("")), "");
  // An int is encrypted as the base64 text of its four bytes, lowest first: -2 is FE FF FF FF,
  // which gives /v///w==.
  EXPECT_EQ(tool.DecryptString(tool.EncryptInt(-2)), "/v///w==");
  EXPECT_EQ(tool.DecryptFloat(tool.EncryptFloat(-1.5F)), -1.5F);
  for (const char* bad : {"not base64!", "=", "", "AAAAAAAAAAAAAAAAAAAAAA=="})
    EXPECT_ANY_THROW(tool.DecryptString(bad));
  // Decrypts well, but AA== holds a single byte where an int needs four.
  EXPECT_ANY_THROW(tool.DecryptInt(tool.EncryptString("AA==")));
  Device::EditProfile().codes.encryptionKey = "";
  EXPECT_ANY_THROW(EncryptionTool());
}

TEST_F(DeveloperToolsTest, TheCarouselVisitsItsItemsInTurn) {
  // Positions are percentages of the scroll range, one reading a second. Three items stand at 0,
  // 50 and 100 and then start over; with oneWay they stand at thirds, 0, 33 and 67. A single item
  // stays at 0.
  const std::tuple<bool, const char*, const char*> cases[] = {{false, "{A: {}, B: {}, C: {}}", "0 50 100 0 50 "},
                                                              {true, "{A: {}, B: {}, C: {}}", "0 33 67 0 33 "},
                                                              {false, "{A: {}}", "0 0 0 0 0 "}};
  for (const auto& [oneWay, items, expected] : cases) {
    Stage(fmt::format(R"(
objects:
  View:
    UiRect: {{size: 100}}
    ScrollView: {{content: Items, horizontal: true}}
    AutoScroll: {{interval: 1, animationDuration: 0.2, oneWay: {}}}
    objects: {{Items: {{UiRect: {{size: [400, 100]}}, objects: {}}}}}
)",
                      oneWay, items));
    std::string visited;
    for (Settle(); visited.size() < std::string(expected).size(); StepSeconds(1)) {
      visited += std::to_string(std::lround(Find<ScrollView>("View")->position().x * 100)) + " ";
    }
    EXPECT_EQ(visited, expected);
  }
}

}  // namespace
