/*
 * Checks the life of objects and components, together with time, transforms, scene loading,
 * searches, the camera and events. Most order checks rest on one Diary service: Witness components
 * write each notice into it, and a test takes the lines out and compares them with the expected
 * sequence. Since taking empties the diary, each comparison covers just what happened since the
 * last one. Destruction and the first start wait for a step, while enabling is noticed at once.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/VisibilitySensor.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
  // Leaves the diary empty, so that a later check does not see the same lines again.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

/// Notes its notices, and misbehaves in the one that `trick` names.
struct Witness : Component {
  static void Describe(Schema<Witness>& schema) { schema.Field("trick", &Witness::trick); }

  void Note(const std::string& notice) {
    // Written before the tricks below, so a notice that throws, hides or leaves is still on
    // record.
    Service<Diary>().lines.push_back(object().name() + " " + notice);
    if (trick == "throw in " + notice) throw std::runtime_error("on purpose");
    if (trick == "hide in " + notice) object().SetActive(false);
    if (trick == "leave in " + notice) Destroy();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

  std::string trick;
};
REGISTER_COMPONENT(Witness);

struct EarlyBird : Witness {
  // Puts its creation ahead of components with the default order: Early is listed last in the
  // scene below, yet is created first.
  static void Describe(Schema<EarlyBird>& schema) { schema.Extends<Witness>().CreateOrder(-1); }
};
REGISTER_COMPONENT(EarlyBird);

struct Counter : Component {
  void OnUpdate() override { ++updates; }
  void OnPhysicsStep() override { physicsSeconds += Time::Delta(); }

  int updates = 0;
  float physicsSeconds = 0;
};

class ObjectTest : public EngineTest {
 protected:
  Diary& diary = Service<Diary>();
};

TEST_F(ObjectTest, NoticesComeInOrderAndAMisbehavingComponentHarmsNoOther) {
  ASSERT_TRUE(Stage(R"(
objects:
  Rude: {Witness: {trick: throw in create}}
  Shy: {Witness: {trick: hide in create}}
  Brief: {Witness: {trick: leave in create}}
  Early: {EarlyBird: {}})"));
  // Creation runs through all objects before any is enabled, and enabling before any start. Rude
  // goes on after its exception. Shy, hidden while created, gets neither enable nor start, and
  // Brief, never enabled, is destroyed without a disable.
  EXPECT_THAT(diary.Take(), ElementsAre("Early create", "Rude create", "Shy create", "Brief create", "Early enable",
                                        "Rude enable", "Early start", "Rude start", "Brief destroy"));
  EXPECT_EQ(Logged("on purpose"), 1);

  Find("Shy")->SetActive(true);
  EXPECT_THAT(diary.Take(), ElementsAre("Shy enable"));
  Find("Rude")->SetParent(Find("Shy"));
  // Takes effect only in the next step, so the handle to Rude, now a child of Shy, is still good
  // below. In that step Shy even gets its overdue start before both go, the parent first.
  Find("Shy")->Destroy();
  const Handle<Witness> rude = Find<Witness>("Rude");
  ASSERT_TRUE(rude);
  Step();
  EXPECT_THAT(diary.Take(), ElementsAre("Shy start", "Shy disable", "Shy destroy", "Rude disable", "Rude destroy"));
  EXPECT_FALSE(rude);
  EXPECT_THROW(rude->object(), std::logic_error);
}

TEST_F(ObjectTest, TimeScaleSlowsPhysicsAndDelaysButAPauseStopsFramesToo) {
  const Handle<Object> object = World::Create("A");
  const Handle<Counter> counter = object->Add<Counter>();
  // The delay counts scaled time: at half speed it takes two real seconds. The first second uses
  // up 0.5 of it, the pause nothing, and the last second the rest.
  object->Destroy(1);
  Time::SetScale(0.5F);
  StepSeconds(1);
  engine->SetPaused(true);
  StepSeconds(5);
  // Frames are not slowed by the scale: one second gives 60 updates, and the five paused ones add
  // none.
  EXPECT_EQ(counter->updates, 60);
  EXPECT_NEAR(counter->physicsSeconds, 0.5, 1e-4);
  engine->SetPaused(false);
  StepSeconds(1);
  EXPECT_FALSE(object);
}

TEST_F(ObjectTest, AHalfTurnMirrorsChildrenAndSurvivesReparentingExactly) {
  ASSERT_TRUE(Stage(R"(
objects:
  Ship: {at: [3, 1], facing: left, scale: 2, objects: {Mast: {at: [1, 1], turn: 30}}}
  Raft: {at: [-1, 0.3], turn: 17, scale: 0.7}
  Gull: {at: [5, 5]})"));
  // The half turn flips x and the scale doubles the offset: 3 - 2 * 1 = 1 and 1 + 2 * 1 = 3.
  EXPECT_EQ(Find("Mast")->position(), Vec3(1, 3, 0));
  EXPECT_EQ(Find("Mast")->angles(), Vec3(0, 180, 30));

  const Handle<Object> gull = Find("Gull");
  gull->ClearMoved();
  gull->SetParent(Find("Ship"));
  EXPECT_TRUE(gull->moved());
  // The gull stays at (5, 5) in the world, so its local place is (5 - 3) / -2 = -1 and (5 - 1) / 2
  // = 2. Turn and scale in the world are kept as well.
  EXPECT_EQ(gull->localPosition(), Vec3(-1, 2, 0));
  EXPECT_EQ(gull->angles(), Vec3(0));
  EXPECT_EQ(gull->localAngles(), Vec3(0, 180, 0));
  EXPECT_EQ(gull->scale(), Vec3(1));

  gull->SetParent(Find("Raft"), Keep::Local);
  gull->SetPosition(Vec3(0.123F, 4.567F, 0));
  // Compared without tolerance, though the raft's turn of 17 degrees and scale of 0.7 do not
  // convert there and back without rounding.
  EXPECT_EQ(gull->position(), Vec3(0.123F, 4.567F, 0));
  gull->ClearMoved();
  Find("Raft")->MoveBy({1, 0});
  EXPECT_TRUE(gull->moved());
  EXPECT_NEAR(gull->position().x, 1.123, 1e-4);
  // The gull is the raft's child, so this would close a circle.
  EXPECT_THROW(Find("Raft")->SetParent(gull), std::logic_error);
}

TEST_F(ObjectTest, ALoadIsSeenNearlyDoneBeforeTheNewSceneStirsAndCanBeHeld) {
  WriteContent("scenes/Next.yaml", "objects: {New: {Witness: {}}}");
  ASSERT_TRUE(Stage("objects: {Old: {Witness: {}}, Keeper: {}}"));
  Find("Keeper")->SurviveSceneLoads();
  World::ActiveSceneChanged().Add([&](const std::string& name) { diary.lines.push_back(name); });
  // Drops the notices of the staging, so that the checks below begin with the load.
  diary.Take();

  EXPECT_EQ(World::Load("Nowhere"), nullptr);
  // The file is called Next: the name is found whatever its case, and listeners are told the name
  // as the file has it.
  const auto load = World::Load("next");
  load->allowActivation = false;
  Step(5);
  EXPECT_GT(load->progress, 0.45);
  EXPECT_THAT(diary.Take(), IsEmpty());
  load->allowActivation = true;
  Step();
  EXPECT_THAT(diary.Take(), ElementsAre("Old disable", "Old destroy", "New create", "New enable", "Next", "New start"));
  EXPECT_TRUE(load->done);
  EXPECT_TRUE(World::Find("Keeper"));
}

TEST_F(ObjectTest, AnAddedSceneLeavesTheOthersOpenAndHandsBackWhenUnloaded) {
  WriteContent("scenes/Extra.yaml", "objects: {Guest: {}}");
  ASSERT_TRUE(Stage("objects: {Host: {}}"));
  World::Load("Extra", LoadMode::Add);
  Step(2);
  World::SetActiveScene(*World::FindScene("Extra"));
  // A new object belongs to the active scene, so this one goes when Extra is unloaded.
  const Handle<Object> made = World::Create("Made");
  ASSERT_TRUE(World::Find("Guest"));

  World::Unload("Extra");
  Step();
  EXPECT_FALSE(made);
  EXPECT_EQ(World::ActiveScene().name(), "Stage1");
  EXPECT_TRUE(World::Find("Host"));
  // The last open scene cannot be unloaded.
  EXPECT_EQ(World::Unload("Stage1"), nullptr);
}

TEST_F(ObjectTest, ASearchOfSeveralPathsTakesTheFirstFoundAndItsShallowestMatch) {
  ASSERT_TRUE(Stage("objects: {}"));
  const Handle<Object> deep = World::Create("Outer")->AddChild("Panel")->AddChild("Close");
  const Handle<Object> shallow = World::Create("Panel")->AddChild("Close");
  const Handle<Object> ad = World::Create("Ad");
  const Handle<Object> adClose = ad->AddChild("Close");
  ad->SetActive(false);
  const std::string_view paths[] = {"Ad/Close", "Panel/Close", "Outer"};

  // Ad/Close is passed over as inactive. Panel/Close also matches below Outer, and that one was
  // made first, so depth decides here and not age.
  EXPECT_EQ(World::FindFirst(paths).get(), shallow.get());
  EXPECT_EQ(World::Find("Panel/Close").get(), shallow.get());
  EXPECT_EQ(World::FindFirst(paths, Inactive::Include).get(), adClose.get());
  shallow->SetActive(false);
  EXPECT_EQ(World::FindFirst(paths).get(), deep.get());
  EXPECT_FALSE(World::FindFirst(std::span(paths).first(1)));
}

TEST_F(ObjectTest, TheCameraMapsTheScreenAndNoticesWhatComesIntoView) {
  ASSERT_TRUE(Stage("objects: {Camera: {at: [2, 1], Camera: {size: 4}}, Fish: {sprite: dot, at: [20, 0]}}"));
  // Size 4 is half the view's height, so 720 pixels show 8 units at 90 pixels each. Screen y grows
  // upward: the top edge lies at 1 + 4 = 5.
  EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld({640, 720}), Vec2(2, 5)), 1e-4);
  EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen({3, 0}), Vec2(730, 270)), 1e-3);

  int sightings = 0;
  Find("Fish")->Add<VisibilitySensor>()->becameVisible.Add([&] { ++sightings; });
  Step(2);
  EXPECT_EQ(sightings, 0);
  // The view ends at about 2 + 7.11 = 9.11, so the fish's middle is still outside. It is the
  // sprite's extent that comes into view.
  Find("Fish")->SetX(9.4F);
  Step(2);
  EXPECT_EQ(sightings, 1);
}

TEST_F(ObjectTest, AnEventSurvivesChangesAndFailuresWhileItIsRaised) {
  const Handle<Witness> gone = World::Create("Gone")->Add<Witness>();
  const Handle<Witness> dropped = World::Create("Dropped")->Add<Witness>();
  const Handle<Witness> late = World::Create("Late")->Add<Witness>();
  Event<const std::string&> event;
  event.Add({gone.get(), &Witness::Note});
  event.Add([&](const std::string&) {
    // Dropped stands later in the list and must not be called any more in this same raise, whereas
    // Late, added now, must wait for the next one.
    event.Remove({dropped.get(), &Witness::Note});
    event.Add({late.get(), &Witness::Note});
    throw std::runtime_error("on purpose");
  });
  event.Add({dropped.get(), &Witness::Note});
  gone->Destroy();
  Step();
  diary.Take();

  event.Raise("first");
  event.Raise("second");
  EXPECT_THAT(diary.Take(), ElementsAre("Late second"));
  EXPECT_EQ(Logged("on purpose"), 2);
}

}  // namespace
