/*
 * Drives widgets with simulated touches and keys and checks what a player would notice. A test
 * loads the Widgets scene or stages a small one, presses at points looked up by object name, and
 * then reads positions, values, notices or drawn vertices. Buttons report through the Prize
 * object, which they switch on and Clicked switches off again. Changes to layout are followed by a
 * frame before positions are read.
 */
#include <imgui.h>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/DeveloperOverlay.h"
#include "engine/ui/DigitField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Compares anything that converts to Vec2, so it serves for sizes and offsets as well as
// positions. The tolerance of 0.01 is a distance, not a limit for each axis.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01F;
}

class UiTest : public EngineTest {
 protected:
  /// With the game paused, since the UI must not care.
  void ShowWidgets() {
    Time::SetScale(0);
    // ASSERT_TRUE returns from the function it stands in, which is why ShowWidgets must return
    // void.
    ASSERT_TRUE(LoadScene("Widgets"));
    Step();
  }

  static Vec2 At(std::string_view name) { return UiEvents::ScreenPoint(*Find(name)); }

  void Drag(Vec2 from, Vec2 by) {
    Press(from);
    DragTo(from + by);
    Release();
  }

  /// Whether a button has shown the prize since the last time.
  static bool Clicked() {
    // Asking also hides the prize, so each answer covers just the touches since the last call. Two
    // clicks in between look like one.
    const bool shown = Find("Prize")->activeSelf();
    Find("Prize")->SetActive(false);
    return shown;
  }

  Rect Drawn() {
    engine->Draw();
    // The box starts at the first vertex, because an empty one would draw the origin into the
    // result. If nothing was drawn, at(0) throws.
    Rect all{graphics.vertices.at(0).position, graphics.vertices.at(0).position};
    for (const Vertex& vertex : graphics.vertices) all = all.Including(vertex.position);
    return all;
  }
};

struct Draggable : Component, UiClickReceiver, UiDragReceiver {
  void OnPointerClick(const UiPointer&) override { heard.emplace_back("click"); }
  void OnBeginDrag(const UiPointer&) override { heard.emplace_back("begin"); }
  // Moves the object without a note in heard, so the expected list does not depend on how many
  // drag events arrive.
  void OnDrag(const UiPointer& pointer) override { object().SetPosition(pointer.WorldPoint()); }
  void OnEndDrag(const UiPointer&) override { heard.emplace_back("end"); }

  std::vector<std::string> heard;
};

struct CountingOverlay : DeveloperOverlay {
  void OnOverlay() override {
    // ImGui measures from the top left. Pause, at (1210, 650) with y growing upwards, is 720 - 650
    // = 70 below the top, so this window covers it.
    ImGui::SetNextWindowPos({1100, 0});
    ImGui::Begin("Counter", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    // Button returns true just in the frame of the click, so presses counts clicks and not frames
    // held.
    presses += ImGui::Button("Count", {160, 120});
    TaggedText("<b>So</b> far:\n<color=red>много</color>");
    ImGui::End();
  }

  int presses = 0;
};

TEST_F(UiTest, RectanglesFollowTheScreenAndKeepWhatMovedThem) {
  ShowWidgets();
  EXPECT_THAT(Find("Pause")->position(), IsAt(1210, 650));
  int notices = 0;
  Find<UiRect>("Panel")->resized.Add([&] { ++notices; });
  Find("Pause")->MoveBy({-30, 0});
  const Handle<Object> twin = Find("Clock")->Clone(Find("Hud"));

  Screen::Resize({640, 480});
  Step(2);
  // Half the width halves the scale. Pause was 70 from the right and top, then 100 and 70 after
  // the move; halved, that is 640 - 50 = 590 and 480 - 35 = 445.
  EXPECT_THAT(Find("Pause")->position(), IsAt(590, 445));
  EXPECT_THAT(twin->position(), IsAt(540, 445));
  // At scale 0.5 the canvas is 480 / 0.5 = 960 high, so the panel grows in height. One notice
  // after two frames shows that an unchanged size is not announced again.
  EXPECT_THAT(Find<UiRect>("Panel")->area().size(), IsAt(560, 920));
  EXPECT_EQ(notices, 1);

  // With match at 1 the height sets the scale: 480 / 720 = 2/3, and 640 / (2/3) = 960 wide.
  Find<UiCanvas>("Hud")->match = 1;
  Step();
  EXPECT_THAT(Find<UiRect>("Hud")->area().size(), IsAt(960, 720));
}

TEST_F(UiTest, LayoutsShareTheRoomAmongActiveChildren) {
  ShowWidgets();
  EXPECT_THAT(Find<UiRect>("Title")->area().size(), IsAt(440, 99.2));
  EXPECT_THAT(At("English"), IsAt(180, 360));
  EXPECT_THAT(At("Yes") - At("Play"), IsAt(130, -130));
  EXPECT_THAT(Find<UiRect>("Rows")->area().size(), IsAt(276, 530));

  // Hiding a child gives its room to the others in the next frame, so English moves from 180 to
  // 240.
  Find("Russian")->SetActive(false);
  Step();
  EXPECT_THAT(At("English"), IsAt(240, 360));
}

TEST_F(UiTest, AButtonForgivesASlipButNotLeavingIt) {
  ShowWidgets();
  const Vec2 middle = At("Pause");
  // from is measured from the button's middle. A press 70 below it misses, yet one that starts 50
  // below and slips to 90 still clicks: the margin is wider once the button is held.
  const struct {
    Vec2 from, by;
    bool clicks;
  } cases[] = {
      {{0, 0}, {0, 0}, true},     {{-62, 0}, {0, 0}, true},   {{0, -70}, {0, 0}, false},
      {{0, -50}, {0, -40}, true}, {{-50, 0}, {100, 0}, true}, {{0, 0}, {0, -200}, false},
  };
  for (const auto& [from, by, clicks] : cases) {
    Drag(middle + from, by);
    EXPECT_EQ(Clicked(), clicks) << from.x << ", " << from.y << " by " << by.x << ", " << by.y;
  }

  // Pointer 1 stays down during the tap, which must click all the same.
  Press({700, 20}, 1);  // A resting wrist.
  Tap(At("Sign"));
  EXPECT_TRUE(Clicked());

  Find<Button>("Pause")->interactable = false;
  Tap(middle);
  EXPECT_FALSE(Clicked());
}

TEST_F(UiTest, TheTopmostCanvasTakesATouchAndTheGameHearsNothingOfIt) {
  ASSERT_TRUE(Stage(R"(
objects:
  Veil: {UiCanvas: {order: 5}, UiGroup: {alpha: 0}, Image: {}}
  Hud:
    UiCanvas: {}
    objects:
      Go: {UiRect: {size: 100}, Button: {onClick: Prize.SetActive(true)}}
  Prize: {active: false}
)"));
  int gestures = 0;
  Gestures::Listen(GestureKind::Start, Camera::Main().get(), [&](Gesture&) { ++gestures; });
  const auto tapClicks = [&] {
    Tap({640, 360});
    return Clicked();
  };
  // The veil has alpha 0 and still takes the touch, since blocksPointer decides that and not
  // visibility.
  EXPECT_FALSE(tapClicks());
  Find<UiGroup>("Veil")->blocksPointer = false;
  EXPECT_TRUE(tapClicks());
  // With UI events off the button is dead, but the touch is still kept from the game: gestures
  // stays 0 after three taps.
  UiEvents::SetEnabled(false);
  EXPECT_FALSE(tapClicks());
  EXPECT_EQ(gestures, 0);

  UiEvents::SetEnabled(true);
  // At scale 0 the button covers no point, so this tap falls through to the game.
  Find("Go")->SetLocalScale(0);
  EXPECT_FALSE(tapClicks());
  EXPECT_EQ(gestures, 1);
}

TEST_F(UiTest, WhatIsDrawnObeysScaleSquashFillAndGroupAlpha) {
  ASSERT_TRUE(Stage(R"(
objects:
  Hud:
    UiCanvas: {reference: [1280, 720]}
    UiGroup: {alpha: 0.5}
    objects:
      Bar: {scale: 2, UiRect: {size: 100}, UiGroup: {alpha: 0.4}, Image: {fill: 0.25, fillFrom: right}, Button: {}}
)"));
  // Size 100 at scale 2 spans 540 to 740 around the middle; a quarter filled from the right leaves
  // 690 to 740.
  EXPECT_THAT(Drawn().min, IsAt(690, 260));
  EXPECT_THAT(Drawn().max, IsAt(740, 460));
  // Group alphas multiply: 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51. The colour channels are scaled by
  // alpha too.
  EXPECT_EQ(graphics.vertices.front().color, (Rgba{51, 51, 51, 51}));

  // The middle lies outside the filled quarter, yet the button squashes: touches go by the whole
  // rectangle, not the visible part.
  Press({640, 360});
  EXPECT_LT(Drawn().size().y, 190);
  Release();
  StepSeconds(1);
  EXPECT_THAT(Drawn().size(), IsAt(50, 200));
}

TEST_F(UiTest, ASetOfTogglesKeepsExactlyOneOn) {
  ShowWidgets();
  std::vector<bool> english, polish;
  Find<Toggle>("English")->changed.Add([&](bool on) { english.push_back(on); });
  Find<Toggle>("Polish")->changed.Add([&](bool on) { polish.push_back(on); });
  for (const char* flag : {"Polish", "Polish", "Russian"}) Tap(At(flag));
  // The lists keep each notice, so a second tap on Polish that announced itself again would show
  // as an extra entry.
  EXPECT_THAT(english, ElementsAre(false));
  EXPECT_THAT(polish, ElementsAre(true));
  EXPECT_TRUE(Find("Polish/Ring")->active());
  EXPECT_FALSE(Find("English/Ring")->active());
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
  ShowWidgets();
  const Handle<Slider> slider = Find<Slider>("Volume");
  // A step is 40 wide: the tap at 110 snaps to the knob place at 120, value 8, and the level is 8
  // * 40 = 320 wide.
  Tap(At("Track") + Vec2(110, 0));
  EXPECT_EQ(slider->value(), 8);
  EXPECT_THAT(At("Knob") - At("Track"), IsAt(120, 0));
  EXPECT_THAT(Find<UiRect>("Level")->area().size(), IsAt(320, 30));
  // The finger goes far past the end of the track and off it sideways; the value stops at 10.
  Drag(At("Knob"), {400, 100});
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(UiTest, AListScrollsInsteadOfClickingAndHidesWhatIsOutside) {
  ShowWidgets();
  const Handle<ScrollView> list = Find<ScrollView>("List");
  EXPECT_EQ(list->position().y, 1);
  // Back has a screen point even while it is scrolled out of view, but a tap there must not reach
  // it.
  Tap(At("Back"));
  EXPECT_FALSE(Clicked());

  Drag(At("Play"), {0, 50});
  EXPECT_FALSE(Clicked());
  // The list glides on after the release although time scale is 0, so its movement does not depend
  // on game time.
  const float letGoAt = list->position().y;
  StepSeconds(3);
  EXPECT_LT(list->position().y, letGoAt - 0.1F);

  Drag(At("Thumb"), {0, -300});
  EXPECT_EQ(list->position().y, 0);
  Tap(At("Back"));
  EXPECT_TRUE(Clicked());

  list->SetVerticalPosition(0.5F);
  Step();
  EXPECT_THAT(At("Thumb") - At("Bar"), IsAt(0, 0));

  // At this height nothing is left to scroll, so the bar goes away.
  Find<UiRect>("List")->size.y = 600;
  Step();
  EXPECT_FALSE(Find("Bar")->active());
  EXPECT_THAT(At("Play"), IsAt(693, 590));
}

TEST_F(UiTest, ADigitFieldTakesOnlyDigitsAndOnlyWhileSelected) {
  ShowWidgets();
  std::vector<std::string> entered;
  Find<DigitField>("Code")->editEnded.Add([&](const std::string& digits) { entered.push_back(digits); });
  PressKey("9");
  Tap(At("Code"));
  // Q is ignored, Backspace takes the 7, and the 5 finds four digits already there. Return ends
  // the editing, so the last Backspace changes nothing.
  for (const char* key : {"1", "Q", "7", "Backspace", "Keypad 2", "3", "4", "5", "Return", "Backspace"}) PressKey(key);
  EXPECT_THAT(entered, ElementsAre("1234"));
  EXPECT_EQ(Find<Text>("Code")->text, "****");
}

TEST_F(UiTest, ClicksAndDragsReachCollidersInTheWorld) {
  ASSERT_TRUE(Stage(R"(
objects:
  Piece: {objects: {Shape: {Collider: {box: 2}}}}
  Zone: {at: [0, 0, -1], Collider: {box: 20}}
)"));
  // The receiver sits on the parent while the collider is on its child Shape, so events must
  // climb. Zone's wide box has no receiver and must not swallow them.
  const Handle<Draggable> piece = Find("Piece")->Add<Draggable>();
  Tap(At("Piece"));
  Press(At("Piece"));
  // The drag belongs to the receiver found at the press and goes on without the collider.
  Find("Shape")->SetActive(false);
  DragTo(Camera::Main()->WorldToScreen({4, 2}));
  Release();
  EXPECT_THAT(piece->heard, ElementsAre("click", "begin", "end"));
  EXPECT_THAT(Find("Piece")->position(), IsAt(4, 2));
}

TEST_F(UiTest, ADeveloperOverlayIsDrawnAndTakesTheTouchesOnIt) {
  ShowWidgets();
  engine->Draw();
  const std::size_t without = graphics.vertices.size();
  const Handle<CountingOverlay> overlay = World::Create("Helper")->Add<CountingOverlay>();
  // ImGui needs a frame to measure an auto-sized window before showing it.
  Step(3);
  engine->Draw();
  EXPECT_GT(graphics.vertices.size(), without);
  Tap(At("Pause"));
  EXPECT_EQ(overlay->presses, 1);
  EXPECT_FALSE(Clicked());

  overlay->SetEnabled(false);
  Tap(At("Pause"));
  EXPECT_TRUE(Clicked());
}

}  // namespace
