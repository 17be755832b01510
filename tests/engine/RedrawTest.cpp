#include "engine/effects/EraseMask.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

/// A window keeps its picture, so a frame is drawn only when it would look otherwise.
class RedrawTest : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Stage(R"(
objects:
  Camera: {Camera: {}}
  Brush: {sprite: props/brush}
  Dust: {sprite: dot, at: [3, 0], EraseMask: {width: 100, height: 50}}
)"));
    ASSERT_TRUE(engine->Draw());
  }

  /// Steps, and tells whether the next frame was drawn.
  bool Drawn() {
    Step();
    return engine->Draw(Engine::Redraw::IfChanged);
  }
};

TEST_F(RedrawTest, AFrameIsDrawnOnlyWhenSomethingOnItVisiblyChanged) {
  EXPECT_FALSE(Drawn());
  // A hundredth of a unit is under a pixel of a view ten units high; two such steps are not.
  const Handle<Object> brush = Find("Brush");
  brush->SetLocalPosition(Vec3(0.01F, 0, 0));
  EXPECT_FALSE(Drawn());
  brush->SetLocalPosition(Vec3(0.02F, 0, 0));
  EXPECT_TRUE(Drawn()) << "it has moved a pixel and more since it was drawn";
  EXPECT_FALSE(Drawn());
  Find<SpriteRenderer>("Brush")->color = Color::White().WithAlpha(0.995F);
  EXPECT_FALSE(Drawn());
  Find<SpriteRenderer>("Brush")->color = Color::Black();
  EXPECT_TRUE(Drawn());
  Find<EraseMask>("Dust")->Erase({50, 25}, {10, 10});
  EXPECT_TRUE(Drawn()) << "the pixels of a texture changed";
  Screen::Resize({640, 480});
  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
}

TEST_F(RedrawTest, ACaptureLeavesTheWindowsFrameAlone) {
  Screen::Capture();
  EXPECT_FALSE(Drawn());
  EXPECT_TRUE(engine->Draw()) << "a frame asked for outright";
  const std::int64_t drawn = engine->framesDrawn();
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(engine->framesDrawn(), drawn);
}

}  // namespace
