#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"

namespace {

class FramingTest : public GameTest {
 protected:
  /// A ghost's light may fade out past the edge; the ghost himself may not.
  static void ExpectFigureWhole(const std::string& path) {
    if (!World::Find(path + "/glow")) return ExpectWholeInView(Find(path));
    for (const char* part : {"/body", "/legs"}) ExpectWholeInView(Find(path + part));
  }
};

/// A scene, who must be whole in it, and the seconds after its start at which to look.
struct Shot {
  const char* scene;
  std::vector<const char*> figures;
  std::vector<float> moments;
};

const std::vector<Shot> kShots{
    {"Scene87", {"Tumka", "Crowd5"}, {4, 9, 14}},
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
