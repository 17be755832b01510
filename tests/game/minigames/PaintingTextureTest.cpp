/*
 * Paints on a small generated texture and counts its pixels by colour, to check the brush's reach,
 * the share that ends the painting and the recolouring of a disc. Prepare must come first in each
 * case: it builds the patch, hands it to the painting component and counts the finish reports.
 */
#include "game/minigames/painting/shared/PaitingTexture.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Rgba kMud{120, 80, 40, 255};
constexpr Rgba kRed{255, 0, 0, 255};

/// A patch of 40 by 30 pixels, of which the top five rows are clear: 1000 to paint.
class PaintingTextureTest : public EngineTest {
 protected:
  void Prepare(const std::string& fields) {
    ASSERT_TRUE(Stage("objects: {Patch: {at: [1, 2], scale: 2, SpriteRenderer: {}, PaitingTexture: " + fields + "}}"));
    texture = std::make_shared<PixelTexture>(Pixels(40, 30));
    // Index 0 to 999 fills rows 0 to 24 of 40 pixels each, which leaves the last five rows, 200
    // pixels, clear.
    for (int index = 0; index < 1000; ++index) texture->Set({index % 40, index / 40}, kMud);
    Find<SpriteRenderer>("Patch")->sprite = PixelTexture::MakeSprite(texture);
    patch = Find<PaitingTexture>("Patch");
    // The sprite is set before this call, so the component starts on the test's own texture.
    patch->StartTexture();
    PaitingTexture::paintFinished().Add([this] { ++finished; });
  }

  // A pixel is 0.02 units wide and the patch is centred on (1, 2). Pixel (19, 14) maps to that
  // centre, since 19 + 1 - 20 and 14 + 1 - 15 are both 0; pixel (20, 14) lies at (1.02, 2).
  static Vec2 PointOf(Pixels pixel) { return Vec2(1, 2) + Vec2(pixel + 1 - Pixels(20, 15)) * 0.02F; }
  auto Count(Rgba color) const { return std::ranges::count(texture->pixels(), color); }

  std::shared_ptr<PixelTexture> texture;
  Handle<PaitingTexture> patch;
  int finished = 0;
};

TEST_F(PaintingTextureTest, StopsAtThePixelThatPassesTheShareAndReportsOnceAfterTheFade) {
  Prepare("{_radius: 12, _paintColor: '#ff0000', _percent: 0.5, _timeFade: 0}");
  for (int again = 0; again < 5; ++again) patch->ChangeTexture(PointOf({8, 20}));
  StepSeconds(1);
  EXPECT_EQ(finished, 0) << "the same pixels count once";
  EXPECT_EQ(Count({}), 200) << "clear pixels take no paint";

  for (const int x : {8, 20, 32}) patch->ChangeTexture(PointOf({x, 10}));
  // Half of the 1000 paintable pixels is 500, and the share must be passed, not just met. Painting
  // therefore stops at pixel 501, even in the middle of a brush stroke.
  EXPECT_EQ(Count(kRed), 501);
  StepSeconds(0.4);
  EXPECT_EQ(finished, 0);
  StepSeconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Find<SpriteRenderer>("Patch")->color.a, 0);
}

TEST_F(PaintingTextureTest, ReachesHalfABrushBeyondTheLowEdgesAndOnePixelBeyondTheHighOnes) {
  // The patch is 40 pixels wide and half of the brush is 15. On the low side -15 still paints and
  // -16 does not; on the high side 40, one past the last pixel, paints and 41 does not.
  for (const auto& [x, paints] : {std::pair{-16, false}, {-15, true}, {40, true}, {41, false}}) {
    Prepare("{_radius: 30, _percent: 0.99}");
    patch->ChangeTexture(PointOf({x, 10}));
    EXPECT_EQ(Count(kMud) < 1000, paints) << x;
    EXPECT_EQ(patch->GetColor(PointOf({x, 10})).a, paints ? 1 : 0) << x;
  }
}

TEST_F(PaintingTextureTest, RecolouringADiscSparesItsBlackLines) {
  Prepare("{_radius: 3, _paintColor: '#00ff00'}");
  patch->ChangeTexture(PointOf({10, 10}));
  // One pixel inside the painted disc is made nearly black. Recolouring turns its neighbour at 11
  // red, while the pixel at 14, four away and so outside the brush of 3, keeps its mud.
  texture->Set({10, 10}, {2, 2, 2, 255});
  patch->ChangeGroupPixels({1, 0, 0, 1});
  EXPECT_TRUE(patch->ComparePixels(PointOf({10, 10})));
  EXPECT_EQ(texture->Get({11, 10}), kRed);
  EXPECT_EQ(texture->Get({14, 10}), kMud);
}

}  // namespace
