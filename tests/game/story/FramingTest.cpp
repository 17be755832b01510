#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"
#include "tests/support/GameTest.h"

namespace {

struct Spoken {
  std::string line, speaker;
};

/// A scene, the lines whose speakers must be whole as they finish them, and those who must never stand cut by the
/// edge or under the pause button while the camera holds still.
struct Staging {
  std::string scene, next;
  std::vector<Spoken> lines;
  std::vector<std::string> figures;
};

/// What went wrong, once for each line or figure and fault, with the moment that it was first seen.
class Faults {
 public:
  void Note(const std::string& what, double seconds) {
    if (seen_.insert(what).second) text_ += fmt::format("\n  {} at {:.2f} s", what, seconds);
  }
  const std::string& text() const { return text_; }

 private:
  std::set<std::string> seen_;
  std::string text_;
};

class FramingTest : public GameTest {
 protected:
  /// Plays the scene through, watching every frame, and tells what was wrong.
  std::string Play(const Staging& staging);

  /// A ghost's light may fade out past the edge; the ghost himself may not.
  static void ExpectFigureWhole(const std::string& path) {
    if (!World::Find(path + "/glow")) return ExpectWholeInView(Find(path));
    for (const char* part : {"/body", "/legs"}) ExpectWholeInView(Find(path + part));
  }
};

std::string FramingTest::Play(const Staging& staging) {
  const double start = Time::Now();
  Faults faults;
  std::map<std::string, bool> wholeWhileSaying;
  Vec3 pose = Handle<Object>(Camera::Main())->position();
  float size = Camera::Main()->size;
  while (World::ActiveScene().name() == staging.scene && Time::Now() - start < 90) {
    Step();
    const double now = Time::Now() - start;
    for (const Spoken& spoken : staging.lines) {
      const bool saying = AudioControllerBase::IsSoundPlaying(spoken.line);
      const auto was = wholeWhileSaying.find(spoken.line);
      if (saying) {
        const auto speaker = World::Find(spoken.speaker);
        wholeWhileSaying[spoken.line] = speaker && HowShown(speaker) == Shown::Whole;
      } else if (was != wholeWhileSaying.end()) {
        if (!was->second) faults.Note(spoken.speaker + " is not whole as " + spoken.line + " ends", now);
        wholeWhileSaying.erase(was);
      }
    }

    const auto camera = Camera::Main();
    const bool still = Handle<Object>(camera)->position() == pose && camera->size == size;
    pose = Handle<Object>(camera)->position();
    size = camera->size;
    if (!still) continue;
    for (const std::string& name : staging.figures) {
      const auto figure = World::Find(name, Inactive::Include);
      if (!figure) faults.Note(name + " is not in the scene", now);
      if (!figure || !figure->active()) continue;
      if (HowShown(figure) == Shown::Cut) faults.Note(name + " is cut by the edge", now);
      if (UnderThePauseButton(figure)) faults.Note(name + " is under the pause button", now);
    }
  }
  EXPECT_EQ(World::ActiveScene().name(), staging.next);
  return faults.text();
}

TEST_F(FramingTest, SpeakersAreWholeAndNobodyIsCutOrUnderThePauseButtonOnEveryScreen) {
  const std::vector<std::string> crew{"Tumka", "Bosun", "CabinBoy", "Helmsman", "Mary", "Pig", "Giraffe", "Lion"};
  std::vector<std::string> crewAndCat = crew, crewAndWhale = crew;
  crewAndCat.push_back("Cat");
  crewAndWhale.push_back("Whale");
  const std::vector<std::string> ghostCrew{"Tumka", "Bosun", "CabinBoy", "Helmsman"};
  const std::vector<Staging> stagings{
      // The ghost crew's deck, by day and by night; in the first meeting the helmsman speaks first the second time.
      {"Scene48",
       "Scene49",
       {{"sr1-1", "Bosun"},
        {"sr2-1", "CabinBoy"},
        {"sr3-1", "Helmsman"},
        {"tb-126", "Tumka"},
        {"tb-127", "Tumka"},
        {"sr1-2", "Helmsman"},
        {"sr2-2", "CabinBoy"},
        {"sr3-2", "Bosun"},
        {"tb-129", "Tumka"}},
       ghostCrew},
      {"Scene50", "Scene51", {{"tb-131", "Tumka"}}, ghostCrew},
      {"Scene54", "MapScene", {{"tb-132", "Tumka"}}, ghostCrew},
      {"Scene56",
       "Scene57",
       {{"tb-133", "Tumka"}, {"sr1-4", "Bosun"}, {"sr2-4", "CabinBoy"}, {"sr3-4", "Helmsman"}},
       ghostCrew},
      {"Scene70",
       "Scene71",
       {{"tb-146", "Tumka"},
        {"tb-147", "Tumka"},
        {"tb-148", "Tumka"},
        {"sr1-5", "Bosun"},
        {"sr2-5", "CabinBoy"},
        {"sr3-5", "Helmsman"},
        {"tb-149", "Tumka"}},
       ghostCrew},
      {"Scene73",
       "Scene74",
       {{"sr1-6", "Bosun"}, {"sr2-6", "CabinBoy"}, {"sr3-6", "Helmsman"}, {"tb-151", "Tumka"}},
       ghostCrew},
      {"Scene79", "Scene80", {{"tb-155", "Tumka"}, {"tb-156", "Tumka"}}, ghostCrew},
      {"Scene81",
       "MapScene",
       {{"tb-157", "Tumka"},
        {"tb-158", "Tumka"},
        {"tb-159", "Tumka"},
        {"tb-160", "Tumka"},
        {"sr1-7", "Bosun"},
        {"sr2-7", "CabinBoy"},
        {"sr3-7", "Helmsman"},
        {"tb-162", "Tumka"}},
       ghostCrew},
      {"Scene85", "MapScene", {{"tb-163", "Tumka"}}, ghostCrew},
      {"Scene87", "Scene88", {{"tb-164", "Tumka"}, {"tb-165", "Tumka"}, {"tb-166", "Tumka"}}, ghostCrew},
      {"Scene105",
       "Scene106",
       {{"tb-175_1", "Tumka"},
        {"sr1-9", "Bosun"},
        {"sr2-9", "CabinBoy"},
        {"sr3-9", "Helmsman"},
        {"tb-176", "Tumka"},
        {"sr1-10", "Bosun"},
        {"md-22", "Whale"}},
       crewAndCat},
      {"Scene106",
       "Scene107",
       {{"md-23", "Whale"},
        {"kr-1", "RealKraken/head"},
        {"tb-177", "Tumka"},
        {"am-153", "Mary"},
        {"md-24", "Whale"},
        {"kr-2", "RealKraken/head"}},
       crewAndWhale},
      {"Scene107",
       "Scene108_0",
       {{"tb-178", "Tumka"},
        {"tb-179", "Tumka"},
        {"pr-1", "Prince"},
        {"tb-180", "Tumka"},
        {"pr-2", "Prince"},
        {"tb-181", "Tumka"},
        {"tb-182", "Tumka"}},
       {"Tumka", "Prince"}},
  };
  for (const Staging& staging : stagings) {
    for (const Pixels& screen : kEveryShape) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", staging.scene, screen.x, screen.y));
      options.screenSize = screen;
      StartAt(staging.scene);
      EXPECT_EQ(Play(staging), "");
    }
  }
}

/// A scene, who must be whole in it, and the seconds after its start at which to look.
struct Shot {
  const char* scene;
  std::vector<const char*> figures;
  std::vector<float> moments;
};

const std::vector<Shot> kShots{
    {"Scene87", {"Tumka", "Crowd5"}, {4, 9, 14}},
    {"Scene88", {"Helmsman", "CabinBoy"}, {6.5F}},
    {"Scene88", {"Tumka", "Bosun"}, {13.5F, 15}},
    {"Scene91", {"Tumka", "Bosun", "CabinBoy", "Helmsman"}, {2, 8, 12}},
    {"Scene98", {"Tumka"}, {1.5F, 4, 6.5F}},
    {"Scene99", {"Carrier1", "Carrier2", "Carrier3", "Carrier4", "Carrier5", "Carrier6"}, {1, 3, 5, 7}},
    {"Scene113", {"Tumka", "Mary", "Papa", "Pig"}, {1.5F}},
    {"Scene114", {"Tumka", "Pig", "Dog", "PrinceBubble", "ShipBubble", "MaryBubble"}, {4, 7.5F}},
};

TEST_F(FramingTest, EveryoneWhoSpeaksOrCarriesIsWholeOnEveryScreen) {
  for (const Shot& shot : kShots) {
    for (const Pixels& screen : kEveryShape) {
      SCOPED_TRACE(std::string(shot.scene) + " at " + std::to_string(screen.x));
      options.screenSize = screen;
      StartAt(shot.scene);
      float now = 0;
      for (const float moment : shot.moments) {
        SCOPED_TRACE(moment);
        StepSeconds(moment - now);
        now = moment;
        for (const char* figure : shot.figures) ExpectFigureWhole(figure);
      }
    }
  }
}

TEST_F(FramingTest, AVeryWideScreenComesCloserWhereTheCastWouldLookSmall) {
  // On 21:9 the same camera size would show a third more width than on 16:9, and each figure a quarter smaller.
  constexpr float kMostWidthGained = 1.2F;
  for (const char* scene : {"Scene91", "Scene98", "Scene113", "Scene114"}) {
    std::vector<float> widths;
    for (const Pixels& screen : {Pixels(1280, 720), Pixels(1680, 720)}) {
      options.screenSize = screen;
      StartAt(scene);
      StepSeconds(3);
      widths.push_back(Camera::Main()->View().size().x);
    }
    EXPECT_LE(widths[1], widths[0] * kMostWidthGained) << scene;
  }
}

}  // namespace
