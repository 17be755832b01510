/*
 * Checks when a frame is drawn again and which parts of it. The fixture stages a brush and an
 * erasable dot and draws once, which gives later frames a picture to be compared with. Drawn then
 * steps and asks for a frame only if something changed. The last test works on Damage by itself,
 * marking shapes and looking at the areas that come out.
 */
#include "engine/effects/EraseMask.h"
#include "engine/graphics/Damage.h"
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
    // Draw without this argument draws in any case, which is how SetUp gets its first frame.
    return engine->Draw(Engine::Redraw::IfChanged);
  }
};

TEST_F(RedrawTest, AFrameIsDrawnOnlyWhenSomethingOnItVisiblyChanged) {
  EXPECT_FALSE(Drawn());
  // A hundredth of a unit is under a pixel of a view ten units high; two such steps are not.
  const Handle<Object> brush = Find("Brush");
  brush->SetLocalPosition(Vec3(0.01F, 0, 0));
  EXPECT_FALSE(Drawn());
  // Compared with the last frame drawn, not with the last step: at 720 pixels for ten units the
  // brush is 1.44 pixels from its drawn place, though each step was only 0.72.
  brush->SetLocalPosition(Vec3(0.02F, 0, 0));
  EXPECT_TRUE(Drawn()) << "it has moved a pixel and more since it was drawn";
  EXPECT_FALSE(Drawn());
  Find<SpriteRenderer>("Brush")->color = Color::White().WithAlpha(0.995F);
  // An alpha of 0.995 is little more than one step of 255 away from full, too little to be seen.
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
  // A capture must neither make the window's picture stale nor cause another frame.
  EXPECT_FALSE(Drawn());
  EXPECT_TRUE(engine->Draw()) << "a frame asked for outright";
  const std::int64_t drawn = engine->framesDrawn();
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(engine->framesDrawn(), drawn);
}

TEST_F(RedrawTest, OnlyThePlacesOfWhatChangedAreDrawnAnew) {
  Find("Brush")->SetLocalPosition(Vec3(0.5F, 0, 0));
  ASSERT_TRUE(Drawn());
  const auto redrawn = [&](Vec2 point) {
    // From world units to pixels: the camera looks at the origin, and its view is ten units high.
    const Vec2 pixel = Vec2(Screen::Size()) / 2.F + point * (Screen::Size().y / 10.F);
    return std::ranges::any_of(graphics.redrawn, [&](const Rect& area) { return area.Contains(pixel); });
  };
  EXPECT_TRUE(redrawn({0, 0}) && redrawn({0.5F, 0})) << "where the brush was and is";
  EXPECT_FALSE(redrawn({3, 0})) << "the dust, which stayed";
  Screen::Resize({640, 480});
  ASSERT_TRUE(Drawn());
  // The old picture is of no use at another size, so one area covers the whole window.
  EXPECT_THAT(graphics.redrawn, testing::ElementsAre(Rect{Vec2(0), Vec2(640, 480)}));
}

/// A shape of one vertex at each pixel given.
std::vector<Vertex> At(std::initializer_list<Vec2> pixels) {
  std::vector<Vertex> shape;
  for (const Vec2& pixel : pixels) shape.push_back({.position = pixel});
  return shape;
}

TEST(DamageTest, ItsAreasAreFewAndCoverJustTheMarkedTiles) {
  Damage damage({1280, 720});
  EXPECT_FALSE(damage.any());
  damage.Mark(At({{100, 100}, {200, 150}}));
  damage.Mark(At({{-50, 700}, {10, 800}}));  // Partly beyond the frame.
  // Ten marks in a row, at x = 10, 138 and so on up to 1162. Each has a single vertex and so no
  // extent, but its tile must be marked all the same.
  for (float x = 0; x < 1280; x += 128) damage.Mark(At({{x + 10, 400}}));
  const std::vector<Rect> areas = damage.Areas();
  EXPECT_LE(areas.size(), Damage::kMostAreas);
  const auto covered = [&](Vec2 pixel) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(pixel); });
  };
  for (const Vec2& marked : {Vec2(100, 100), Vec2(200, 150), Vec2(5, 710), Vec2(1162, 400)}) {
    EXPECT_TRUE(covered(marked)) << marked.x << ", " << marked.y;
  }
  // These points lie above and below the row, between it and the other marks. Joining areas to
  // keep them few must not take in such untouched places.
  EXPECT_FALSE(covered({640, 250}) || covered({640, 600}));
  // Cutting an area to the frame changes nothing, so none reaches beyond it, not even that of the
  // shape marked partly outside.
  for (const Rect& area : areas) EXPECT_EQ(area, area.Within({Vec2(0), Vec2(1280, 720)}));
}

}  // namespace
