/*
 * Checks hit testing, overlaps and moving bodies. Hit tests ask which colliders lie at a point and
 * in what order. Overlaps and bumps are found while the engine steps and are told to a recording
 * component, whose list of names gives both the count and the order. Scenes are written inline, so
 * each position and size a result depends on stands beside its check.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/tween/Motions.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

struct Feeler : Component, OverlapListener, BumpListener {
  Names Take() { return std::exchange(felt, {}); }

  void OnOverlap(Collider& other) override {
    // Written down before the reaction, which may destroy either side; nothing is touched after
    // it.
    felt.push_back(other.object().name());
    reaction(other);
  }
  void OnBump(Collider& other) override { felt.push_back("bump " + other.object().name()); }
  void OnBumpEnd(Collider& other) override { felt.push_back("leave " + other.object().name()); }

  Names felt;
  // Set by one test only, yet called unconditionally, so an empty callback must do nothing.
  Callback<Collider&> reaction;
};
REGISTER_COMPONENT(Feeler);

class PhysicsTest : public EngineTest {
 protected:
  static Names NamesAt(Vec2 point, LayerMask layers = {}) {
    Names names;
    // Keeps the order in which physics returns the colliders, which the tests compare.
    for (const Handle<Collider>& collider : Physics::AllAt(point, layers)) names.push_back(collider->object().name());
    return names;
  }
};

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
  const struct {
    std::string object;
    Vec2 inside, outside;
  } cases[] = {
      {"at: [3, 0], turn: 45, Collider: {box: [4, 1]}", {4, 1}, {4, -1}},
      {"facing: left, scale: 2, Collider: {circle: 1, offset: [2, 0]}", {-5.9F, 0}, {-5.5F, 1.5F}},
      {"facing: left, Collider: {polygon: [[0, 0], [2, 0], [0, 2]]}", {-0.9F, 0.9F}, {-1.1F, 1.1F}},
      {"Collider: {margin: 0.5}, objects: {A: {sprite: dot, at: [2, 0]}, B: {sprite: dot, active: false}}",
       {2.9F, 0.9F},
       {0.5F, 0}},
  };
  for (const auto& [object, inside, outside] : cases) {
    ASSERT_TRUE(Stage("objects: {Thing: {" + object + "}}"));
    EXPECT_TRUE(Physics::At(inside)) << object;
    EXPECT_FALSE(Physics::At(outside)) << object;
    EXPECT_TRUE(Find<Collider>("Thing")->Bounds().Contains(inside)) << object;

    const Handle<Object> copy = Find("Thing")->Clone();
    EXPECT_EQ(copy->Get<Collider>()->Bounds(), Find<Collider>("Thing")->Bounds()) << object;
    copy->SetLocalScale(0);
    // The copy lies on the original, but shrunk to nothing it can no longer be hit.
    EXPECT_EQ(Physics::AllAt(inside).size(), 1) << object;
  }
}

TEST_F(PhysicsTest, APointMeetsTheNearestFirstAndThenTheTopmost) {
  ASSERT_TRUE(Stage(R"(
objects:
  Near: {at: [0, 0, -1], sprite: dot, order: -9, layer: 4, Collider: {}}
  Layered: {sprite: dot, sortingLayer: Tumka, Collider: {}}
  Puppet: {order: 5, Collider: {}, objects: {head: {sprite: dot}}}
  Earlier: {sprite: dot, Collider: {}}
  Later: {sprite: dot, Collider: {}}
  Off: {sprite: dot, Collider: {enabled: false}}
  Hidden: {sprite: dot, active: false, Collider: {}})"));
  // Depth decides first, which puts Near ahead despite its order of -9, then the sorting layer,
  // then the order, and last the later of two equals. Puppet's picture belongs to a child and
  // still ranks by the parent's order.
  EXPECT_THAT(NamesAt({}), ElementsAre("Near", "Layered", "Puppet", "Later", "Earlier"));
  EXPECT_THAT(NamesAt({}, LayerMask::Only(4)), ElementsAre("Near"));
  EXPECT_EQ(Physics::At({}, LayerMask::Only(0)), Find<Collider>("Layered"));
}

TEST_F(PhysicsTest, APictureUnderThePointGoesBeforeTheHitAreaOfOneDrawnOverIt) {
  ASSERT_TRUE(Stage(R"(
objects:
  Back: {sprite: dot, Collider: {}}
  Front: {sprite: dot, at: [1.2, 0], order: 1, Collider: {margin: 0.5}})"));
  // This point is on Back's picture but only in Front's margin, so Back goes first despite its
  // lower order.
  EXPECT_THAT(NamesAt({0.4F, 0}), ElementsAre("Back", "Front"));
  EXPECT_THAT(NamesAt({0.8F, 0}), ElementsAre("Front"));
  Find("Back")->SetX(0.3F);
  // The point is now 0.42 from Back's centre and 0.48 from Front's, on both pictures, so the
  // drawing order decides.
  EXPECT_THAT(NamesAt({0.72F, 0}), ElementsAre("Front", "Back")) << "on both pictures, the one on top";
}

TEST_F(PhysicsTest, OffEveryPictureTheNearerHitAreaGoesFirst) {
  ASSERT_TRUE(Stage(R"(
objects:
  Back: {sprite: dot, Collider: {margin: 1.2}}
  Front: {sprite: dot, at: [3, 0], order: 1, Collider: {margin: 1.2}})"));
  // On neither picture: Back's centre is 1.4 away and Front's 1.6. At 1.6 the distances swap, and
  // so does the answer.
  EXPECT_THAT(NamesAt({1.4F, 0}), ElementsAre("Back", "Front")) << "though the other is drawn on top";
  EXPECT_THAT(NamesAt({1.6F, 0}), ElementsAre("Front", "Back"));
}

TEST_F(PhysicsTest, MistakesInTheDataAreLoud) {
  for (const auto& [components, complaint] : std::initializer_list<std::pair<std::string, std::string>>{
           {"Collider: {}", "no shape"},
           {"Collider: {box: 1, circle: 1}", "more than one"},
           {"Collider: {polygon: [[0, 0], [2, 0], [0.5, 0.5], [0, 2]]}", "no dent"},
           {"PhysicsBody: {mass: 0}", "mass above 0"}}) {
    // The result of staging is ignored, since these scenes are meant to be wrong and the log is
    // what counts.
    Stage("objects: {Thing: {" + components + "}}");
    EXPECT_EQ(Logged(complaint), 1) << components;
  }
}

TEST_F(PhysicsTest, AnOverlapIsToldOnceAndAgainAfterLeavingOrSwitchingOff) {
  ASSERT_TRUE(Stage(R"(
objects:
  Spoon: {at: [-4, 0], Collider: {circle: 0.5}, Feeler: {}}
  Pot: {Collider: {box: 2, meets: [0]}, Feeler: {}}
  Ghost: {at: [0.9, 0], layer: 2, Collider: {circle: 0.1}})"));
  const Handle<Feeler> spoon = Find<Feeler>("Spoon");
  // In, out and in again makes two overlaps. Staying inside for the rest of the wait adds none.
  for (const float x : {-1.F, -4.F, -1.F}) {
    Move(spoon, Vec2(x, 0), 2);
    StepSeconds(2.5);
  }
  EXPECT_THAT(spoon->Take(), ElementsAre("Pot", "Pot"));
  // Ghost lies inside the pot, but on layer 2, which the pot does not meet, so it is missing here.
  EXPECT_THAT(Find<Feeler>("Pot")->Take(), ElementsAre("Spoon", "Spoon"));

  // Nothing has moved, yet switching the pot off and on makes the overlap new.
  Find("Pot")->SetActive(false);
  Find("Pot")->SetActive(true);
  Step(10);
  EXPECT_THAT(spoon->Take(), ElementsAre("Pot"));
}

TEST_F(PhysicsTest, AHookMeetsAThinLineOnceAtAnySpeedButNotWhenItIsPutAcross) {
  ASSERT_TRUE(Stage(R"(
objects:
  Hook: {at: [0, 4], Collider: {box: [0.1, 0.2]}, Feeler: {}}
  Water: {Collider: {box: [20, 0.01]}})"));
  const Handle<Feeler> hook = Find<Feeler>("Hook");
  float y = 4;
  for (const float seconds : {0.2F, 0.31F, 0.525F, 1.F, 9.F}) {
    Move(hook, Vec2(1, y = -y), seconds);
    StepUntil([&] {
      // Turned in every frame, so that a change of angle neither breaks the path nor repeats the
      // overlap.
      hook->object().TurnBy({0, 0, 1});
      return hook->object().position().y == y;
    });
    EXPECT_THAT(hook->Take(), ElementsAre("Water")) << seconds;
  }
  // Placed on the other side in one go, which does not count as passing through the line.
  hook->object().SetY(-y);
  Step(5);
  EXPECT_THAT(hook->Take(), IsEmpty());
}

TEST_F(PhysicsTest, AListenerMaySwitchOffOrDestroyEitherSide) {
  const Callback<Collider&> reactions[] = {
      [](Collider&) { Find<Collider>("Hook")->SetEnabled(false); },
      [](Collider&) { Find("Hook")->Destroy(); },
      [](Collider& other) { other.object().parent()->SetActive(false); },
  };
  for (const auto& reaction : reactions) {
    ASSERT_TRUE(Stage(R"(
objects:
  Hook: {at: [0, 9], Collider: {circle: 1}, Feeler: {}}
  Shoal: {objects: {Cod: {Collider: {circle: 1}}, Eel: {Collider: {circle: 1}}}})"));
    int bites = 0;
    Find<Feeler>("Hook")->reaction = [&](Collider& other) {
      ++bites;
      reaction(other);
    };
    Find("Hook")->SetY(0);
    Step(5);
    // The hook lands on Cod and Eel in the same step. Each reaction disables a side of both pairs,
    // so the second overlap, though already found, must not be told.
    EXPECT_EQ(bites, 1);
  }
}

TEST_F(PhysicsTest, ABodyJumpsByItsMassAndLandsWithABump) {
  ASSERT_TRUE(Stage(R"(
objects:
  Floor: {at: [0, -1], Collider: {box: [20, 1], solid: true}}
  Runner: {at: [0, 1], PhysicsBody: {mass: 2, upright: true}, Collider: {circle: 0.5, solid: true}, Feeler: {}})"));
  const Handle<PhysicsBody> body = Find<PhysicsBody>("Runner");
  const auto height = [&] { return body->object().position().y; };
  StepSeconds(2);
  // The floor's top is at -0.5 and the circle's radius is 0.5, so the body rests at 0.
  EXPECT_NEAR(height(), 0, 0.02);

  body->ApplyImpulse({0, 7});
  body->ApplyForce({0, 500});
  StepUntil([&] { return body->velocity.y <= 0; });
  // The impulse gives 7 / 2 = 3.5. The force acts for one physics step of 0.02 seconds and adds
  // 500 * 0.02 / 2 = 5. A start at 8.5 rises about 3.68.
  EXPECT_NEAR(height(), 8.5 * 8.5 / (2 * 9.81), 0.1);

  body->SetKind(BodyKind::Kinematic);
  // A kinematic body ignores the impulse and gravity. It must not store the impulse either, or the
  // body would move off once it is dynamic again without gravity.
  body->ApplyImpulse({0, 7});
  body->object().SetY(2);
  StepSeconds(1);
  EXPECT_EQ(height(), 2);
  body->SetKind(BodyKind::Dynamic);
  body->gravityScale = 0;
  StepSeconds(1);
  EXPECT_EQ(height(), 2);
  body->gravityScale = 1;
  StepSeconds(2);
  EXPECT_THAT(Find<Feeler>("Runner")->Take(), ElementsAre("bump Floor", "leave Floor", "bump Floor"));

  // The body is lying on the floor at this moment, so the change of layers has to end an existing
  // contact and let it fall.
  Find<Collider>("Floor")->meets = LayerMask::Only(0);
  body->object().SetLayer(9);
  StepSeconds(1);
  EXPECT_LT(height(), -3);
}

TEST_F(PhysicsTest, ThingsPileUpAndSurviveBeingShrunkOrDestroyed) {
  ASSERT_TRUE(LoadScene("Tumbling"));
  StepSeconds(5);
  const Handle<Collider> base = Find<Collider>("Base"), top = Find<Collider>("Top");
  EXPECT_NEAR(base->Bounds().min.y, -4.5, 0.03);
  EXPECT_NEAR(top->Bounds().min.y, base->Bounds().max.y, 0.03);
  // A tilted box would have taller bounds, so the height also shows that it lies flat.
  EXPECT_NEAR(top->Bounds().size().y, top->box.y * 0.7, 0.02) << "mirrored, it still settles flat";

  Tap(Camera::Main()->WorldToScreen(top->Bounds().centre()));
  StepSeconds(0.5);
  EXPECT_GT(top->Bounds().min.y, base->Bounds().max.y + 1);

  base->object().Destroy();
  // Removes the body alone and leaves its object, while other things may still be touching it.
  Find("Ring")->Get<PhysicsBody>()->Destroy();
  StepSeconds(3);
  EXPECT_NEAR(top->Bounds().min.y, -4.5, 0.03);
  // A height of zero leaves no area to collide with; the steps only have to run through.
  top->object().SetLocalScale(Vec2(1, 0));
  Step(5);
}

}  // namespace
