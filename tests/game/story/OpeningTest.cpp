#include "engine/graphics/Camera.h"
#include "tests/support/GameTest.h"

namespace {

using OpeningTest = GameTest;

TEST_F(OpeningTest, OnANarrowerScreenTheCloseUpOnTumkaStaysAsWideAndKeepsThePigAndTheDogInView) {
  std::vector<Rect> views;
  for (const Pixels& screen : {Pixels(1280, 720), Pixels(960, 720)}) {
    options.screenSize = screen;
    StartAt("Scene1");
    const float wide = Camera::Main()->View().size().y;
    ASSERT_TRUE(StepUntil([&] { return Heard("tb-1") == 1; }, 15)) << screen.x;
    StepSeconds(3);
    const Rect view = Camera::Main()->View();
    EXPECT_LT(view.size().y, 0.9F * wide) << screen.x << ": it closes in";
    for (const char* friendAtTheEdge : {"Pig", "Dog"}) {
      EXPECT_TRUE(view.Contains(Vec2(Find(friendAtTheEdge)->position()))) << screen.x << ": " << friendAtTheEdge;
    }
    views.push_back(view);
  }
  EXPECT_NEAR(views[1].size().x, views[0].size().x, 0.01F);
  EXPECT_NEAR(views[1].min.y, views[0].min.y, 0.01F) << "the picnic is framed from the same lower edge";
}

}  // namespace
