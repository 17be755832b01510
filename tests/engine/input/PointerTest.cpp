/*
 * Feeds touches to the engine and checks what gesture handlers and pressed objects are told. The
 * two are separate: a gesture goes to whoever listens, while press, drag, click and release go to
 * the component on the object that was pressed. One component type records both as short notes,
 * which a test takes and compares in order. Points are given in world units and turned into screen
 * positions through the main camera.
 */
#include "engine/device/Store.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/input/PressListener.h"
#include "engine/physics/Collider.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

/// Writes down what it hears; a note that repeats the last one is left out.
struct Onlooker : Component, PressListener {
  // A drag is reported many times, so repeats are folded to keep the expected lists independent of
  // the number of frames. The lists therefore cannot show how often something was called in a row.
  void Note(const std::string& note) {
    if (notes.empty() || notes.back() != note) notes.push_back(note);
  }
  // Empties the list as well, so each check sees only what came since the last one.
  Notes Take() { return std::exchange(notes, {}); }

  void ListenTo(std::initializer_list<GestureKind> kinds) {
    for (const GestureKind kind : kinds) {
      Gestures::Listen(kind, this, [this, kind](const Gesture& gesture) {
        const std::string picked = gesture.picked ? gesture.picked->name() : "-";
        Note(EnumName(kind) + " " + (gesture.direction == SwipeDirection::None ? picked : EnumName(gesture.direction)));
      });
    }
  }
  void CountTap(const Gesture&) { ++taps; }

  void OnPress(Vec2) override { Note("press"); }
  void OnDrag(Vec2) override { Note("drag"); }
  void OnClick() override { Note("click"); }
  void OnRelease(Vec2 point) override { Note(fmt::format("release {:.0f}", point.x)); }

  Notes notes;
  int taps = 0;
};
// Lets the scene text below create the component by its name.
REGISTER_COMPONENT(Onlooker);

class PointerTest : public EngineTest {
 protected:
  PointerTest() {
    Stage(R"(
objects:
  Apple: {at: [1, 0], Collider: {circle: 1.5}, Onlooker: {}}
  Bowl: {at: [5, 0], layer: 3, Collider: {box: 2}, Onlooker: {}}
  Director: {Onlooker: {}})");
    apple = Find<Onlooker>("Apple");
    bowl = Find<Onlooker>("Bowl");
    director = Find<Onlooker>("Director");
  }

  static Vec2 At(float x, float y) { return Camera::Main()->WorldToScreen({x, y}); }

  Handle<Onlooker> apple, bowl, director;
};

using enum GestureKind;

TEST_F(PointerTest, ALongWobblyPressIsATapAndSoIsOneWithinAFrame) {
  director->ListenTo({Start, Hold, End, GestureKind::Tap, Swipe, SwipeEnd});
  const auto expectTap = [&] {
    EXPECT_THAT(director->Take(), ElementsAre("Start Apple", "Hold Apple", "Tap Apple", "End Apple"));
    EXPECT_THAT(apple->Take(), ElementsAre("press", "drag", "click", "release 3"));
  };
  Press(At(2.4F, 0));
  // The apple reaches 1.5 from x = 1, so the press at 2.4 is on it and this point is not. The
  // small movement still leaves it a tap.
  DragTo(At(2.9F, 0.3F), 120);  // Off the apple by now.
  Release();
  expectTap();

  Find("Apple")->SetX(3);
  // Down and up arrive before a single step, and the handlers must still hear the complete
  // sequence.
  Input::Feed({PointerPhase::Down, At(3, 0)});
  Input::Feed({PointerPhase::Up, At(3, 0)});
  Step(2);
  expectTap();
}

TEST_F(PointerTest, ASwipeFollowsTheFingerAndEndsInTheDirectionItWentFarthest) {
  director->ListenTo({GestureKind::Tap, Swipe, SwipeEnd});
  Press(At(0, 0));
  DragTo(At(1, 0));
  DragTo(At(1, 4), 20);
  DragTo(At(1, -0.2F), 20);
  Release();
  // The swipe ends as Up because the finger got 4 units up, though it finished slightly below its
  // start.
  EXPECT_THAT(director->Take(), ElementsAre("Swipe Right", "Swipe Up", "Swipe Down", "SwipeEnd Up"));
  // The finger is back on the apple when it lifts, so the apple gets its click although no Tap was
  // reported.
  EXPECT_THAT(apple->Take(), ElementsAre("press", "drag", "click", "release 1"));
}

TEST_F(PointerTest, ATouchStaysWithWhatItPressedWhateverHandlersDo) {
  // The handler may change the gesture: the End goes by the new pick, while the apple, whose
  // collider is now off, still gets its drag and release.
  Gestures::Listen(Start, director.get(), [&](Gesture& gesture) {
    Find<Collider>("Apple")->SetEnabled(false);
    gesture.picked = director;
  });
  director->ListenTo({End});
  Press(At(1, 0));
  DragTo(At(5, 0));
  // Tells what lies under the finger now, which need not be what was pressed.
  EXPECT_EQ(Gestures::UnderFinger(), Find("Bowl"));
  Release();
  EXPECT_THAT(director->Take(), ElementsAre("End Director"));
  EXPECT_THAT(apple->Take(), ElementsAre("press", "drag", "release 5"));
  EXPECT_THAT(bowl->Take(), IsEmpty());

  Press(At(5, 0));
  Find("Bowl")->Destroy();
  DragTo(At(0, 0));
  Release();  // Nobody is left to tell, and nothing fails.
}

TEST_F(PointerTest, TheGateLimitsThePickAndShutsGesturesOut) {
  const Handle<GestureGate> gate = World::Create("Gate")->Add<GestureGate>();
  // Only the bowl is on layer 3, so a tap on the apple is reported with nothing picked.
  gate->layers = LayerMask::Only(3);
  director->ListenTo({Start, End});
  Tap(At(1, 0));
  Press(At(5, 0));
  // Shut during a touch, the gate swallows its End. The next touch starts while it is shut, so
  // opening it halfway through brings no End without a Start.
  gate->object().SetActive(false);
  Release();
  Press(At(5, 0));
  gate->object().SetActive(true);
  Release();
  EXPECT_THAT(director->Take(), ElementsAre("Start -", "End -", "Start Bowl"));
}

TEST_F(PointerTest, AHandlerIsCalledOnceAndOnlyWhileItsOwnerWantsIt) {
  // The apple is registered twice on purpose and must be called once.
  for (const auto& owner : {apple, apple, bowl, director}) {
    Gestures::Listen(GestureKind::Tap, owner.get(), &Onlooker::CountTap);
  }
  Tap({});
  bowl->SetEnabled(false);
  Gestures::ForgetAll(apple.get());
  director->Destroy();
  // Reaches nobody: one owner is disabled, one has withdrawn and one is destroyed. The bowl hears
  // the next tap again without a new registration.
  Tap({});
  bowl->SetEnabled(true);
  Tap({});
  EXPECT_EQ(apple->taps, 1);
  EXPECT_EQ(bowl->taps, 2);
}

TEST_F(PointerTest, ARestingFingerNeitherBlocksATouchNorBreaksOffADrag) {
  director->ListenTo({Start, End, GestureKind::Tap});
  Press(At(-8, -4), 1);
  // A second finger takes the pointer over, so the resting touch ends first and without a tap.
  Tap(At(5, 0));
  EXPECT_THAT(director->Take(), ElementsAre("Start -", "End -", "Start Bowl", "Tap Bowl", "End Bowl"));

  Press(At(1, 0));
  DragTo(At(2, 0));
  // This drag has already moved, so neither a new finger nor the lifting of the resting one may
  // take the pointer from it.
  Press(At(-7, -4), 2);
  Release(1);
  DragTo(At(5, 0));
  EXPECT_NEAR(Input::PointerInWorld().x, 5, 0.01);
  Release();
  EXPECT_THAT(director->Take(), ElementsAre("Start Apple", "End Apple"));
  EXPECT_THAT(apple->Take(), ElementsAre("press", "drag", "release 5"));

  // A palm that lands before the drag has got going loses the pointer again.
  Press(At(1, 0));
  Press(At(-8, -4), 1);
  DragTo(At(4, 0), 30);
  Release();
  // The palm ends the first press where it began, at 1, and the moving finger then presses the
  // apple afresh.
  EXPECT_THAT(apple->Take(), ElementsAre("press", "drag", "release 1", "press", "drag", "release 4"));
}

TEST_F(PointerTest, TheCrateIsDraggedToTheTableUnderAMovedCamera) {
  ASSERT_TRUE(LoadScene("Stowing"));
  // Changed after loading, so dragging must convert through the camera as it is now.
  Camera::Main()->size = 6;
  Camera::Main()->object().SetX(2);
  Press(At(-4, -4));
  DragTo(At(4, -3), 30);
  Release();
  EXPECT_NEAR(glm::distance(Vec2(Find("Cargo")->position()), Vec2(4, -3.5F)), 0, 0.01);
  EXPECT_EQ(Store::GetInt("stowed"), 1);
}

}  // namespace
