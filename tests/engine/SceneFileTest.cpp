/*
 * Builds scenes from YAML text and checks the resulting objects, or the one logged message that a
 * mistake must give. Most tests write templates with WriteContent, open a scene through Stage or
 * LoadScene, then look objects up by path and read the fields of their Pie. The Pie has a field of
 * each kind that the tests need: an enum, a number, a list of structures, handles to objects and
 * components, and an action. Tests of reading ahead and of keeping templates put a counting file
 * system beneath the engine and restart it, so that its reads go through the counter.
 */
#include <mutex>

#include <fmt/format.h>

#include "engine/device/FileSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/resources/Content.h"
#include "engine/scene/Action.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;

enum class Flavour { Apple, Plum };

struct Slice {
  static void Describe(Schema<Slice>& schema) { schema.Field("plate", &Slice::plate).Field("size", &Slice::size); }

  Handle<Object> plate;
  float size = 1;
};

struct Pie : Component {
  // Optional() belongs to the field just before it, "dish". A director's Pie is refused without
  // "other" but accepted without "dish", which the tests of directors below rely on.
  static void Describe(Schema<Pie>& schema) {
    schema.Field("flavour", &Pie::flavour)
        .Field("bites", &Pie::bites)
        .Field("slices", &Pie::slices)
        .Field("other", &Pie::other)
        .Field("dish", &Pie::dish)
        .Optional()
        .Field("whenEaten", &Pie::whenEaten)
        .Operation("Bite", &Pie::Bite);
  }
  void Bite(int count) { bites += count; }
  // Keeps what bites was at creation. The initial -1 tells "never created" from a count, so a test
  // can prove that the written or cloned values were in place before this ran.
  void OnCreate() override { bitesAtCreate = bites; }

  Flavour flavour = Flavour::Apple;
  int bites = 0, bitesAtCreate = -1;
  std::vector<Slice> slices;
  Handle<Pie> other;
  Handle<Object> dish;
  Action whenEaten;
};
REGISTER_COMPONENT(Pie);

class SceneFileTest : public EngineTest {
 protected:
  SceneFileTest() {
    // The slice names its Plate and the action names its operation by text alone, so each use of
    // the template has to find its own. The tests count on these numbers: the plate at (1, 2), one
    // bite, and two more for each call of whenEaten.
    WriteContent("kit/table.yaml", R"(
order: 10
objects:
  Plate: {at: [1, 2]}
  Pie:
    Pie: {bites: 1, slices: [{plate: Plate, size: 2}], whenEaten: Bite(2)})");
  }

  /// Templates that each use the next ten times: a million objects.
  void WriteFanOut() const {
    for (int level = 1; level <= 6; ++level) {
      std::string objects = "objects:\n";
      for (char name = 'A'; name <= 'J'; ++name) {
        // Levels 1 to 5 hold ten uses of the next file and level 6 holds ten empty objects, which
        // ends the chain: 10 to the power of 6 objects from six small files.
        objects +=
            level < 6 ? fmt::format("  {}: {{use: kit/fan{}}}\n", name, level + 1) : fmt::format("  {}: {{}}\n", name);
      }
      WriteContent(fmt::format("kit/fan{}.yaml", level), objects);
    }
  }
};

TEST_F(SceneFileTest, EachInstanceOfATemplateHasItsOwnReferencesAndOnlyTheWrittenDifferences) {
  // Left is written before Right, which is its parent, and PLUM is matched to Flavour::Plum
  // despite its capitals. The entry "Left/Pie" changes a part of the template from outside it, and
  // only in Left.
  ASSERT_TRUE(Stage(R"(
objects:
  Camera: {at: [3, 0]}
  Left: {use: kit/table, parent: Right, facing: left}
  Right: {use: kit/table, at: [5, 0]}
  Left/Pie:
    Pie: {flavour: PLUM, other: Right/Pie})"));

  const Handle<Pie> left = Find<Pie>("Left/Pie");
  EXPECT_EQ(left->flavour, Flavour::Plum);
  // The entry for Left/Pie does not mention bites, so the template's 1 must still be there, and
  // already at creation.
  EXPECT_EQ(left->bitesAtCreate, 1);
  EXPECT_EQ(left->other->flavour, Flavour::Apple);
  // Left stands on Right at x = 5 and faces left, so its plate's offset of 1 is mirrored: 5 - 1 =
  // 4. Right's own plate is at 5 + 1 = 6.
  EXPECT_EQ(left->slices.at(0).plate->position(), Vec3(4, 2, 0));
  EXPECT_EQ(left->other->slices.at(0).plate->position(), Vec3(6, 2, 0));
  // The scene gives the camera only x and y; its depth of -10 comes from the loader.
  EXPECT_EQ(Camera::Main()->object().position(), Vec3(3, 0, -10));
}

TEST_F(SceneFileTest, AClonePointsAtItsOwnPartsAndKeepsOutsideReferences) {
  ASSERT_TRUE(Stage("objects: {Table: {use: kit/table}, Table/Pie: {Pie: {other: Spare}}, Spare: {Pie: {}}}"));
  // Changed after loading, so that a clone made from the file, with 1 bite, could be told from one
  // made from the living object, with 5.
  Find<Pie>("Table/Pie")->bites = 5;

  const Handle<Object> clone = Find("Table")->Clone();
  const Handle<Pie> pie = clone->GetBeneath<Pie>();
  // The action must be bound to the clone's own Pie: 5 + 2 = 7 there, while the original stays at
  // 5.
  pie->whenEaten();

  EXPECT_EQ(pie->bitesAtCreate, 5);
  EXPECT_EQ(pie->bites, 7);
  EXPECT_EQ(Find<Pie>("Table/Pie")->bites, 5);
  // The plate lies within the cloned tree, so the handle moves to the clone's plate. Spare lies
  // outside it, so that handle stays as it was.
  EXPECT_EQ(pie->slices.at(0).plate, clone->Find("Plate"));
  EXPECT_EQ(pie->other, Find<Pie>("Spare"));
}

/// Each list holds the one before ten times: a few hundred bytes that would make ten million values.
std::string AliasesOfAliases() {
  std::string lists = "objects: {L0: &l0 [x, x, x, x, x, x, x, x, x, x]";
  for (int level = 1; level < 7; ++level) {
    lists += fmt::format(", L{}: &l{} [", level, level);
    for (int item = 0; item < 10; ++item) lists += fmt::format("{}*l{}", item > 0 ? ", " : "", level - 1);
    lists += "]";
  }
  return lists + "}";
}

TEST_F(SceneFileTest, AParentIsTheShallowestOfItsNameHoweverManyShareIt) {
  // Each table brings a Plate of its own one level down, at (1, 2). The Cup must still go to the
  // Plate at the top, at (0, 7), whether it has two rivals or twenty.
  for (const int tables : {2, 20}) {
    std::string yaml = "objects:\n  Plate: {at: [0, 7]}\n  Cup: {parent: Plate}\n";
    for (int table = 0; table < tables; ++table) yaml += fmt::format("  Table{}: {{use: kit/table}}\n", table);
    ASSERT_TRUE(Stage(yaml)) << tables;
    EXPECT_EQ(Find("Cup")->position(), Vec3(0, 7, 0)) << tables;
  }
}

TEST_F(SceneFileTest, AMistakeIsReportedWithItsLineAndLeavesTheOpenSceneAlone) {
  WriteContent("kit/loop.yaml", "\n\n\nuse: kit/loop");
  WriteFanOut();
  const std::pair<std::string, std::string> mistakes[] = {
      {"Cake: {}", ":4: unknown component or key 'Cake'"},
      {"Pie: {bitez: 1}", ":4: unknown field 'bitez'"},
      {"Pie: {bites: many}", ":4: expected a whole number"},
      {"Pie: {flavour: fish}", ":4: 'fish' is no"},
      {"Pie: {other: Nobody}", ":4: no object is named 'Nobody'"},
      {"Pie: {other: Camera}", ":4: 'Camera' has no"},
      {"Pie: {whenEaten: Camera.Bite(1)}", ":4: 'Camera' has no operation 'Bite'"},
      {"Pie: {whenEaten: Bite}", ":4: Bite takes an argument"},
      {"Pie: {bites: 1, bites: 2}", ":4: 'bites' is written twice"},
      {"sprite: props/unicorn", ":4: no sprite 'props/unicorn'"},
      {"use: kit/nothing", ":4: no template 'kit/nothing'"},
      {"use: kit/loop", "kit/loop.yaml:4: 'kit/loop' uses itself"},
      {AliasesOfAliases(), ":4: the file makes more than"},
      {"use: kit/fan1", "kit/fan6.yaml:10: 'Stage"},
      {"parent: Thing", ":4: 'Thing' would be beneath itself"},
      {"objects: {A: {use: kit/table}, B: {use: kit/table}, ./Plate: {}}", ":4: './Plate' names several"},
      {"Pie: {other: Pie}\n    objects: {A: {use: kit/table}, B: {use: kit/table}}", ":4: 'Pie' names several"},
      {"at: [1, 2, 3, 4]", ":4: expected [x, y]"},
      {"color: #ffffff\n    sortingLayer: Top", ":5: 'Top' is no SortingLayer"},
      {"at: [1, 2}", ":4: "},
      {"Animator: {clips: {a: {length: 1, keys: {nose: {x: 1}}}}}", ":4: 'Thing' has no piece 'nose'"},
      {"Animator: {clips: {a: {loop: true}}}", ":4: 'length' is missing"},
      {"Animator: {any: {Go: away}}", ":4: no state 'away'"},
      {"Animator: {states: {a: {on: {not: a}}}}", ":4: 'not' is no parameter's name in the condition 'not'"},
      {"Animator: {states: {a: {on: {Go and and: a}}}}", ":4: 'and' is no parameter's name"},
      {"Animator: {states: {a: {on: {trigger: a}}}}", ":4: 'trigger' is no parameter's name"},
      {"Animator: {states: {a: {on: {'= = and not': a}}}}", ":4: '= =' is no parameter's name"},
      {"Animator: {states: {a: {on: {Mood >: a}}}}", ":4: expected a number, not ''"},
      {"Camera: {size: -1}", ":4: a camera's size is half its view's height, above 0"},
      {"Camera: {size: 0}", ":4: a camera's size"},
      {"tag: \"caf\xc3\"", ":4: the text is not valid UTF-8"},
      {"tag: \"\xed\xa0\x80\"", ":4: the text is not valid UTF-8"},
      {"tag: \"\xc0\xaf\"", ":4: the text is not valid UTF-8"},
  };
  // Opened first, so that there is a scene to lose: a failed Stage must leave it in place, as the
  // check after the loop shows.
  ASSERT_TRUE(Stage("objects: {Survivor: {}}"));
  for (const auto& [line, message] : mistakes) {
    EXPECT_FALSE(Stage("\nobjects:\n  Thing:\n    " + line)) << line;
    // Exactly one line must match. The count starts anew for each entry although many messages
    // share the same beginning, so Logged must not count lines of earlier passes.
    EXPECT_EQ(Logged(message), 1) << line;
  }
  EXPECT_TRUE(World::Find("Survivor"));
}

TEST_F(SceneFileTest, AnEmptySceneOneWithoutItsCameraAndADirectorWithoutItsPartsAreMistakes) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"", ".yaml:1: the scene is empty"},
      {"# to be written\n\n", ".yaml:1: the scene is empty"},
      {"\nobjects: ~", ".yaml:2: the scene's objects are missing beneath 'objects'"},
      {"objects: {A: {}}\n---\nobjects: {B: {}}", ".yaml:2: a second document begins; a file holds only one"},
      {"objects: {A: {}}\n...\nobjects: {B: {}}", ".yaml:3: a second document begins"},
      {"---\nobjects: {A: {}}\n--- # the rest\n", ".yaml:3: a second document begins"},
      {"objects:\n, A", ".yaml:2: end of map not found"},
      {", A {B: 1}", ".yaml:1: the scene is empty"},
      {"objects:\n  Camera: {Camera: ~}", ".yaml:1: the scene's camera, 'Camera', must stay active, tagged MainCamera"},
      {"objects:\n  Camera: {active: false}", ".yaml:1: the scene's camera, 'Camera', must stay active"},
      {"objects:\n  Camera: {tag: Untagged}\n  Other: {Camera: {}}", ".yaml:1: the scene's camera, 'Camera', must"},
      {"objects:\n  Director:\n    Pie: {bites: 1}", ".yaml:3: 'other' is missing: the director's 'other' must name"},
      {"objects:\n  Director:\n    Pie:\n      other: ~", ".yaml:4: the director's 'other' must name an object"},
  };
  for (const auto& [yaml, message] : mistakes) {
    EXPECT_FALSE(Stage(yaml)) << yaml;
    EXPECT_EQ(Logged(message), 1) << yaml;
  }
  // The counterpart of the two refused directors: once "other" names an object that has a Pie, the
  // scene opens, though "dish" is left out.
  EXPECT_TRUE(Stage("objects:\n  Director:\n    Pie: {other: Spare}\n  Spare: {Pie: {}}"));
  // A camera may follow what it shows.
  EXPECT_TRUE(Stage("objects:\n  Ship: {}\n  Camera: {parent: Ship}"));
  // Only a mark at the start of a line parts documents.
  EXPECT_TRUE(Stage("--- # the deck\nobjects:\n  Sign: {tag: \"---\"}\n  Note:\n    tag: |\n      ---\n...\n"));
}

TEST_F(SceneFileTest, AScenesFilesReadAheadAreTheOnesItIsBuiltFromAndTheirMistakesAreReported) {
  WriteContent("scenes/Ahead.yaml", "objects: {Table: {use: kit/table}}");
  WriteContent("scenes/Broken.yaml", "objects: {Thing: {use: kit/broken}}");
  WriteContent("kit/broken.yaml", "\n\nPie: {bites: 1");

  World::Foresee("Ahead");
  Content::Yaml("scenes/Ahead.yaml");  // Waits until the files that it names are read.
  // Changes the template after it was read ahead. The scene must still be built with 1 bite, which
  // proves that LoadScene uses what was read and does not go to the disk again.
  WriteContent("kit/table.yaml", "objects: {Pie: {Pie: {bites: 9}}}");
  ASSERT_TRUE(LoadScene("Ahead"));
  EXPECT_EQ(Find<Pie>("Table/Pie")->bites, 1);

  // The map in kit/broken.yaml is left open on its third line. Reading ahead meets this first, yet
  // the mistake must be logged once, with its file and line, and the scene refused.
  World::Foresee("Broken");
  EXPECT_FALSE(LoadScene("Broken"));
  EXPECT_EQ(Logged("kit/broken.yaml:3:"), 1);
}

/// Counts the reads of each file, from any thread.
class CountingFiles : public FileSystem {
 public:
  explicit CountingFiles(FileSystem& files) : files_(files) {}

  int Reads(std::string_view file) {
    const std::scoped_lock lock(mutex_);
    // Compares only the end of the path, as the engine may put the content's folder in front of
    // the name that a test gives.
    return static_cast<int>(
        std::ranges::count_if(reads_, [&](const std::string& path) { return path.ends_with(file); }));
  }

  bool Exists(const std::string& path) override { return files_.Exists(path); }
  std::optional<std::string> Read(const std::string& path) override {
    // The lock is held during the read itself as well, so reads from several threads go one after
    // another.
    const std::scoped_lock lock(mutex_);
    reads_.push_back(path);
    return files_.Read(path);
  }
  std::vector<std::string> List(const std::string& folder) override { return files_.List(folder); }
  void Write(const std::string& path, std::string_view bytes) override { files_.Write(path, bytes); }
  void Rename(const std::string& from, const std::string& to) override { files_.Rename(from, to); }
  void Remove(const std::string& path) override { files_.Remove(path); }

 private:
  // Not owned: the wrapped files must outlive this object.
  FileSystem& files_;
  // Guards reads_, which the engine's threads extend while a test counts.
  std::mutex mutex_;
  std::vector<std::string> reads_;
};

/// A game whose reads of its files are counted.
class CountedReadsTest : public SceneFileTest {
 protected:
  CountedReadsTest() {
    // The base class has already started an engine on the plain files. The restart replaces it
    // with one that reads through the counter.
    disk = &counting;
    Restart();
  }
  ~CountedReadsTest() override {
    engine.reset();  // Before the counting goes, as its threads may still read.
    // The counter is destroyed before the base class is, so disk must not go on pointing at it.
    disk = &files;
  }

  CountingFiles counting{files};
};

TEST_F(CountedReadsTest, WhatTheGameHoldsIsNotReadAheadAgainButWhatItNamesIsOnce) {
  WriteContent("kit/table.yaml", "objects: {Pie: {use: kit/pie}}");
  WriteContent("kit/pie.yaml", "Pie: {bites: 1}");
  WriteContent("scenes/First.yaml", "objects: {Table: {use: kit/table}}");
  WriteContent("scenes/Second.yaml", "objects: {Table: {use: kit/table}, Chair: {use: kit/chair}}");
  WriteContent("kit/chair.yaml", "Pie: {bites: 2}");
  // Loading First brings in kit/table and, through it, kit/pie. Second needs only kit/chair in
  // addition, so that is all there is left to read ahead.
  ASSERT_TRUE(LoadScene("First"));

  // Foreseen again while it is under way, as a first scene is by the start-up and by its change of scene.
  World::Foresee("Second");
  World::Foresee("Second");
  ASSERT_TRUE(LoadScene("Second"));
  EXPECT_EQ(counting.Reads("kit/table.yaml"), 1);
  EXPECT_EQ(counting.Reads("kit/chair.yaml"), 1);
  EXPECT_EQ(Find<Pie>("Chair")->bites, 2);
}

TEST_F(CountedReadsTest, ATemplateIsKeptWhileOneOfTheLastTwoScenesUsesItAndReadAgainAfterTwoThatDoNot) {
  WriteContent("kit/table.yaml", "Pie: {bites: 1}");
  WriteContent("kit/chair.yaml", "Pie: {bites: 2}");
  WriteContent("scenes/Kitchen.yaml", "objects: {Table: {use: kit/table}}");
  WriteContent("scenes/Hall.yaml", "objects: {Table: {use: kit/table}, Chair: {use: kit/chair}}");
  WriteContent("scenes/Porch.yaml", "objects: {Chair: {use: kit/chair}}");
  // The table is read for the first Kitchen and survives the single Porch after it. Two Porches in
  // a row drop it, so Hall reads it a second time. The chair is absent from no more than one scene
  // in a row after its first read, so one read is enough.
  for (const char* scene : {"Kitchen", "Porch", "Kitchen", "Porch", "Porch", "Hall"}) ASSERT_TRUE(LoadScene(scene));
  EXPECT_EQ(counting.Reads("kit/chair.yaml"), 1);
  EXPECT_EQ(counting.Reads("kit/table.yaml"), 2);
  EXPECT_EQ(Find<Pie>("Table")->bites, 1);
}

TEST_F(SceneFileTest, AScenesOwnFileIsReadAnewEachTimeItIsOpened) {
  // The second pass rewrites the file under the same name without a restart. Had the scene been
  // kept like a template, it would still show 1 bite.
  for (const int bites : {1, 2}) {
    WriteContent("scenes/Again.yaml", fmt::format("objects: {{Pie: {{Pie: {{bites: {}}}}}}}", bites));
    ASSERT_TRUE(LoadScene("Again"));
    EXPECT_EQ(Find<Pie>("Pie")->bites, bites);
  }
}

TEST_F(SceneFileTest, SpritesAreDrawnByLayerThenOrderThenDepthThenTree) {
  // The red of each colour is the sprite's expected place. A has the lowest order but comes last,
  // as its layer counts first. C writes no order yet comes after G, E and F, so the 3 of its
  // parent B reaches it. G is written after E and F but is drawn before them because it is farther
  // away. The last two must not be drawn at all.
  ASSERT_TRUE(Stage(R"(
objects:
  A: {sprite: dot, color: "#060000", sortingLayer: Tumka, order: -5}
  B:
    order: 3
    objects:
      C: {sprite: dot, color: "#050000"}
      D: {sprite: dot, color: "#010000", order: -4}
  Turning:
    turn: [0, 60, 0]
    objects:
      E: {sprite: dot, color: "#030000", at: [1, 0]}
      F: {sprite: dot, color: "#040000", at: [-1, 0]}
  G: {sprite: dot, color: "#020000", at: [0, 0, 50]}
  OffScreen: {sprite: dot, at: [40, 0]}
  Hidden: {sprite: dot, active: false})"));
  engine->Draw();

  std::vector<int> reds;
  // A sprite takes six vertices, so the first of each six gives its colour.
  for (std::size_t index = 0; index < graphics.vertices.size(); index += 6) {
    reds.push_back(graphics.vertices[index].color.r);
  }
  EXPECT_THAT(reds, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(SceneFileTest, NoPathLeadsOutOfTheContent) {
  data.Write("secret.txt", "x");
  // Takes the last name in the data folder's path, so a folder /tmp/d1 gives "../d1/secret.txt".
  // The file was just written, so an empty result shows that the path was refused, provided that
  // the two folders lie side by side.
  EXPECT_FALSE(Content::Read("../" + data.path().substr(data.path().rfind('/') + 1) + "/secret.txt"));
}

TEST_F(SceneFileTest, EverySetAndPuppetCanBeMade) {
  int made = 0;
  for (const char* folder : {"sets", "cast"}) {
    for (const std::string& file : Content::List(folder)) {
      // Takes only the files directly in the folder: "sets/a.yaml" has one slash, while
      // "sets/parts/b.yaml" has two and is passed over.
      if (!file.ends_with(".yaml") || std::ranges::count(file, '/') > 1) continue;
      Guard([&] { Template::Find(file.substr(0, file.rfind('.'))).Instantiate(); });
      ++made;
    }
  }
  StepSeconds(1);
  // Without this, two empty lists would let the test pass with nothing made.
  EXPECT_GT(made, 0);
}

}  // namespace
